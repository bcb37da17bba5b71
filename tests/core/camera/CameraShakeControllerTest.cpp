/*
 * Sends shake requests through the wired rig, runs frames and reads the camera's position to see
 * how a shake swings, fades and ends. The cases turn on the home position, which the controller
 * records at the first shake and keeps until a resize clears it. The fixture starts in play, where
 * shakes are allowed; the one plain test needs other states and builds its own rigs. Frame counts
 * go by 60 frames a second, so a shake of 0.5 seconds lasts 30.
 */
#include "src/core/camera/CameraShakeController.h"

#include "tests/core/camera/CameraRig.h"
#include "tests/support/AllocationCounter.h"

#include "platform/tween/TransformTweens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace Game::Shake
{
namespace
{

using GameStates::GameState;

// In play, camera where the scene left it; the position controller never placed it, so it stays out of
// the way (it moves nothing before its heights are known).
struct ShakingCamera : ::testing::Test
{
    Testing::CameraRig rig;
    const Platform::Vector3 home = Testing::CameraRig::CameraStart;

    void SetUp() override
    {
        rig.Start();
        rig.states.ChangeGameState(GameState::Playing);
    }
    // Distance from home across the screen only; depth is left out, so z needs its own check.
    float Offset() const
    {
        const Platform::Vector3 at = rig.CameraPosition();
        return std::hypot(at.x - home.x, at.y - home.y);
    }
};

TEST_F(ShakingCamera, SwingsWithinThePowersStrengthAndFadesOut)
{
    rig.RequestShake(1.0f, 10.0f);  // 0.3 world units
    float firstHalf = 0.0f;
    float secondHalf = 0.0f;
    for (int frame = 1; frame <= 60; ++frame)
    {
        rig.runtime.RunFrame();
        EXPECT_LE(Offset(), 0.3f + 1e-4f) << frame;
        EXPECT_EQ(rig.CameraPosition().z, home.z) << frame;
        // Frames 1 to 30 feed the first peak and 31 to 60 the second; comparing peaks shows the
        // fade without depending on where a single frame lands.
        float& half = frame <= 30 ? firstHalf : secondHalf;
        half = std::max(half, Offset());
    }
    EXPECT_GT(firstHalf, 0.15f);
    EXPECT_LT(secondHalf, firstHalf * 0.75f);
    EXPECT_FALSE(rig.tweens.HasTweensOf(rig.camera));
    EXPECT_EQ(rig.CameraPosition(), home);
}

TEST_F(ShakingCamera, EveryShakeEndsWhereTheFirstOneBegan)
{
    rig.RequestShake(1.0f, 10.0f);
    rig.runtime.RunFrames(10);
    ASSERT_GT(Offset(), 0.0f);

    // A second request finishes the first at once, which puts the camera home, and shakes from there.
    rig.RequestShake(0.5f, 5.0f);
    EXPECT_EQ(rig.CameraPosition(), home);
    rig.runtime.RunFrames(5);
    EXPECT_GT(Offset(), 0.0f);
    rig.runtime.RunFrames(30);
    EXPECT_EQ(rig.CameraPosition(), home);

    // Moved since (a glide, say): later shakes still come back to the first shake's position.
    rig.CameraTransform().SetPosition({0.0f, 4.0f, -10.0f});
    // 0.2 seconds are 12 frames, so the shake is over after 20; the camera ends at the first home,
    // y 0, not at the 4 it was just given.
    rig.RequestShake(0.2f, 5.0f);
    rig.runtime.RunFrames(20);
    EXPECT_EQ(rig.CameraPosition(), home);
    ASSERT_TRUE(rig.shake.DefaultCameraPosition().has_value());
    EXPECT_EQ(*rig.shake.DefaultCameraPosition(), home);
}

TEST(CameraShakeController, TheMenuAndTheLevelCompleteScreenKeepTheCameraStill)
{
    for (const GameState still : {GameState::Waiting, GameState::LevelComplete})
    {
        Testing::CameraRig rig;
        rig.Start();
        rig.states.ChangeGameState(still);
        rig.RequestShake(1.0f, 10.0f);
        rig.runtime.RunFrames(10);
        EXPECT_EQ(rig.CameraPosition(), Testing::CameraRig::CameraStart) << static_cast<int>(still);
        // An empty value shows that the request was dropped before a home was recorded.
        EXPECT_FALSE(rig.shake.DefaultCameraPosition().has_value()) << static_cast<int>(still);
    }
}

TEST_F(ShakingCamera, ARequestInTheMenuEndsARunningShake)
{
    rig.RequestShake(1.0f, 10.0f);
    rig.runtime.RunFrames(10);
    ASSERT_GT(Offset(), 0.0f);

    rig.states.ChangeGameState(GameState::Waiting);
    // Waiting starts no new shake, yet the request still finishes the running one, with no frame
    // in between.
    rig.RequestShake(1.0f, 10.0f);
    EXPECT_EQ(rig.CameraPosition(), home);
    EXPECT_FALSE(rig.tweens.HasTweensOf(rig.camera));
}

TEST_F(ShakingCamera, ShakesOnRealTimeWhilePlayIsStopped)
{
    rig.runtime.GetClock().SetTimeScale(0.0f);
    rig.RequestShake(0.5f, 10.0f);
    float largest = 0.0f;
    // 29 frames stay just inside the 30 of this shake; the two after the loop carry it past its
    // end.
    for (int frame = 0; frame < 29; ++frame)
    {
        rig.runtime.RunFrame();
        largest = std::max(largest, Offset());
    }
    EXPECT_GT(largest, 0.1f);
    rig.runtime.RunFrames(2);
    EXPECT_EQ(rig.CameraPosition(), home);
    EXPECT_FALSE(rig.tweens.HasTweensOf(rig.camera));
}

TEST_F(ShakingCamera, AfterAResizeShakesComeHomeToTheCamerasNewPlace)
{
    rig.RequestShake(1.0f, 10.0f);
    rig.runtime.RunFrames(5);

    // The screen changes mid-shake: the shake ends at the old home, then the camera moves for the new
    // screen (as the position service does when the fit is redone).
    rig.SetScreen(1080, 2400);
    // No frame runs between SetScreen and this check, so the resize itself has to end the shake
    // and drop the stored home.
    EXPECT_EQ(rig.CameraPosition(), home);
    EXPECT_FALSE(rig.shake.DefaultCameraPosition().has_value());
    const Platform::Vector3 moved{0.0f, 5.0f, -10.0f};
    rig.CameraTransform().SetPosition(moved);

    rig.RequestShake(0.3f, 10.0f);
    rig.runtime.RunFrames(5);
    EXPECT_NE(rig.CameraPosition(), moved);
    rig.runtime.RunFrames(20);
    EXPECT_EQ(rig.CameraPosition(), moved);
}

TEST_F(ShakingCamera, AShakeWhileTheCameraGlidesIsDroppedSoHomeIsWhereTheCameraComesToRest)
{
    const Platform::Vector3 rest{home.x, home.y + 2.5f, home.z};
    Platform::TransformTweens::MoveY(rig.CameraTransform(), rest.y, 0.5f);
    rig.runtime.RunFrames(3);
    // A home recorded now would lie part of the way up the glide, and later shakes would return
    // there instead of to rest.
    rig.RequestShake(0.25f, 4.0f);
    EXPECT_FALSE(rig.shake.DefaultCameraPosition().has_value());
    rig.runtime.RunFrames(40);
    ASSERT_EQ(rig.CameraPosition(), rest);

    rig.RequestShake(0.25f, 4.0f);
    rig.runtime.RunFrames(30);
    EXPECT_EQ(rig.CameraPosition(), rest);
}

TEST_F(ShakingCamera, ShakingAllocatesNothingOnceWarm)
{
    // One full shake runs first, so that one-time allocations fall outside the count.
    rig.RequestShake(0.2f, 3.0f);
    rig.runtime.RunFrames(20);

    const std::size_t allocations = OrbBurst::Testing::AllocationCounter::Count([&] {
        for (int shake = 0; shake < 5; ++shake)
        {
            // A shake lasts 12 frames here and requests come every 4, so the count also covers
            // cutting a running shake short.
            rig.RequestShake(0.2f, 3.0f);
            rig.runtime.RunFrames(4);
        }
    });
    EXPECT_EQ(allocations, 0u);
}

}  // namespace
}  // namespace Game::Shake
