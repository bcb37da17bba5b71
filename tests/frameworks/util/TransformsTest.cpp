/*
 * Checks helpers that set one coordinate of a transform and helpers that destroy all children of
 * one. The fixture places a parent away from the origin with three children, each of which notes
 * its name in a shared list when destroyed. The list tells the deferred and the immediate way of
 * destroying apart, and shows the order of the latter.
 */
#include "src/frameworks/util/Transforms.h"

#include "platform/core/Component.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Kitloom::Assembly::Miscellaneous::ExtensionMethods
{
namespace
{
using Platform::Vector3;

struct DestroyOrder final : Platform::Component
{
    explicit DestroyOrder(std::vector<std::string>& log) : Log(log) {}
    void OnDestroy() override { Log.push_back(GetSceneObject().GetName()); }
    // A reference to a list owned elsewhere, which must outlive the component because OnDestroy
    // writes to it.
    std::vector<std::string>& Log;
};

struct TransformsFixture : ::testing::Test
{
    std::vector<std::string> destroyed;  // before the runtime: its teardown still destroys the children
    Platform::Runtime runtime;
    Platform::SceneObject* parent = nullptr;

    void SetUp() override
    {
        runtime.Scenes().RegisterScene("Play", [](Platform::Scene&) {});
        parent = &runtime.Scenes().LoadScene("Play").CreateObject("Parent");
        // A parent away from the origin makes world and local positions differ, so a setter that
        // mixed them up would be noticed.
        parent->GetTransform().SetPosition({1.0f, 2.0f, 3.0f});
        for (const char* name : {"A", "B", "C"})
            parent->CreateChild(name).AddComponent<DestroyOrder>(destroyed);
    }
};

TEST_F(TransformsFixture, OneCoordinateChangesAndTheOthersStay)
{
    Platform::Transform& child = parent->GetChild(0).GetTransform();
    // In world space the child is now at (2, 3, 4), the parent's (1, 2, 3) plus this.
    child.SetLocalPosition({1.0f, 1.0f, 1.0f});

    Transforms::SetX(child, 10.0f);
    EXPECT_EQ((Vector3{10.0f, 3.0f, 4.0f}), child.GetPosition());
    Transforms::SetY(child, -1.0f);
    Transforms::SetZ(child, 0.0f);
    EXPECT_EQ((Vector3{10.0f, -1.0f, 0.0f}), child.GetPosition());

    Transforms::SetLocalX(child, 5.0f);
    Transforms::SetLocalY(child, 6.0f);
    // The local z of -3 was never set directly: it follows from world z 0 under a parent at z 3.
    EXPECT_EQ((Vector3{5.0f, 6.0f, -3.0f}), child.GetLocalPosition());
    Transforms::SetLocalZ(child, 7.0f);
    EXPECT_EQ((Vector3{5.0f, 6.0f, 7.0f}), child.GetLocalPosition());
}

TEST_F(TransformsFixture, DestroyChildrenWaitsForTheEndOfTheFrame)
{
    Transforms::DestroyChildren(parent->GetTransform());
    // The children still count as present after the call, so code running in the same frame will
    // see them.
    EXPECT_EQ(3u, parent->GetChildCount());
    runtime.RunFrame();
    EXPECT_EQ(0u, parent->GetChildCount());
    EXPECT_EQ(3u, destroyed.size());
}

TEST_F(TransformsFixture, DestroyChildrenImmediateGoesFromTheLastChildToTheFirst)
{
    Transforms::DestroyChildrenImmediate(parent->GetTransform());
    EXPECT_EQ(0u, parent->GetChildCount());
    // The order is part of the expectation here, while the deferred test above checks only the
    // number destroyed.
    EXPECT_EQ((std::vector<std::string>{"C", "B", "A"}), destroyed);
}

}  // namespace
}  // namespace Kitloom::Assembly::Miscellaneous::ExtensionMethods
