/*
 * Renders squares through a main camera and the overlay camera attached to it, then reads pixels
 * back to see which picture ended up on top. The fixture builds the scene, its camera and a frame
 * pass that paints a strip as the interface would. A test adds squares, runs a frame so components
 * update, and then renders to the offscreen device. Other tests compare the two cameras' view
 * bounds as the main one moves, and check the culling masks when the layer table has no overlay
 * layer.
 */
#include "src/core/camera/OverlayCamera.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/FrameRenderer.h"
#include "platform/render/OffscreenDevice.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/SpriteShapeLibrary.h"
#include "platform/ui/UiRenderer.h"

#include "tests/support/PictureChecks.h"

#include <gtest/gtest.h>

#include <string>

namespace Game::Environment
{
namespace
{

// Each colour names who drew a pixel, so any two must differ by far more than the tolerance of 3
// in Shows(). Sky and Strip share the blue channel but lie at about 64 and 255.
constexpr Platform::Color Field{1, 0, 0, 1};
constexpr Platform::Color Reward{0, 1, 0, 1};
constexpr Platform::Color Strip{0, 0, 1, 1};
constexpr Platform::Color Sky{0, 0, 0.25f, 1};

// The game scene's main camera on a 108x192 target with the real layer table: 9 units across, so 12 pixels
// per unit and world (0, 0) at pixel (54, 96); an opaque interface strip covers the top half.
struct OverlayCameraFixture : ::testing::Test
{
    // Declaration order matters: the device is built from the fonts and the scene renderer from
    // the frames, so each must follow what it refers to and is destroyed before it.
    Platform::Runtime runtime;
    Platform::FontLibrary fonts;
    Platform::OffscreenDevice device{fonts, 108, 192};
    Platform::FrameRenderer frames;
    Platform::SceneRenderer sceneRenderer{frames};
    Platform::Scene* scene = nullptr;
    Platform::Camera* mainCamera = nullptr;

    void SetUp() override
    {
        // These tables are shared by the whole process, so what another test left there must go
        // before this scene is built.
        Platform::SortingLayers::Reset();
        Platform::SpriteShapeLibrary::Shared().Reset();
        runtime.GetResources().SetContentRoot(ORBBURST_CONTENT_DIR);
        runtime.SetService(&fonts);
        // Painted at the interface's own pass order, the strip takes the place in the frame that
        // real interface drawing would have.
        frames.AddPass(Platform::UI::UiRenderer::PassOrder,
                       [](Platform::RenderDevice& target) { target.FillRect({0, 0, 108, 96}, Strip); });
        runtime.Scenes().RegisterScene("Game", [](Platform::Scene&) {});
        scene = &runtime.Scenes().LoadScene("Game");
        Platform::SceneObject& cameraObject = scene->CreateObject("Main Camera");
        cameraObject.SetTag(std::string(Platform::Camera::MainCameraTag));
        cameraObject.GetTransform().SetPosition({0, 0, -10});
        mainCamera = &cameraObject.AddComponent<Platform::Camera>();
        // Half the view height: 16 units over 192 pixels gives the 12 pixels per unit that Shows()
        // relies on. Changing this or the target size means changing the numbers there.
        mainCamera->SetOrthographicSize(8.0f);
        mainCamera->SetBackgroundColor(Sky);
    }

    void Square(Platform::Vector2 at, const Platform::Color& color, int layer)
    {
        Platform::SceneObject& object = scene->CreateObject("Square");
        object.SetLayer(layer);
        object.GetTransform().SetPosition({at.x, at.y, 0});
        object.GetTransform().SetLocalScale({2, 2, 1});
        Platform::SpriteRenderer& sprite = object.AddComponent<Platform::SpriteRenderer>();
        sprite.SetSpriteByName("Square");
        sprite.SetColor(color);
    }

