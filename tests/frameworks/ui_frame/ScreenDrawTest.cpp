/*
 * Builds a level list screen in code, opens it through the UI frame, renders it off screen and
 * checks pixels of the picture. The builder creates the object tree, the fixture supplies the
 * services and the drawing pass, and the test probes single pixels for flat areas and counts
 * matching pixels for lettering. The coordinates in the checks follow from the placements in the
 * builder, so moving an element there means changing its numbers in the test as well.
 */
#include "src/frameworks/ui_frame/ScreenTemplates.h"
#include "tests/support/PictureChecks.h"
#include "src/frameworks/ui_frame/UIFrame.h"
#include "src/frameworks/ui_frame/UIScreen.h"
#include "src/frameworks/ui_frame/UISettings.h"

#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/FrameRenderer.h"
#include "platform/render/OffscreenDevice.h"
#include "platform/render/SortingLayers.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollArea.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRenderer.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/VerticalLayoutGroup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>

namespace Kestrane::UIFramework
{
namespace
{

using Platform::Color;
using Platform::Vector2;

constexpr Color Navy{0.07f, 0.09f, 0.20f, 1.0f};
constexpr Color Purple{0.36f, 0.18f, 0.62f, 1.0f};
constexpr Color Yellow{1.0f, 0.85f, 0.30f, 1.0f};
constexpr Color Red{0.90f, 0.20f, 0.25f, 1.0f};
constexpr Color Cyan{0.15f, 0.80f, 0.90f, 1.0f};
// Navy and Panel are the closest of the probed fills, and still differ by about 15, 15 and 25
// steps of 255, well beyond the tolerance of 3 that the probes use.
constexpr Color Panel{0.13f, 0.15f, 0.30f, 1.0f};
constexpr Color RowLight{0.92f, 0.93f, 0.97f, 1.0f};
constexpr Color RowBlue{0.78f, 0.83f, 0.96f, 1.0f};
constexpr Color Ink{0.08f, 0.08f, 0.15f, 1.0f};
constexpr Color Green{0.16f, 0.68f, 0.32f, 1.0f};
constexpr Color White{1.0f, 1.0f, 1.0f, 1.0f};
// Eight rows of 150 with seven gaps of 16 and 40 of padding need 1200 + 112 + 40 = 1352 units.
// That is more than the list's 880, so there is something for the list to cut off.
constexpr int RowCount = 8;

/// A level list: a title bar, a subtitle, two orb pictures, a scrolling list of levels and a play button.
class LevelListScreen final : public UIScreen<>
{
};

// Anchors are fractions of the parent, with y up. The size is added to the span between the
// anchors, so it is the plain size where both anchors coincide; the title bar's anchors {0, 1} and
// {1, 1} with size {0, 240} make it as wide as the parent and 240 high. The position moves the
// pivot away from the anchor, so a negative y goes down from a top anchor.
Platform::UI::RectTransform& Place(Platform::SceneObject& parent, const std::string& name, Vector2 anchorMin,
                                   Vector2 anchorMax, Vector2 pivot, Vector2 position, Vector2 size)
{
    Platform::UI::RectTransform& rect = Platform::UI::RectTransform::Ensure(parent.CreateChild(name));
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

// Anchors on opposite corners and a size of zero make the child exactly as large as its parent,
// and keep it so when the parent changes.
Platform::UI::RectTransform& Fill(Platform::SceneObject& parent, const std::string& name)
{
    return Place(parent, name, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
}

Platform::UI::Image& Paint(Platform::UI::RectTransform& rect, Color color)
{
    Platform::UI::Image& image = rect.GetSceneObject().AddComponent<Platform::UI::Image>();
    image.SetColor(color);
    return image;
}

Platform::UI::Text& Write(Platform::UI::RectTransform& rect, std::string text, int size, Color color,
                          Platform::UI::TextAnchor alignment, Platform::FontFace face = Platform::FontFace::Regular)
{
    Platform::UI::Text& label = rect.GetSceneObject().AddComponent<Platform::UI::Text>();
    label.SetText(std::move(text));
    label.SetFontSize(size);
    label.SetFontFace(face);
    label.SetColor(color);
    label.SetAlignment(alignment);
    // Lettering takes no pointer hits, so a label lying over a button does not get in the button's
    // way.
    label.SetPointerTarget(false);
    return label;
}

// Canvas units are screen pixels on the 1080x1920 screen; placements are given from the top edge.
void BuildLevelList(Platform::SceneObject& root, LevelListScreen&)
{
    using Platform::UI::TextAnchor;
    // Created first so that the siblings made after it are drawn on top.
    Paint(Fill(root, "Background"), Navy);

    Platform::UI::RectTransform& bar = Place(root, "TitleBar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 240});
    Paint(bar, Purple);
    Write(Fill(bar.GetSceneObject(), "Title"), "ORBBURST", 120, White, TextAnchor::MiddleCenter, Platform::FontFace::Bold);
    Write(Place(root, "Subtitle", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -260}, {1000, 80}), "Choose a level", 60, Yellow,
          TextAnchor::MiddleCenter);

    // The anchor is the middle of the top edge, so the orb's centre is at x 540 - 300 = 240. It
    // reaches from 360 to 520 below the top, which puts the probe at 240,440 on its centre.
    Paint(Place(root, "RedOrb", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {-300, -360}, {160, 160}), Red);
    Paint(Place(root, "CyanOrb", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {300, -360}, {160, 160}), Cyan);

    Platform::UI::RectTransform& list = Place(root, "LevelList", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -560}, {900, 880});
    Platform::UI::RectTransform& viewport = Fill(list.GetSceneObject(), "Viewport");
    Paint(viewport, Panel);
    // Cuts the rows at the viewport's edge; without it the sixth row would show below the list.
    viewport.GetSceneObject().AddComponent<Platform::UI::RectMask>();
    // The pivot lies on the top edge, so when the fitter raises the height from 0 the content
    // grows downwards and the first row stays at the top.
    Platform::UI::RectTransform& content = Place(viewport.GetSceneObject(), "Content", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    auto& rows = content.GetSceneObject().AddComponent<Platform::UI::VerticalLayoutGroup>();
    rows.SetPadding({20, 20, 20, 20});
    rows.SetSpacing(16);
    // Rows keep their preferred height instead of sharing out spare space; the row positions in
    // the test depend on that.
    rows.SetChildForceExpandHeight(false);
    content.GetSceneObject().AddComponent<Platform::UI::ContentSizeFitter>().SetVerticalFit(Platform::UI::FitMode::PreferredSize);
    for (int i = 0; i < RowCount; ++i)
    {
        // This placement is only a start, as the layout group decides where the row goes and how
        // large it is.
        Platform::UI::RectTransform& row = Fill(content.GetSceneObject(), "Row" + std::to_string(i));
        row.GetSceneObject().AddComponent<Platform::UI::LayoutElement>().SetPreferredHeight(150);
        Paint(row, i % 2 == 0 ? RowLight : RowBlue);
        Platform::UI::RectTransform& label = Fill(row.GetSceneObject(), "Label");
        // Moves only the left edge inwards: the row begins at x 90 + 20 = 110, so its text begins
        // at 150.
        label.SetOffsetMin({40, 0});
        // The row numbers shown start at 1: i = 3 gives level 4 with a best of 4 * 1250 = 5000.
        Write(label, "Level " + std::to_string(i + 1) + "   best " + std::to_string((i + 1) * 1250), 54, Ink,
              TextAnchor::MiddleLeft);
    }
    auto& scroll = list.GetSceneObject().AddComponent<Platform::UI::ScrollArea>();
    scroll.SetViewport(&viewport);
    scroll.SetContent(&content);
    scroll.SetHorizontal(false);

    // Stands 140 above the bottom edge and is 200 high, so measured from the top it spans 1580 to
    // 1780, and across 540 - 320 = 220 to 860. The button's probe and its label's box both lie
    // inside.
    Platform::UI::RectTransform& play = Place(root, "PlayButton", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 140}, {640, 200});
    auto& button = play.GetSceneObject().AddComponent<Platform::UI::Button>();
    button.SetTargetGraphic(&Paint(play, Green));
    Write(Fill(play.GetSceneObject(), "Label"), "PLAY", 100, White, TextAnchor::MiddleCenter, Platform::FontFace::Bold);
}

bool Near(Platform::Color32 actual, Color expected, int tolerance = 3)
{
    return OrbBurst::Testing::PixelNear(actual, expected, tolerance);
}

std::string Describe(Platform::Color32 c)
{
    return "(" + std::to_string(c.R) + "," + std::to_string(c.G) + "," + std::to_string(c.B) + ")";
}

/// Draws the screen through the game's path: the frame on a headless runtime, laid out with the real
/// fonts, drawn by the interface pass of a frame renderer into an off-screen 1080x1920 target.
class ScreenDrawFixture : public ::testing::Test
{
protected:
    // The order of these members matters: they are destroyed in reverse, so the device, the
    // interface system and the tweens go before the fonts and the runtime they were built with.
    Platform::Runtime runtime;
    Platform::Input input;
    Platform::FontLibrary fonts;
    Platform::TweenManager tweens{runtime};
    Platform::UI::UiSystem ui{runtime, &fonts};
    Platform::FrameRenderer renderer;
    Platform::OffscreenDevice device{fonts, 1080, 1920};

    void SetUp() override
    {
        // Sorting layers and pending layout requests are shared across tests, so both are cleared
        // before the scene is loaded.
        Platform::SortingLayers::Reset();
        Platform::UI::LayoutRebuilder::ClearPending();
        runtime.SetService<Platform::FontLibrary>(&fonts);
        runtime.SetService<Platform::FrameRenderer>(&renderer);
        runtime.AddFrameHook(Platform::FramePhase::Input, [this] { input.BeginFrame(); });
        runtime.Scenes().RegisterScene("Ui", [](Platform::Scene&) {});
        runtime.Scenes().LoadScene("Ui");
        // The path must match the one in the test's layer settings, and the registration has to be
        // there before the screen is opened.
        ScreenTemplates::Register<LevelListScreen>(runtime.GetResources(), "UI/Test/LevelList", BuildLevelList);
        // The target is known only when a render runs, so a short-lived UiRenderer is made for
        // each call.
        renderer.AddPass(Platform::UI::UiRenderer::PassOrder,
                         [](Platform::RenderDevice& target) { Platform::UI::UiRenderer(target).DrawAll(); });
        renderer.SetClearColor({0, 0, 0, 1});
    }

    /// Pixels within a logical rect (origin top-left, y down) that match `color`.
    int CountNear(int left, int top, int right, int bottom, Color color, int tolerance = 40) const
    {
        return OrbBurst::Testing::CountPixelsNear(device.Target(), left, top, right, bottom, color, tolerance);
    }
};

TEST_F(ScreenDrawFixture, ALevelListDrawsEachElementWhereItIsPlaced)
{
    UISettings settings;
    settings.layers = {LayerInfo{.Name = "Panels", .LayerType = LayerType::Panel, .Screens = {ScreenInfo{.Template = "UI/Test/LevelList"}}}};
    UIFrame& frame = settings.BuildUIFrame();
    frame.Initialize(nullptr);
    frame.Open<LevelListScreen>();
    // Gives the layout group and the fitter a frame to place the rows before the picture is taken.
    runtime.RunFrame();
    renderer.Render(device);

    // Kept in the test's temporary folder, so a person can look at what the pixel checks read.
    const std::string file = ::testing::TempDir() + "orbburst-screen-test.png";
    // A failed write ends the test here, ahead of the pixel checks.
    ASSERT_TRUE(device.Target().WritePng(file));

    struct Probe
    {
        const char* What;
        int X;
        int Y;
        Color Expected;
    };
    // Logical pixels, y down. The list spans x 90..990, y 560..1440; its rows start 20 below its top,
    // 150 high every 166, so row 5 (y 1410..1560) is cut at the list's bottom edge.
    const Probe probes[] = {
        {"background", 40, 1500, Navy},
        {"title bar", 30, 30, Purple},
        {"red orb", 240, 440, Red},
        {"cyan orb", 840, 440, Cyan},
        {"list panel above the first row", 100, 570, Panel},
        {"first row", 950, 655, RowLight},
        {"second row", 950, 821, RowBlue},
        {"fifth row", 950, 1319, RowLight},
        {"sixth row, inside the list", 950, 1430, RowBlue},
        {"sixth row, cut off below the list", 950, 1480, Navy},
        {"button", 240, 1600, Green},
    };
    // Row r starts at 580 + 166 * r. Row 0 spans 580 to 730 and is probed at its middle, 655; row
    // 4 spans 1244 to 1394 and is probed at 1319. At x 950 a probe is still inside the row, which
    // ends at 970, but clear of the lettering on its left.
    for (const Probe& probe : probes)
    {
        const Platform::Color32 actual = device.Target().PixelAt(probe.X, probe.Y);
        EXPECT_TRUE(Near(actual, probe.Expected)) << probe.What << " at " << probe.X << "," << probe.Y << ": " << Describe(actual);
    }

    struct Lettering
    {
        const char* What;
        int Left;
        int Top;
        int Right;
        int Bottom;
        Color Ink;
        int AtLeast;  // solid letter pixels; a blank box has none
    };
    const Lettering texts[] = {
        {"title", 200, 40, 880, 200, White, 3000},
        {"subtitle", 200, 260, 880, 340, Yellow, 800},
        {"first row's label", 130, 580, 700, 730, Ink, 1500},
        {"fourth row's label", 130, 1078, 700, 1228, Ink, 1500},
        {"button label", 300, 1600, 780, 1760, White, 2500},
    };
    // Single pixels of a letter are hard to predict, so each text is checked by counting pixels
    // near its colour inside a box. The row boxes take the full row height: the fourth row starts
    // at 580 + 3 * 166 = 1078 and ends at 1228.
    for (const Lettering& text : texts)
        EXPECT_GE(CountNear(text.Left, text.Top, text.Right, text.Bottom, text.Ink), text.AtLeast) << text.What;
    // Nothing of the rows beyond the list's bottom edge leaks out under it.
    EXPECT_EQ(CountNear(90, 1441, 990, 1575, RowLight, 10) + CountNear(90, 1441, 990, 1575, RowBlue, 10), 0);
}

}  // namespace
}  // namespace Kestrane::UIFramework
