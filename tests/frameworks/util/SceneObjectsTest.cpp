/*
 * Exercises tag searches, recursive component lists and bounds unions on a small tree of scene
 * objects. Every test starts from a fresh root in a newly loaded scene and adds children beneath
 * it, some carrying a marker component or a renderer with a fixed box. The expected values are
 * exact pointers and coordinates, so they fix the traversal order and which objects are passed
 * over, not just how many are found.
 */
#include "src/frameworks/util/SceneObjects.h"

#include "platform/core/Component.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/render/Renderer.h"

#include <gtest/gtest.h>

#include <vector>

namespace Kitloom::Assembly::Miscellaneous::ExtensionMethods
{
namespace
{
using Platform::SceneObject;

struct Marker final : Platform::Component
{
};

Platform::Bounds Box(Platform::Vector3 min, Platform::Vector3 max)
{
    Platform::Bounds bounds;
    bounds.Encapsulate(min);
    bounds.Encapsulate(max);
    return bounds;
}

// A renderer that shows a fixed box, so the union can be read off exactly.
class BoxRenderer final : public Platform::Renderer
{
public:
    BoxRenderer(Platform::RendererKind kind, Platform::Bounds bounds) : Platform::Renderer(kind), m_bounds(bounds) {}
    Platform::Bounds GetBounds() const override { return m_bounds; }
    void Draw(Platform::SceneDrawContext&) const override {}

private:
    Platform::Bounds m_bounds;
};

struct SceneObjectsFixture : ::testing::Test
{
    Platform::Runtime runtime;
    SceneObject* root = nullptr;

    void SetUp() override
    {
        runtime.Scenes().RegisterScene("Play", [](Platform::Scene&) {});
        root = &runtime.Scenes().LoadScene("Play").CreateObject("Root");
    }
    // Marker is added only when asked for, because a tagged child without one is a case of its own
    // for the tag searches.
    SceneObject& Child(SceneObject& parent, const char* name, const char* tag, bool marked)
    {
        SceneObject& child = parent.CreateChild(name);
        child.SetTag(tag);
        if (marked)
            child.AddComponent<Marker>();
        return child;
    }
};

TEST_F(SceneObjectsFixture, TaggedChildrenAreSearchedInSiblingOrderAndDepthFirst)
{
    SceneObject& a = Child(*root, "A", "Pick", false);
    Marker* a1 = Child(a, "A1", "Pick", true).GetComponent<Marker>();
    Marker* b = Child(*root, "B", "Pick", true).GetComponent<Marker>();
    Child(*root, "C", "Other", true);

    // A is the first child tagged Pick and has no Marker. The search ends there with null instead
    // of going on to B.
    EXPECT_EQ(nullptr, SceneObjects::FindComponentInChildWithTag<Marker>(*root, "Pick")) << "the first tagged child lacks one";
    EXPECT_EQ(a1, SceneObjects::FindComponentInChildWithTag<Marker>(a, "Pick"));
    EXPECT_EQ(nullptr, SceneObjects::FindComponentInChildWithTag<Marker>(*root, "None"));
    // The plural form keeps one entry per tagged child, so A appears as null. A1 is a grandchild
    // and is left out while the recursive flag is false.
    EXPECT_EQ((std::vector<Marker*>{nullptr, b}), SceneObjects::FindComponentsInChildrenWithTag<Marker>(*root, "Pick", false));
    // With recursion A1 comes straight after its parent A and before A's sibling B, which makes
    // the order depth first.
    EXPECT_EQ((std::vector<Marker*>{nullptr, a1, b}),
              SceneObjects::FindComponentsInChildrenWithTag<Marker>(*root, "Pick", true));
}

TEST_F(SceneObjectsFixture, RecursiveComponentListsTakeOnePerObjectAndIncludeInactiveOnes)
{
    root->AddComponent<Marker>();
    // The second Marker on the same object must not add an entry: the list below has root once,
    // with the component that GetComponent returns.
    root->AddComponent<Marker>();
    SceneObject& hidden = Child(*root, "Hidden", "", true);
    hidden.SetActive(false);
    Marker* deep = Child(hidden, "Deep", "", true).GetComponent<Marker>();

    // Hidden and Deep are both listed although the flag is false and Hidden is inactive.
    const std::vector<Marker*> found = SceneObjects::GetComponentsInChildrenRecursive<Marker>(*root, false);
    EXPECT_EQ((std::vector<Marker*>{root->GetComponent<Marker>(), hidden.GetComponent<Marker>(), deep}), found);
    // Unlike the list, the single lookup heeds the flag: with false neither Hidden nor Deep below
    // it is found, with true Hidden's own Marker comes back.
    EXPECT_EQ(nullptr, SceneObjects::GetComponentInChildrenRecursive<Marker>(hidden, false));
    EXPECT_EQ(hidden.GetComponent<Marker>(), SceneObjects::GetComponentInChildrenRecursive<Marker>(hidden, true));
}

TEST_F(SceneObjectsFixture, BoundsJoinTheRenderersOfActiveObjectsAndLeaveParticlesOut)
{
    EXPECT_FALSE(SceneObjects::CalculateBounds(*root).has_value());
    // This box is far larger than the others, so if particles were counted the final corners would
    // reach 100.
    root->CreateChild("Sparks").AddComponent<BoxRenderer>(Platform::RendererKind::Particles,
                                                          Box({-100.0f, -100.0f, 0.0f}, {100.0f, 100.0f, 0.0f}));
    EXPECT_FALSE(SceneObjects::CalculateBounds(*root).has_value()) << "particles alone do not count";

    root->AddComponent<BoxRenderer>(Platform::RendererKind::Sprite, Box({-3.0f, 0.0f, 0.0f}, {-1.0f, 1.0f, 0.0f}));
    root->CreateChild("Label").AddComponent<BoxRenderer>(Platform::RendererKind::Text,
                                                         Box({2.0f, -1.0f, 0.0f}, {3.0f, 0.5f, 1.0f}));
    SceneObject& off = root->CreateChild("Off");
    off.AddComponent<BoxRenderer>(Platform::RendererKind::Sprite, Box({50.0f, 0.0f, 0.0f}, {60.0f, 1.0f, 0.0f}));
    // An inactive sprite at x 50 to 60 would otherwise push the upper corner to x 60.
    off.SetActive(false);

    const std::optional<Platform::Bounds> bounds = SceneObjects::CalculateBounds(*root);
    ASSERT_TRUE(bounds.has_value());
    // Each axis is joined separately: x -3 comes from root's sprite and y -1 from Label, while in
    // the upper corner x 3 and z 1 are Label's and y 1 is the sprite's.
    EXPECT_EQ((Platform::Vector3{-3.0f, -1.0f, 0.0f}), bounds->Min);
    EXPECT_EQ((Platform::Vector3{3.0f, 1.0f, 1.0f}), bounds->Max);
}

}  // namespace
}  // namespace Kitloom::Assembly::Miscellaneous::ExtensionMethods
