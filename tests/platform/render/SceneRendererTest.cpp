/*
 * Renders small scenes into an offscreen 108x192 picture and checks the colours of single pixels,
 * so drawing order, culling, tints, particles, text and camera rules are tested from scene to
 * pixel. The fixture builds a scene with one main camera; tests add objects through Square or by
 * hand, call Render, then read the result back with ExpectAt, which turns a world position into a
 * pixel. The target keeps the last picture drawn, so a scene change needs another Render before it
 * can be checked. Sorting layers and the sprite shape library are shared between tests and are
 * therefore reset in SetUp.
 */
#include "platform/render/SceneRenderer.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/render/Camera.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/FrameRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/OffscreenDevice.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/SpriteShapeLibrary.h"
#include "platform/render/WorldText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace Platform
{
namespace
{

constexpr Color Red{1, 0, 0, 1};
constexpr Color Green{0, 1, 0, 1};
constexpr Color Blue{0, 0, 1, 1};
constexpr Color Backdrop{0, 0, 0.25f, 1};

// Compares each channel on the 0-255 scale, alpha included. The default tolerance of 2 leaves room
// for rounding; the gradient check passes a wider one.
bool Near(Color32 actual, const Color& expected, int tolerance = 2)
{
    const Color32 e = Color32::From(expected);
    return std::abs(actual.R - e.R) <= tolerance && std::abs(actual.G - e.G) <= tolerance &&
           std::abs(actual.B - e.B) <= tolerance && std::abs(actual.A - e.A) <= tolerance;
}

std::string Describe(Color32 c)
{
    return "(" + std::to_string(c.R) + "," + std::to_string(c.G) + "," + std::to_string(c.B) + "," +
           std::to_string(c.A) + ")";
}

// The scene seen through a 9-units-wide camera on a 108x192 target: 12 pixels per world unit,
// world (0, 0) at pixel (54, 96).
struct SceneRenderFixture : ::testing::Test
{
    Runtime runtime;
    FontLibrary fonts;
    // Members are destroyed in reverse order of declaration, so the device goes before the fonts
    // it was built with, and the scene renderer before the frame renderer it was given.
    OffscreenDevice device{fonts, 108, 192};
    FrameRenderer frames;
    SceneRenderer sceneRenderer{frames};
    Scene* scene = nullptr;
    Camera* camera = nullptr;

    void SetUp() override
    {
        // These two outlive a fixture. Without the resets, a shape registered by one test, such as
        // Disc, would still be present in the next.
        SortingLayers::Reset();
        SpriteShapeLibrary::Shared().Reset();
        runtime.SetService(&fonts);
        runtime.Scenes().RegisterScene("Test", [](Scene&) {});
        scene = &runtime.Scenes().LoadScene("Test");
        SceneObject& cameraObject = scene->CreateObject("Main Camera");
        cameraObject.SetTag("MainCamera");
        cameraObject.GetTransform().SetPosition({0, 0, -10});
        camera = &cameraObject.AddComponent<Camera>();
        // The orthographic size is half the height of the view: 8 gives 16 units over 192 pixels,
        // which is 12 pixels per unit. PixelAtWorld has the 12 written in, so the two must change
        // together.
        camera->SetOrthographicSize(8.0f);
        camera->SetBackgroundColor(Backdrop);
    }

    // The Square shape is one unit wide, so the size is the side in world units: 2 covers 24
    // pixels. The scene's object owns the returned renderer, so the reference ends when that
    // object is destroyed.
    SpriteRenderer& Square(const char* name, Vector2 at, float size, const Color& color)
    {
        SceneObject& object = scene->CreateObject(name);
        object.GetTransform().SetPosition({at.x, at.y, 0});
        object.GetTransform().SetLocalScale({size, size, 1});
        SpriteRenderer& sprite = object.AddComponent<SpriteRenderer>();
        sprite.SetSpriteByName("Square");
        sprite.SetColor(color);
        return sprite;
    }

    // World y points up while pixel rows count down, hence the minus sign. World (2, -2) becomes x
    // = 54 + 24 = 78 and y = 96 + 24 = 120. The casts drop fractions, so pick points well inside a
    // shape rather than on its edge.
    Color32 PixelAtWorld(Vector2 world) const
    {
        const int x = static_cast<int>(54.0f + world.x * 12.0f);
        const int y = static_cast<int>(96.0f - world.y * 12.0f);
        return device.Target().PixelAt(x, y);
    }

    void Render() { frames.Render(device); }

    void ExpectAt(Vector2 world, const Color& expected, const char* what, int tolerance = 2)
    {
        const Color32 actual = PixelAtWorld(world);
        EXPECT_TRUE(Near(actual, expected, tolerance))
            << what << " at " << world.x << "," << world.y << ": " << Describe(actual);
    }
};

// Both squares cover the same spot and differ in colour, so one pixel tells which of them was
// drawn last.
TEST_F(SceneRenderFixture, SortingLayerThenOrderThenSceneOrderDecideWhatIsOnTop)
{
    // Written as a subtraction because the literal 2147483648 does not fit a 32-bit int.
    constexpr std::int32_t Min = -2147483647 - 1;
    constexpr std::int32_t Max = 2147483647;
    struct Case
    {
        const char* Name;
        const char* FirstLayer;
        std::int32_t FirstOrder;
        const char* SecondLayer;
        std::int32_t SecondOrder;
        bool FirstOnTop;
    };
    // The 32-bit row catches a comparison done by subtracting: Max - Min is 4294967295, which
    // overflows an int32 and could turn the order round. In the last row layer and order are
    // equal, so the object created later wins.
    const Case cases[] = {
        {"higher order", "Default", 1, "Default", 0, true},
        {"negative order", "Default", -5, "Default", 3, false},
        {"later layer beats order", "Effects", -100, "Default", 100, true},
        {"background under default", "Background", 100, "Default", -100, false},
        {"full 32-bit orders", "Default", Max, "Default", Min, true},
        {"tie: later in the scene", "Balls", 7, "Balls", 7, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        SpriteRenderer& first = Square("First", {0, 0}, 2, Red);
        SpriteRenderer& second = Square("Second", {0, 0}, 2, Green);
        first.SetSortingLayerName(c.FirstLayer);
        first.SetSortingOrder(c.FirstOrder);
        second.SetSortingLayerName(c.SecondLayer);
        second.SetSortingOrder(c.SecondOrder);
        Render();
        ExpectAt({0, 0}, c.FirstOnTop ? Red : Green, "overlap");
        // The pair has to go before the next case. A leftover square with order Max, for instance,
        // would cover the later squares on the Default layer.
        runtime.DestroyImmediate(first.GetSceneObject());
        runtime.DestroyImmediate(second.GetSceneObject());
    }
}

TEST_F(SceneRenderFixture, OnlyActiveEnabledRenderersOnSeenLayersAreDrawn)
{
    Square("Shown", {-3, 0}, 1, Red);
    SpriteRenderer& disabled = Square("Disabled", {-1, 0}, 1, Red);
    disabled.SetEnabled(false);
    Square("Inactive", {1, 0}, 1, Red).GetSceneObject().SetActive(false);
    SpriteRenderer& hidden = Square("OtherLayer", {3, 0}, 1, Red);
    hidden.GetSceneObject().SetLayer(8);
    // Clears bit 8 alone, so objects on the other layers stay visible to this camera.
    camera->SetCullingMask(~(1u << 8));
    // The view reaches 4.5 units to each side, and this square starts at x = 19.5. It has no pixel
    // to check, so the drawn count of 1 below is what shows that it was skipped.
    Square("OutOfView", {20, 0}, 1, Red);

    Render();
    ExpectAt({-3, 0}, Red, "shown");
    ExpectAt({-1, 0}, Backdrop, "disabled");
    ExpectAt({1, 0}, Backdrop, "inactive");
    ExpectAt({3, 0}, Backdrop, "culled layer");
    EXPECT_EQ(sceneRenderer.LastDrawnCount(), 1);

    disabled.SetEnabled(true);
    Render();
    ExpectAt({-1, 0}, Red, "enabled again");
}

TEST_F(SceneRenderFixture, PicturesTintsAndMaterialsReachThePixels)
{
    SpriteShape disc;
    disc.Name = "Disc";
    disc.Width = disc.Height = 200;
    // White at the centre fading to black at the rim, so a tint multiplied in shows fully in the
    // middle and vanishes outwards.
    disc.Primitives.push_back({.Kind = SpritePrimitiveKind::Circle, .Radius = 100, .Fill = Color::White(),
                               .GradientTo = Color::Black()});
    SpriteShapeLibrary::Shared().Register(disc);
    SpriteRenderer& ball = scene->CreateObject("Ball").AddComponent<SpriteRenderer>();
    ball.SetSpriteByName("Disc");
    ball.GetTransform().SetPosition({-2, 2, 0});
    ball.SetColor(Red);

    // The renderer's own colour is white, so the blue seen later can come only from the material.
    SpriteRenderer& tinted = Square("Tinted", {2, 2}, 2, Color::White());
    auto material = std::make_shared<Material>("Tint");
    material->SetColor(Material::MainColor, Blue);
    tinted.SetSharedMaterial(material);

    MeshRenderer& piece = scene->CreateObject("Piece").AddComponent<MeshRenderer>(SpriteShapeLibrary::Shared().Find("Square"));
    piece.GetTransform().SetPosition({0, -3, 0});
    piece.GetTransform().SetLocalScale({2, 2, 1});
    piece.SetSharedMaterial(material);

    Render();
    ExpectAt({-2, 2}, Red, "gradient centre", 20);
    // The disc is 200 picture units across, or 2 world units, so x = -2.9 lies nine tenths of the
    // way to the rim. An even fade leaves about a tenth of the red there, near 26, well under 80.
    EXPECT_LT(PixelAtWorld({-2.9f, 2}).R, 80) << "the gradient darkens to the edge";
    ExpectAt({2, 2}, Blue, "material tint");
    ExpectAt({0, -3}, Blue, "mesh");

    // Neither renderer is touched here: both hold the same material object, so the next Render
    // must read its colour afresh.
    material->SetColor(Material::MainColor, Green);
    Render();
    ExpectAt({2, 2}, Green, "shared material changed");
    ExpectAt({0, -3}, Green, "shared material changed on the mesh too");
}

TEST_F(SceneRenderFixture, ParticlesAndTextAreDrawn)
{
    SceneObject& effect = scene->CreateObject("Sparks");
    effect.GetTransform().SetPosition({2, -2, 0});
    // Nothing is left to chance: with no rate and no play on awake, Emit supplies the one
    // particle, zero speed keeps it at the emitter, and equal minimum and maximum colours fix its
    // tint.
    ParticleSystem& sparks = effect.AddComponent<ParticleSystem>(ParticleSettings{
        .PlayOnAwake = false, .StartSpeed = {0, 0}, .StartSize = {1, 1}, .StartColorMin = Green,
        .StartColorMax = Green, .RateOverTime = 0, .Shape = ParticleShape::Square});
    sparks.Play();
    sparks.Emit(1);

    WorldText& label = scene->CreateObject("Label").AddComponent<WorldText>();
    label.GetTransform().SetPosition({-2, -2, 0});
    label.SetText("88");
    label.SetFontSize(3.0f);

    Render();
    ExpectAt({2, -2}, Green, "particle");
    int lit = 0;
    // Scans the left half of the picture, 6 to 42 rows below the middle, around the label at pixel
    // (30, 120). Counting bright pixels avoids depending on exact glyph shapes; the backdrop has
    // no red and does not count.
    for (int y = 96 + 6; y < 96 + 42; ++y)
        for (int x = 0; x < 54; ++x)
            lit += device.Target().PixelAt(x, y).R > 200 ? 1 : 0;
    EXPECT_GT(lit, 20) << "the label's glyphs";

    sparks.SetDrawsItself(false);
    label.SetColor(Color::White().WithAlpha(0.0f));
    Render();
    ExpectAt({2, -2}, Backdrop, "a particle graphic draws them instead");
}

TEST_F(SceneRenderFixture, CamerasDrawByDepthAndTargetsGetTheirOwnPicture)
{
    Square("Field", {0, 0}, 2, Red);
    SpriteRenderer& overlay = Square("Overlay", {0, 0}, 1, Green);
    overlay.GetSceneObject().SetLayer(5);
    camera->SetCullingMask(~(1u << 5));

    SceneObject& second = scene->CreateObject("Overlay Camera");
    second.GetTransform().SetPosition({0, 0, -10});
    Camera& overlayCamera = second.AddComponent<Camera>();
    overlayCamera.SetOrthographicSize(8.0f);
    overlayCamera.SetDepth(1.0f);
    // Without this the second camera would wipe the first one's picture, and the red checked at x
    // = 0.75 would be lost.
    overlayCamera.SetClearMode(CameraClearMode::Nothing);
    overlayCamera.SetCullingMask(1u << 5);

    SceneObject& chestCameraObject = scene->CreateObject("Chest Camera");
    chestCameraObject.GetTransform().SetPosition({0, 0, -10});
    Camera& chestCamera = chestCameraObject.AddComponent<Camera>();
    chestCamera.SetOrthographicSize(2.0f);
    chestCamera.SetCullingMask(~(1u << 5));
    chestCamera.SetBackgroundColor(Blue);
    // A lower depth draws earlier, so this camera comes before the overlay camera, which has depth
    // 1.
    chestCamera.SetDepth(-1.0f);
    auto texture = std::make_shared<RenderTexture>(32, 32);
    chestCamera.SetTargetTexture(texture);

    Render();
    ExpectAt({0, 0}, Green, "second camera over the first");
    // The overlay square ends at x = 0.5 and the field at x = 1, so this point shows the field
    // alone.
    ExpectAt({0.75f, 0}, Red, "first camera's view");
    // Orthographic size 2 puts 4 units on 32 pixels, 8 per unit. The field covers pixels 8 to 24,
    // so (16, 16) is inside it and (0, 0) is background.
    EXPECT_TRUE(Near(texture->PixelAt(16, 16), Red)) << Describe(texture->PixelAt(16, 16));
    EXPECT_TRUE(Near(texture->PixelAt(0, 0), Blue)) << "outside the square, the target camera's background";

    overlayCamera.SetEnabled(false);
    Render();
    ExpectAt({0, 0}, Red, "switched-off camera");
}

TEST_F(SceneRenderFixture, OnlyCamerasMarkedSoDrawOverTheInterface)
{
    // The interface: an opaque strip over the top half of the target, in the interface's pass.
    frames.AddPass(100, [](RenderDevice& target) { target.FillRect({0, 0, 108, 96}, Blue); });
    constexpr int RewardLayer = 12;
    Square("Field", {-2, 2}, 2, Red);
    Square("Reward", {2, 2}, 2, Green).GetSceneObject().SetLayer(RewardLayer);
    Square("Reward below the strip", {2, -2}, 2, Green).GetSceneObject().SetLayer(RewardLayer);
    // The main camera leaves the rewards out, so any reward seen on screen was drawn by the second
    // camera.
    camera->SetCullingMask(~(1u << RewardLayer));

    SceneObject& secondObject = scene->CreateObject("Second Camera");
    secondObject.GetTransform().SetPosition({0, 0, -10});
    Camera& second = secondObject.AddComponent<Camera>();
    second.SetOrthographicSize(8.0f);
    second.SetClearMode(CameraClearMode::Nothing);
    second.SetCullingMask(1u << RewardLayer);
    auto texture = std::make_shared<RenderTexture>(108, 192);

    struct Case
    {
        const char* Name;
        bool DrawsOver;
        bool Enabled;
        bool IntoTexture;
        Color RewardOnStrip;
        Color RewardBelowStrip;
        int Drawn;  // over both passes; nothing is drawn twice
    };
    // The count adds the main camera's one square to the second camera's two rewards, giving 3, or
    // 1 when the second camera is off. In the texture case the rewards still count, though the
    // screen shows none of them.
    const Case cases[] = {
        {"over the interface", true, true, false, Green, Green, 3},
        {"a plain second camera stays under it", false, true, false, Blue, Green, 3},
        {"switched off", true, false, false, Blue, Backdrop, 1},
        {"a target texture keeps its own picture", true, true, true, Blue, Backdrop, 3},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        // The cases share one camera, so all three settings are written each time; otherwise the
        // switched-off case would carry over into the next.
        second.SetDrawsOverInterface(c.DrawsOver);
        second.SetEnabled(c.Enabled);
        second.SetTargetTexture(c.IntoTexture ? texture : nullptr);
        Render();
        ExpectAt({-2, 2}, Blue, "the field under the interface");
        ExpectAt({2, 2}, c.RewardOnStrip, "reward on the strip");
        ExpectAt({2, -2}, c.RewardBelowStrip, "reward below the strip");
        EXPECT_EQ(sceneRenderer.LastDrawnCount(), c.Drawn);
        if (c.IntoTexture)
        {
            // The texture has the size of the screen target, so the reward at world (2, 2) lands
            // on the same pixel, 54 + 24 and 96 - 24.
            EXPECT_TRUE(Near(texture->PixelAt(78, 72), Green)) << Describe(texture->PixelAt(78, 72));
        }
    }
}

TEST_F(SceneRenderFixture, OneShotRenderDrawsIntoTheTargetNow)
{
    Square("Cannon", {0, 0}, 2, Red);
    auto shot = std::make_shared<RenderTexture>(54, 96);
    camera->SetTargetTexture(shot);
    // Draws at once, without the frame renderer's Render. The 54x96 target gives 6 pixels per
    // unit, so the square reaches 6 pixels each way from (27, 48).
    EXPECT_TRUE(camera->Render());
    EXPECT_TRUE(Near(shot->PixelAt(27, 48), Red)) << Describe(shot->PixelAt(27, 48));
    EXPECT_TRUE(Near(shot->PixelAt(1, 1), Backdrop));

    camera->SetTargetTexture(nullptr);
    // Must exist before the call below, so that the message is logged while the capture is active.
    LogCapture log;
    EXPECT_FALSE(camera->Render());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "has no target texture"));
}

}  // namespace
}  // namespace Platform
