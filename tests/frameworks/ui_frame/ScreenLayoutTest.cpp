/*
 * Checks that anchored, stretched and stacked rectangles land on the right screen edges at three
 * screen sizes. The panel is opened once; for each size the device is resized, a frame is run, and
 * the corners of each rectangle are converted to screen pixels. The expected edges are written in
 * canvas units from the bottom left and multiplied by the size's factor, so one table serves all
 * three sizes.
 */
#include "tests/frameworks/ui_frame/UIFrameFixture.h"

#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/VerticalLayoutGroup.h"

#include <string>

namespace Kestrane::UIFramework::Testing
{
namespace
{

class LayoutPanel final : public JournalScreen<>
{
};

Platform::UI::RectTransform& Place(Platform::SceneObject& parent, const char* name, Platform::Vector2 anchorMin,
                                   Platform::Vector2 anchorMax, Platform::Vector2 pivot, Platform::Vector2 position,
                                   Platform::Vector2 size)
{
    Platform::UI::RectTransform& rect = Platform::UI::RectTransform::Ensure(parent.CreateChild(name));
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

/// A screen as the game lays them out: a bar along the top, a badge in the top-right corner, a button
/// over the bottom edge, a box in the middle, and a list stretched between them whose rows a vertical
/// group stacks from the top.
void BuildLayoutPanel(Platform::SceneObject& root, LayoutPanel&)
{
    Place(root, "TopBar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 200});
    // Anchor and pivot are both the top-right corner, so -20 is the gap to each of the two edges:
    // on a canvas 1080 wide the badge spans x 940 to 1060.
    Place(root, "Badge", {1, 1}, {1, 1}, {1, 1}, {-20, -20}, {120, 120});
    // The anchor is at x 1080 / 2 = 540 and half of the 600 goes to each side, giving 240 to 840;
    // upwards it runs from 120 to 120 + 180 = 300.
    Place(root, "PlayButton", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 120}, {600, 180});
    Place(root, "Centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 300});
    Platform::UI::RectTransform& list = Place(root, "List", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // Each offset is measured from the parent corner that its anchor sits on, so the minimum goes
    // inwards with positive numbers and the maximum with negative ones.
    list.SetOffsetMin({40, 340});
    list.SetOffsetMax({-40, -240});
    auto& group = list.GetSceneObject().AddComponent<Platform::UI::VerticalLayoutGroup>();
    group.SetPadding({20, 20, 20, 20});
    group.SetSpacing(10);
    // If the rows shared out the spare height, their size would change with the screen and the
    // fixed 150 in the expectations would not hold.
    group.SetChildForceExpandHeight(false);
    // The group overrides the small centred placement, so a row it failed to lay out would be
    // found far from its expected edges.
    for (const char* row : {"Row0", "Row1", "Row2"})
        Place(list.GetSceneObject(), row, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10})
            .GetSceneObject()
            .AddComponent<Platform::UI::LayoutElement>()
            .SetPreferredHeight(150);
}

/// Left, bottom, right, top in screen pixels (y up).
struct Edges
{
    float Left;
    float Bottom;
    float Right;
    float Top;
};

struct ScreenCase
{
    int Width;
    int Height;
    float CanvasHeight;  // canvas units: the scaler keeps 1080 across
    float Factor;        // screen pixels per canvas unit
};

struct ScreenLayoutFixture : UIFrameFixture
{
    void SetUp() override
    {
        UIFrameFixture::SetUp();
        ScreenTemplates::Register<LayoutPanel>(runtime.GetResources(), "UI/Test/LayoutPanel", BuildLayoutPanel);
        // Needs a first layer in the settings, and has to come before the test starts the frame.
        settings.layers[0].Screens.push_back(Entry("UI/Test/LayoutPanel"));
    }

    Edges ScreenEdgesOf(const std::string& path)
    {
        Platform::SceneObject* object = ui.Find(path);
        // A failed EXPECT does not leave the function, so the null check below returns zero edges
        // instead of going on with a null object.
        EXPECT_NE(object, nullptr) << path;
        if (object == nullptr)
            return {};
        Platform::Vector3 corners[4];
        Platform::UI::RectTransform::Of(*object)->GetWorldCorners(corners);
        // Corners 0 and 2 are the bottom left and the top right, which is enough for a rectangle
        // that is not rotated. The conversion goes through the first sorted canvas, so the path
        // must lead to an object on it.
        const Platform::Vector2 lowerLeft = ui.GetSortedCanvases().front()->WorldToScreenPoint(corners[0]);
        const Platform::Vector2 upperRight = ui.GetSortedCanvases().front()->WorldToScreenPoint(corners[2]);
        return {lowerLeft.x, lowerLeft.y, upperRight.x, upperRight.y};
    }
};

TEST_F(ScreenLayoutFixture, AnchoredStretchedAndGroupedRectsLandWhereTheirAnchorsSayOnEveryScreen)
{
    // The factor is the screen width over 1080, and the canvas height is the screen height over
    // the factor: 540 / 1080 = 0.5 and 960 / 0.5 = 1920.
    const ScreenCase screens[] = {
        {1080, 1920, 1920, 1},
        {1080, 2400, 2400, 1},  // a taller phone: the canvas grows upwards, the width stays
        {540, 960, 1920, 0.5f},  // the default window: everything at half size
    };
    StartFrame();
    // Opened before the loop, so each size tests that an open screen is laid out again.
    frame->Open<LayoutPanel>();
    for (const ScreenCase& s : screens)
    {
        SCOPED_TRACE(std::to_string(s.Width) + "x" + std::to_string(s.Height));
        runtime.GetDevice().SetScreen(s.Width, s.Height);
        runtime.RunFrame();
        const float w = 1080;
        const float h = s.CanvasHeight;
        struct Expected
        {
            const char* Path;
            Edges Canvas;  // canvas units from the bottom-left corner
        };
        // The rows start at the list's top, h - 240, less 20 of padding. Row0 spans h - 260 down
        // to h - 410, and after a gap of 10 Row1 starts at h - 420; with h = 1920, Row0 lies
        // between 1510 and 1660. Their left edge is 40 + 20 = 60.
        const Expected expected[] = {
            {"LayoutPanel", {0, 0, w, h}},
            {"LayoutPanel/TopBar", {0, h - 200, w, h}},
            {"LayoutPanel/Badge", {w - 140, h - 140, w - 20, h - 20}},
            {"LayoutPanel/PlayButton", {240, 120, 840, 300}},
            {"LayoutPanel/Centre", {390, h / 2 - 150, 690, h / 2 + 150}},
            {"LayoutPanel/List", {40, 340, w - 40, h - 240}},
            {"LayoutPanel/List/Row0", {60, h - 410, w - 60, h - 260}},
            {"LayoutPanel/List/Row1", {60, h - 570, w - 60, h - 420}},
            {"LayoutPanel/List/Row2", {60, h - 730, w - 60, h - 580}},
        };
        for (const Expected& e : expected)
        {
            SCOPED_TRACE(e.Path);
            const Edges actual = ScreenEdgesOf(e.Path);
            // On the 540 wide screen the top bar's lower edge is expected at (1920 - 200) * 0.5 =
            // 860; the small margin allows for float rounding.
            EXPECT_NEAR(actual.Left, e.Canvas.Left * s.Factor, 0.01f);
            EXPECT_NEAR(actual.Bottom, e.Canvas.Bottom * s.Factor, 0.01f);
            EXPECT_NEAR(actual.Right, e.Canvas.Right * s.Factor, 0.01f);
            EXPECT_NEAR(actual.Top, e.Canvas.Top * s.Factor, 0.01f);
        }
    }
}

}  // namespace
}  // namespace Kestrane::UIFramework::Testing
