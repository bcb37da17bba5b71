/*
 * Checks that the view stays nine units wide on the tested screens and that the camera's heights
 * follow from that fit. A fitter component is added to an "Environment" object, injected from the
 * rig's container and given frames: the first sets the orthographic size, the second places the
 * camera. A resize has to repeat both steps, so its results are compared with FreshStartOn, which
 * gets the same values without a fitter component.
 */
#include "src/core/camera/EnvironmentCameraFitter.h"

#include "tests/core/camera/CameraRig.h"

#include <gtest/gtest.h>

namespace Game::Environment
{
namespace
{

struct ScreenCase
{
    int Width;
    int Height;
    float Size;  // expected orthographic size: half the visible height
};

// Phones from squat to tall; 1:2 is the reference case of a 9 by 18 view.
constexpr ScreenCase Screens[] = {
    {1080, 1920, 8.0f}, {1080, 2160, 9.0f}, {1080, 2400, 10.0f}, {1440, 1920, 6.0f}, {1080, 1080, 4.5f},
};

// Half of the nine units divided by the aspect gives the size: 1080 by 1920 has aspect 0.5625, and
// 4.5 / 0.5625 = 8.
TEST(EnvironmentCameraFitter, ShowsExactlyNineUnitsAcrossOnEveryScreen)
{
    for (const ScreenCase& screen : Screens)
    {
        Testing::CameraRig rig;
        rig.SetScreen(screen.Width, screen.Height);
        rig.Start();
        auto& fitter = rig.runtime.Scenes().GetPersistentScene().CreateObject("Environment").AddComponent<EnvironmentCameraFitter>();
        // Injected by hand before the first frame, because this rig registers its services in its
        // own container only.
        rig.container.Inject(&fitter);
        rig.runtime.RunFrame();

        EXPECT_NEAR(rig.camera->GetOrthographicSize(), screen.Size, 1e-4f) << screen.Width << "x" << screen.Height;
        const Platform::Bounds view = rig.camera->ViewBounds();
        EXPECT_NEAR(view.Min.x, -4.5f, 1e-4f) << screen.Width << "x" << screen.Height;
        EXPECT_NEAR(view.Max.x, 4.5f, 1e-4f) << screen.Width << "x" << screen.Height;
    }
}

TEST(EnvironmentCameraFitter, AScreenWithoutWidthHasNoFittingSize)
{
    // A zero or negative aspect yields zero instead of an infinite or negative size; the ordinary
    // case below is 4.5 / 0.5 = 9.
    EXPECT_EQ(EnvironmentCameraFitter::FittedOrthographicSize(0.0f), 0.0f);
    EXPECT_EQ(EnvironmentCameraFitter::FittedOrthographicSize(-1.0f), 0.0f);
    EXPECT_NEAR(EnvironmentCameraFitter::FittedOrthographicSize(0.5f), 9.0f, 1e-6f);
}

TEST(EnvironmentCameraFitter, PlacesTheCameraAtTheIdleHeightOneFrameAfterFitting)
{
    Testing::CameraRig rig;
    rig.Start();
    auto& fitter = rig.runtime.Scenes().GetPersistentScene().CreateObject("Environment").AddComponent<EnvironmentCameraFitter>();
    rig.container.Inject(&fitter);

    rig.runtime.RunFrame();
    // The first frame only fits; the heights are not known yet, so the camera stays at its start.
    EXPECT_FALSE(rig.position.IsInitialized());
    EXPECT_EQ(rig.CameraPosition(), Testing::CameraRig::CameraStart);

    rig.runtime.RunFrame();
    ASSERT_TRUE(rig.position.IsInitialized());
    // Read after the fit: a third of the fitted size above the floor.
    EXPECT_NEAR(rig.position.IdlePosY(), 8.0f / 3.0f, 1e-4f);
    EXPECT_NEAR(rig.CameraPosition().y, rig.position.IdlePosY(), 1e-6f);
}

// The heights a start on this screen gives, the camera placed as the rig places it.
struct Heights
{
    float Size;
    float Idle;
    float Playing;
};
Heights FreshStartOn(int width, int height)
{
    Testing::CameraRig fresh;
    fresh.SetScreen(width, height);
    fresh.Start();
    // The size has to be set before SetInitial, which derives the heights from it: 1080 by 2400
    // gives size 10 and an idle height of 10 / 3.
    fresh.camera->SetOrthographicSize(EnvironmentCameraFitter::FittedOrthographicSize(fresh.camera->GetAspect()));
    fresh.position.SetInitial();
    return {fresh.camera->GetOrthographicSize(), fresh.position.IdlePosY(), fresh.position.PlayingPosY()};
}

struct ResizeCase
{
    const char* Name;
    int FramesBefore;  // 1: the fit has run but the camera is not placed yet
    GameStates::GameState State;
    int Width;
    int Height;
};

TEST(EnvironmentCameraFitter, FitsAgainWhenTheScreenIsResized)
{
    using GameStates::GameState;
    constexpr ResizeCase Cases[] = {
        {"menu, taller", 2, GameState::Waiting, 1080, 2400},
        {"menu, squatter", 2, GameState::Waiting, 1440, 1920},
        {"play, taller", 2, GameState::Playing, 1080, 2400},
        {"play, squatter", 2, GameState::Playing, 1440, 1920},
        {"before the placement", 1, GameState::Waiting, 1080, 2400},
    };
    for (const ResizeCase& c : Cases)
    {
        SCOPED_TRACE(c.Name);
        Testing::CameraRig rig;
        rig.Start();
        auto& fitter = rig.runtime.Scenes().GetPersistentScene().CreateObject("Environment").AddComponent<EnvironmentCameraFitter>();
        rig.container.Inject(&fitter);
        rig.runtime.RunFrames(c.FramesBefore);
        rig.states.ChangeGameState(c.State);
        rig.runtime.RunFrames(10);  // mid-glide when playing
        // Emptied so that the count below covers only what the resize sends.
        rig.moves.clear();

        rig.SetScreen(c.Width, c.Height);
        rig.runtime.RunFrames(2);

        const Heights expected = FreshStartOn(c.Width, c.Height);
        EXPECT_NEAR(rig.camera->GetOrthographicSize(), expected.Size, 1e-4f);
        ASSERT_TRUE(rig.position.IsInitialized());
        EXPECT_NEAR(rig.position.IdlePosY(), expected.Idle, 1e-4f);
        EXPECT_NEAR(rig.position.PlayingPosY(), expected.Playing, 1e-4f);
        const bool playing = c.State == GameState::Playing;
        // The state picks the height: a resize in play must land at the playing height, not fall
        // back to idle.
        EXPECT_NEAR(rig.CameraPosition().y, playing ? expected.Playing : expected.Idle, 1e-4f);
        EXPECT_EQ(rig.CameraPosition().z, Testing::CameraRig::CameraStart.z);
        // No tween left on the transform means the camera was set in place for the new screen, not
        // sent on another glide.
        EXPECT_FALSE(rig.tweens.HasTweensOf(&rig.CameraTransform()));
        // In play the world-anchored interface hears where the camera went (after the cut-short glide's
        // own landing); the menu has none of it.
        if (playing)
        {
            ASSERT_EQ(rig.moves.size(), 2u);
            EXPECT_EQ(rig.moves.back(), rig.CameraPosition());
        }
        else
        {
            EXPECT_TRUE(rig.moves.empty());
        }

        // And the flow goes on from the new heights.
        rig.states.ChangeGameState(playing ? GameState::Waiting : GameState::Playing);
        rig.runtime.RunFrames(40);
        EXPECT_NEAR(rig.CameraPosition().y, playing ? expected.Idle : expected.Playing, 1e-4f);
    }
}

TEST(EnvironmentCameraFitter, AGoneEnvironmentNoLongerFitsTheCamera)
{
    Testing::CameraRig rig;
    rig.Start();
    Platform::SceneObject& environment = rig.runtime.Scenes().GetPersistentScene().CreateObject("Environment");
    rig.container.Inject(&environment.AddComponent<EnvironmentCameraFitter>());
    rig.runtime.RunFrames(2);
    rig.runtime.Destroy(environment);
    // This frame lets the destruction take effect before the screen changes.
    rig.runtime.RunFrame();

    rig.SetScreen(1080, 2400);
    // A fit for 1080 by 2400 would give 4.5 / 0.45 = 10, so 8 means the earlier size was left
    // alone.
    EXPECT_NEAR(rig.camera->GetOrthographicSize(), 8.0f, 1e-4f);
}

}  // namespace
}  // namespace Game::Environment
