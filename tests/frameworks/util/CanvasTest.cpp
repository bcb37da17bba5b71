/*
 * Checks how a world point is turned into canvas coordinates measured from the canvas centre. The
 * fixture loads a scene with one 1080x1920 canvas and leaves cameras to the test, which adds them
 * one by one through AddCamera. That order lets a single test cover a conversion with no camera,
 * then with the main camera, then with one passed in.
 */
#include "src/frameworks/util/Canvas.h"

#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Kitloom::Assembly::Miscellaneous::ExtensionMethods
{
namespace
{
struct CanvasFixture : ::testing::Test
{
    Platform::Runtime runtime;
    Platform::Scene* scene = nullptr;
    Platform::UI::Canvas* canvas = nullptr;

    void SetUp() override
    {
        runtime.Scenes().RegisterScene("Play", [](Platform::Scene&) {});
        scene = &runtime.Scenes().LoadScene("Play");
        Platform::SceneObject& canvasObject = scene->CreateObject("Canvas");
        canvas = &canvasObject.AddComponent<Platform::UI::Canvas>();
        Platform::UI::RectTransform::Ensure(canvasObject).SetSizeDelta({1080.0f, 1920.0f});
    }
    Platform::Camera& AddCamera(const char* tag, Platform::Vector3 position)
    {
        Platform::SceneObject& object = scene->CreateObject("Camera");
        object.SetTag(tag);
        object.GetTransform().SetPosition(position);
        return object.AddComponent<Platform::Camera>();
    }
};

TEST_F(CanvasFixture, WorldPointsMapFromTheCanvasCentreThroughTheMainCameraOrTheOneGiven)
{
    // Has to run before the first AddCamera, while the scene has no camera to convert with.
    EXPECT_THROW(Canvas::WorldToCanvas(*canvas, Platform::Vector3::Zero()), std::logic_error);
    Platform::Camera& main = AddCamera("MainCamera", {0.0f, 0.0f, -10.0f});
    // The orthographic size is half the view height, so times the aspect it is half the width. The
    // point (halfWidth, size) is thus the top right view corner and maps to half the canvas, (540,
    // 960).
    const float halfWidth = main.GetOrthographicSize() * main.GetAspect();

    EXPECT_EQ((Platform::Vector2{0.0f, 0.0f}), Canvas::WorldToCanvas(*canvas, {0.0f, 0.0f, 0.0f}));
    const Platform::Vector2 corner = Canvas::WorldToCanvas(*canvas, {halfWidth, main.GetOrthographicSize(), 0.0f});
    EXPECT_NEAR(540.0f, corner.x, 1e-2f);
    EXPECT_NEAR(960.0f, corner.y, 1e-2f);

    // This camera stands half a view to the right, so the origin lies on its left edge, at -540.
    // The main camera would give 0, which shows that the argument wins.
    const Platform::Camera& other = AddCamera("Untagged", {halfWidth, 0.0f, -10.0f});
    EXPECT_NEAR(-540.0f, Canvas::WorldToCanvas(*canvas, {0.0f, 0.0f, 0.0f}, &other).x, 1e-2f);
}

}  // namespace
}  // namespace Kitloom::Assembly::Miscellaneous::ExtensionMethods
