/*
 * Checks how a camera converts between world, viewport, screen and logical drawing coordinates,
 * and how cameras are found and filtered by layer. The fixture places one orthographic camera with
 * round numbers, so expected points can be worked out by hand. Later tests change the screen, give
 * the camera a texture or add more cameras and then ask again.
 */
#include "platform/render/Camera.h"

#include "platform/core/Runtime.h"
#include "platform/render/RenderTexture.h"

#include <gtest/gtest.h>

#include <memory>

namespace Platform
{
namespace
{

struct CameraFixture : ::testing::Test
{
    Runtime runtime;
    Scene* scene = nullptr;
    Camera* camera = nullptr;

    void SetUp() override
    {
        runtime.Scenes().RegisterScene("Test", [](Scene&) {});
        scene = &runtime.Scenes().LoadScene("Test");
        // The play field's placement: 9 units across the 1080x1920 screen (size 8 at aspect 0.5625).
        SceneObject& object = scene->CreateObject("Main Camera");
        object.SetTag("MainCamera");
        // At z = -10 the plane z = 0 lies 10 in front of the camera, which is why many screen
        // points below carry a z of 10.
        object.GetTransform().SetPosition({0.0f, 2.0f, -10.0f});
        camera = &object.AddComponent<Camera>();
        // The size is half the visible height: around y = 2 the view runs from -6 to 10, and x
        // reaches 8 * 0.5625 = 4.5 to each side.
        camera->SetOrthographicSize(8.0f);
    }
};

// Compares each component with a float tolerance. A failure is reported in this helper, so loops
// add a trace to tell which case it was.
void ExpectVector(Vector3 actual, Vector3 expected)
{
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.z, expected.z);
}

TEST_F(CameraFixture, ScreenViewportAndWorldMapBothWays)
{
    struct Case
    {
        Vector3 Screen;
        Vector3 Viewport;
        Vector3 World;
    };
    // Screen y grows upward and z is the distance from the camera. For (270, 480, 0) the viewport
    // is (0.25, 0.25), so x = -0.25 * 9 = -2.25, y = 2 - 0.25 * 16 = -2, and z stays at the
    // camera's -10.
    const Case cases[] = {
        {{540, 960, 10}, {0.5f, 0.5f, 10}, {0, 2, 0}},
        {{0, 0, 10}, {0, 0, 10}, {-4.5f, -6, 0}},
        {{1080, 1920, 10}, {1, 1, 10}, {4.5f, 10, 0}},
        {{270, 480, 0}, {0.25f, 0.25f, 0}, {-2.25f, -2, -10}},
        {{810, 1440, 12}, {0.75f, 0.75f, 12}, {2.25f, 6, 2}},
        {{0, 1920, 10}, {0, 1, 10}, {-4.5f, 10, 0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "screen " << c.Screen.x << ", " << c.Screen.y);
        ExpectVector(camera->ScreenToWorldPoint(c.Screen), c.World);
        ExpectVector(camera->WorldToScreenPoint(c.World), c.Screen);
        ExpectVector(camera->ViewportToWorldPoint(c.Viewport), c.World);
        ExpectVector(camera->WorldToViewportPoint(c.World), c.Viewport);
        ExpectVector(camera->ScreenToViewportPoint(c.Screen), c.Viewport);
        ExpectVector(camera->ViewportToScreenPoint(c.Viewport), c.Screen);
    }
}

TEST_F(CameraFixture, DrawMappingPutsTheViewOnTheLogicalTargetTopDown)
{
    const Affine2D map = camera->LogicalFromWorld({1080.0f, 1920.0f});
    struct Case
    {
        Vector2 World;
        Vector2 Logical;
    };
    // Logical y grows downward, so the top of the view, y = 10, lands on 0. The scale is 1920 / 16
    // = 120, which puts x = 1 at 540 + 120 = 660.
    const Case cases[] = {
        {{0, 2}, {540, 960}},
        {{-4.5f, 10}, {0, 0}},
        {{4.5f, -6}, {1080, 1920}},
        {{1, 2}, {660, 960}},  // 120 logical pixels per world unit
    };
    for (const Case& c : cases)
    {
        const Vector2 logical = map.Apply(c.World);
        EXPECT_FLOAT_EQ(logical.x, c.Logical.x);
        EXPECT_FLOAT_EQ(logical.y, c.Logical.y);
    }
    const Bounds view = camera->ViewBounds();
    EXPECT_FLOAT_EQ(view.Min.x, -4.5f);
    EXPECT_FLOAT_EQ(view.Max.y, 10.0f);
}

TEST_F(CameraFixture, FittingNineUnitsAcrossAHalfWideScreenGivesSizeNine)
{
    runtime.GetDevice().SetScreen(1000, 2000);
    ASSERT_FLOAT_EQ(camera->GetAspect(), 0.5f);
    const float size = camera->GetOrthographicSize();
    // The bracket is the current width divided by the wanted 9: 0.5 * 8 * 2 / 9 = 8/9. Dividing
    // the size 8 by it gives 9, and 9 * 0.5 * 2 is 9 units across.
    camera->SetOrthographicSize(size / (camera->GetAspect() * size * 2.0f / 9.0f));
    EXPECT_FLOAT_EQ(camera->GetOrthographicSize(), 9.0f);
    EXPECT_FLOAT_EQ(camera->ViewportToWorldPoint({0.0f, 0.5f, 0.0f}).x, -4.5f);
    EXPECT_FLOAT_EQ(camera->ViewportToWorldPoint({1.0f, 0.5f, 0.0f}).x, 4.5f);
}

TEST_F(CameraFixture, ATargetTextureIsTheCamerasScreen)
{
    // Nothing else owns this texture, so the camera has to share ownership to keep it alive.
    camera->SetTargetTexture(std::make_shared<RenderTexture>(256, 128));
    EXPECT_EQ(camera->GetPixelWidth(), 256);
    EXPECT_EQ(camera->GetPixelHeight(), 128);
    EXPECT_FLOAT_EQ(camera->GetAspect(), 2.0f);
    // The size stays 8 while the aspect becomes 2, so the top right corner is at x = 16 and y = 2
    // + 8 = 10.
    ExpectVector(camera->ScreenToWorldPoint({256, 128, 10}), {16, 10, 0});
}

TEST_F(CameraFixture, MainIsTheFirstEnabledCameraTaggedMain)
{
    scene->CreateObject("Untagged").AddComponent<Camera>();
    SceneObject& second = scene->CreateObject("Second");
    second.SetTag("MainCamera");
    Camera& secondMain = second.AddComponent<Camera>();

    EXPECT_EQ(Camera::Main(), camera);
    // A camera drops out in two ways, by disabling the component or by deactivating its object.
    // The untagged camera stays enabled throughout and is never chosen.
    camera->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &secondMain);
    second.SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(CameraFixture, FirstInSceneTakesRootsInOrderAndSwitchedOffCameras)
{
    // Light has no camera and is passed over. The camera below Rig comes before Late Camera,
    // although it is a child and the other is a root, because Rig was created earlier.
    runtime.Scenes().RegisterScene("Chests", [](Scene& chests) {
        chests.CreateObject("Light");
        SceneObject& rig = chests.CreateObject("Rig");
        rig.CreateChild("Render Camera").AddComponent<Camera>();
        chests.CreateObject("Late Camera").AddComponent<Camera>();
    });
    Scene& chests = runtime.Scenes().LoadScene("Chests", SceneLoadMode::Additive);
    Camera* first = Camera::FirstInScene(chests);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetSceneObject().GetName(), "Render Camera");
    first->SetEnabled(false);
    EXPECT_EQ(Camera::FirstInScene(chests), first) << "the render scene switches its camera off while unseen";
}

TEST_F(CameraFixture, CullingMaskSelectsObjectLayers)
{
    camera->SetCullingMask(1u << 5);
    EXPECT_TRUE(camera->SeesLayer(5));
    EXPECT_FALSE(camera->SeesLayer(0));
    // Layer 40 has no bit in the 32-bit mask. It is unseen with a partial mask and seen when all
    // bits are set.
    EXPECT_FALSE(camera->SeesLayer(40));
    camera->SetCullingMask(0xFFFFFFFFu);
    EXPECT_TRUE(camera->SeesLayer(40));
}

}  // namespace
}  // namespace Platform
