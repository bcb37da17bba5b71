/*
 * Follows a shark that a component on another object hides and shows by switching it active and
 * inactive. FramesUntilFlip() turns each wait into a number of frames, so the tests can check how
 * long the shark stays hidden or shown, and look at its place and facing as it appears.
 */
#include "src/core/camera/SharkAnimationComponent.h"

#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Game::Environment::Animations
{
namespace
{

struct SharkSea : ::testing::Test
{
    Platform::Runtime runtime;
    Platform::SceneObject* shark = nullptr;

    void SetUp() override
    {
        Platform::Scene& scene = runtime.Scenes().GetPersistentScene();
        shark = &scene.CreateObject("Shark");
        // The start lies outside what an appearance allows in x and z, so both must be seen to
        // change, while y has to survive untouched.
        shark->GetTransform().SetPosition({5.0f, -1.25f, 2.0f});
        scene.CreateObject("Sea").AddComponent<SharkAnimationComponent>().Shark = shark;
    }
    /// Frames until the shark's visibility flips, at most `limit`; -1 when it never did.
    int FramesUntilFlip(int limit)
    {
        const bool was = shark->IsActiveInHierarchy();
        for (int frame = 1; frame <= limit; ++frame)
        {
            runtime.RunFrame();
            if (shark->IsActiveInHierarchy() != was)
                return frame;
        }
        return -1;
    }
};

TEST_F(SharkSea, SurfacesNowAndThenAtARandomPlaceFacingARandomWay)
{
    runtime.RunFrame();
    EXPECT_FALSE(shark->IsActiveInHierarchy());

    int facingLeft = 0;
    int facingRight = 0;
    for (int appearance = 0; appearance < 20; ++appearance)
    {
        // The wait is 2 to 5 seconds, 120 to 300 frames, with one frame of slack at either end.
        // The limit of 360 lies beyond that, so -1 means the shark never came.
        const int hidden = FramesUntilFlip(6 * 60);
        ASSERT_GT(hidden, 0) << appearance;
        EXPECT_GE(hidden, 2 * 60 - 1) << appearance;
        EXPECT_LE(hidden, 5 * 60 + 1) << appearance;

        const Platform::Transform& transform = shark->GetTransform();
        const Platform::Vector3 at = transform.GetPosition();
        EXPECT_GE(at.x, -3.0f);
        EXPECT_LE(at.x, 3.0f);
        EXPECT_EQ(at.y, -1.25f);
        EXPECT_EQ(at.z, 0.0f);
        const Platform::Vector3 scale = transform.GetLocalScale();
        EXPECT_EQ(std::abs(scale.x), 0.8f);
        EXPECT_EQ(scale.y, 0.8f);
        (scale.x < 0.0f ? facingLeft : facingRight)++;

        const int shown = FramesUntilFlip(5 * 60);
        EXPECT_NEAR(shown, 210, 1) << appearance;  // 3.5 s
    }
    // If both ways are equally likely, 20 appearances all facing one way come up about once in
    // 500,000 runs.
    EXPECT_GT(facingLeft, 0);
    EXPECT_GT(facingRight, 0);
}

TEST_F(SharkSea, StaysUnderWhilePlayIsStopped)
{
    runtime.GetClock().SetTimeScale(0.0f);
    runtime.RunFrame();
    ASSERT_FALSE(shark->IsActiveInHierarchy());
    // 600 frames is twice the longest wait.
    EXPECT_EQ(FramesUntilFlip(10 * 60), -1);
}

}  // namespace
}  // namespace Game::Environment::Animations