    bool Shows(Platform::Vector2 world, const Platform::Color& expected) const
    {
        // World (2, 2) becomes pixel (78, 72), inside the strip, and (2, -2) becomes (78, 120),
        // below it. The y term is subtracted because pixel rows count downward.
        const int x = static_cast<int>(54.0f + world.x * 12.0f);
        const int y = static_cast<int>(96.0f - world.y * 12.0f);
        return OrbBurst::Testing::PixelNear(device.Target(), x, y, expected, 3);
    }
};

TEST_F(OverlayCameraFixture, OverlayPicturesShowOverTheInterfaceAndOnlyThroughTheOverlayCamera)
{
    const int layer = OverlayCamera::Layer();
    ASSERT_GE(layer, 0) << "the layer table names the overlay layer";
    OverlayCamera& overlay = OverlayCamera::AttachTo(*mainCamera);
    ASSERT_NE(overlay.GetCamera(), nullptr);
    EXPECT_EQ(&OverlayCamera::AttachTo(*mainCamera), &overlay) << "one overlay camera per main camera";
    // The main camera has to give up the overlay layer; otherwise it would draw those pictures as
    // well, and they would still show with the overlay camera off.
    EXPECT_FALSE(mainCamera->SeesLayer(layer));
    EXPECT_TRUE(mainCamera->SeesLayer(0));

    // The same spot on each layer, on the strip and below it.
    for (const Platform::Vector2 at : {Platform::Vector2{2, 2}, Platform::Vector2{2, -2}})
    {
        Square(at, Field, 0);
        Square(at, Reward, layer);
    }
    Square({-2, 2}, Field, 0);
    runtime.RunFrame();
    frames.Render(device);
    EXPECT_TRUE(Shows({2, 2}, Reward)) << "over the interface";
    EXPECT_TRUE(Shows({2, -2}, Reward)) << "over the field";
    EXPECT_TRUE(Shows({-2, 2}, Strip)) << "the field stays under the interface";

    // With the overlay camera off, the main camera shows the field where the overlay pictures are.
    overlay.GetCamera()->SetEnabled(false);
    // Rendered without another RunFrame: during a frame the overlay camera takes over the main
    // camera's enabled state, which would switch it on again.
    frames.Render(device);
    EXPECT_TRUE(Shows({2, 2}, Strip));
    EXPECT_TRUE(Shows({2, -2}, Field));
}

TEST_F(OverlayCameraFixture, TheOverlayCameraKeepsToTheMainCamerasView)
{
    OverlayCamera& overlay = OverlayCamera::AttachTo(*mainCamera);
    Platform::Camera& camera = *overlay.GetCamera();
    EXPECT_TRUE(camera.DrawsOverInterface());
    // Clearing here would wipe out the main camera's picture and the interface already drawn
    // below.
    EXPECT_EQ(camera.GetClearMode(), Platform::CameraClearMode::Nothing);

    struct Case
    {
        const char* Name;
        Platform::Vector3 MainPosition;
        float MainSize;
        bool MainEnabled;
    };
    // The cases run in turn on the same pair of cameras, so each is a change from the last. In the
    // first, height 4.5 and size 8 give a view from y -3.5 to 12.5.
    const Case cases[] = {
        {"glided up to play height", {0, 4.5f, -10}, 8.0f, true},
        {"moved aside by a covering screen", {100, 4.5f, -10}, 8.0f, true},
        {"fitted to a wider screen", {0, 0, -10}, 6.5f, true},
        {"off until start-up is done", {0, 0, -10}, 6.5f, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        mainCamera->GetTransform().SetPosition(c.MainPosition);
        mainCamera->SetOrthographicSize(c.MainSize);
        mainCamera->SetEnabled(c.MainEnabled);
        // The overlay camera catches up during a frame, so the bounds are compared only after one
        // has run.
        runtime.RunFrame();
        const Platform::Bounds seen = camera.ViewBounds();
        const Platform::Bounds expected = mainCamera->ViewBounds();
        EXPECT_NEAR(seen.Min.x, expected.Min.x, 1e-4f);
        EXPECT_NEAR(seen.Min.y, expected.Min.y, 1e-4f);
        EXPECT_NEAR(seen.Max.x, expected.Max.x, 1e-4f);
        EXPECT_NEAR(seen.Max.y, expected.Max.y, 1e-4f);
        // The last case turns the main camera off: the overlay must go off with it, yet still
        // report the matching view.
        EXPECT_EQ(camera.IsEnabled(), c.MainEnabled);
    }
}

TEST(OverlayCamera, WithoutTheLayerTheMainCameraKeepsDrawingEverything)
{
    Platform::Runtime runtime;
    // Registers a layer table without the overlay name, which is why this test does without the
    // fixture and its content folder.
    runtime.GetResources().RegisterText("CollisionLayers", R"({"Layers": ["Default", "Ball"]})");
    runtime.Scenes().RegisterScene("Game", [](Platform::Scene&) {});
    Platform::Scene& scene = runtime.Scenes().LoadScene("Game");
    Platform::Camera& mainCamera = scene.CreateObject("Main Camera").AddComponent<Platform::Camera>();
    Platform::LogCapture log;
    OverlayCamera& overlay = OverlayCamera::AttachTo(mainCamera);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "no \"Overlay\" layer"));
    // All 32 bits stay set, so no layer is lost from the main camera, while the overlay's empty
    // mask keeps it from drawing anything a second time.
    EXPECT_EQ(mainCamera.GetCullingMask(), 0xFFFFFFFFu);
    EXPECT_EQ(overlay.GetCamera()->GetCullingMask(), 0u);
}

}  // namespace
}  // namespace Game::Environment
