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

TEST(EnvironmentCameraFitter, ShowsExactlyNineUnitsAcrossOnEveryScreen)
{
    for (const ScreenCase& screen : Screens)
    {
        Testing::CameraRig rig;
        rig.SetScreen(screen.Width, screen.Height);
        rig.Start();
        auto& fitter = rig.runtime.Scenes().GetPersistentScene().CreateObject("Environment").AddComponent<EnvironmentCameraFitter>();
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
    EXPECT_FALSE(rig.position.IsInitialized());
    EXPECT_EQ(rig.CameraPosition(), Testing::CameraRig::CameraStart);

    rig.runtime.RunFrame();
    ASSERT_TRUE(rig.position.IsInitialized());
    // Read after the fit: a third of the fitted size above the floor.
    EXPECT_NEAR(rig.position.IdlePosY(), 8.0f / 3.0f, 1e-4f);
    EXPECT_NEAR(rig.CameraPosition().y, rig.position.IdlePosY(), 1e-6f);
}

}  // namespace
}  // namespace Game::Environment
