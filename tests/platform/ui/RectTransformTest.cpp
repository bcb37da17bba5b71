/*
 * Checks the arithmetic that turns anchors, pivot, anchored position and size into a rectangle,
 * and the way back from world or screen points. On an overlay canvas of 1080 x 1920 one unit is
 * one pixel and the centre is (540, 960), so expected world positions can be worked out by hand.
 * Geometry is mostly read right after a setter, without a frame, because it must already be
 * current. Tests that switch to a camera canvas force a canvas update first, and the scaler cases
 * run a frame after changing the screen.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/Transform.h"
#include "platform/ui/CanvasScaler.h"
#include "tests/platform/ui/UiFixture.h"

#include <cmath>

namespace Platform::UI
{
namespace
{
struct RectTransformFixture : Testing::UiFixture
{
};

constexpr float Eps = 1e-3f;

void ExpectNear(Vector2 actual, Vector2 expected, float eps = Eps)
{
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
}

struct PlacementCase
{
    // Serves both as the trace label of a failing case and as the name of the object made for it.
    const char* Name;
    Vector2 AnchorMin;
    Vector2 AnchorMax;
    Vector2 Pivot;
    Vector2 AnchoredPosition;
    Vector2 SizeDelta;
    Vector2 ExpectedSize;
    Vector2 ExpectedLowerLeft;  // screen pixels: the parent spans x 340..740, y 860..1060
};

TEST_F(RectTransformFixture, AnchorsAndPivotPlaceARectInItsParent)
{
    // The size is the anchor span times the parent's size plus the size delta: with margins, 400 -
    // 20 = 380 and 200 - 40 = 160. The pivot then sits at the anchor point plus the anchored
    // position. For the off-centre pivot that is (540, 960), so the lower-left corner is 540 -
    // 0.25 * 100 = 515 and 960 - 0.75 * 40 = 930.
    const PlacementCase cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {100, 50}, {490, 935}},
        {"moved", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {30, -20}, {100, 50}, {100, 50}, {520, 915}},
        {"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {400, 200}, {340, 860}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {380, 160}, {350, 880}},
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {10, -10}, {50, 20}, {50, 20}, {350, 1030}},
        {"bottom-right corner", {1, 0}, {1, 0}, {1, 0}, {-5, 5}, {30, 30}, {30, 30}, {705, 865}},
        {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 40}, {400, 40}, {340, 1020}},
        {"off-centre pivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.25f, 0.75f}, {0, 0}, {100, 40}, {100, 40}, {515, 930}},
    };
    SceneObject& canvas = MakeCanvas();
    RectTransform& parent = MakeRect(canvas, "Parent", {0, 0}, {400, 200});
    for (const PlacementCase& c : cases)
    {
        SCOPED_TRACE(c.Name);
        // The rectangles of earlier cases stay in the parent; siblings do not affect each other
        // because no layout group is involved.
        RectTransform& rect = MakeRect(parent.GetSceneObject(), c.Name, c.AnchoredPosition, c.SizeDelta, c.AnchorMin,
                                       c.AnchorMax, c.Pivot);
        ExpectNear(rect.GetRect().Size(), c.ExpectedSize);
        ExpectNear(LowerLeft(rect), c.ExpectedLowerLeft);
    }
}

TEST_F(RectTransformFixture, ResizingAParentMovesAndStretchesChildrenAtOnce)
{
    SceneObject& canvas = MakeCanvas();
    RectTransform& parent = MakeRect(canvas, "Parent", {0, 0}, {400, 200});
    RectTransform& stretched = MakeRect(parent.GetSceneObject(), "Stretched", {0, 0}, {-20, 0}, {0, 0}, {1, 1});
    RectTransform& corner = MakeRect(parent.GetSceneObject(), "Corner", {10, -10}, {50, 20}, {0, 1}, {0, 1}, {0, 1});

    parent.SetSizeDelta({600, 300});

    // The child spans the whole parent with a size delta of (-20, 0), so it becomes 600 - 20 wide
    // and 300 high.
    ExpectNear(stretched.GetRect().Size(), {580, 300});
    // The anchored position is relative to the anchor, so the resize leaves it alone and only the
    // world position changes, to (250, 1100).
    ExpectNear(corner.GetAnchoredPosition(), {10, -10});
    // Read through the plain Transform: world positions are current without any frame.
    ExpectNear(corner.GetTransform().GetPosition().XY(), {540 - 300 + 10, 960 + 150 - 10});
}

TEST_F(RectTransformFixture, OffsetsMoveOneCornerAndKeepTheOther)
{
    SceneObject& canvas = MakeCanvas();
    RectTransform& parent = MakeRect(canvas, "Parent", {0, 0}, {400, 200});
    RectTransform& rect = MakeRect(parent.GetSceneObject(), "Inset", {0, 0}, {0, 0}, {0, 0}, {1, 1});

    // The minimum offset moves the lower-left corner and the maximum offset the upper-right one,
    // both measured from their anchors. Each setter has to adjust size and position together so
    // that the opposite corner stays put.
    rect.SetOffsetMin({10, 20});
    rect.SetOffsetMax({-30, -40});

    // 400 - 10 - 30 = 360 wide and 200 - 20 - 40 = 140 high.
    ExpectNear(rect.GetRect().Size(), {360, 140});
    ExpectNear(LowerLeft(rect), {350, 880});
    ExpectNear(rect.GetOffsetMin(), {10, 20});
    ExpectNear(rect.GetOffsetMax(), {-30, -40});
}

TEST_F(RectTransformFixture, AMoveThroughTheTransformBecomesTheAnchoredPosition)
{
    SceneObject& canvas = MakeCanvas();
    RectTransform& parent = MakeRect(canvas, "Parent", {0, 0}, {400, 200});
    // Both anchors lie in the parent's lower-left corner, which is at (340, 860) on screen.
    RectTransform& rect = MakeRect(parent.GetSceneObject(), "Moved", {0, 0}, {50, 50}, {0, 0}, {0, 0});

    // What a position tween does: the world position of the pivot moves.
    rect.GetTransform().SetPosition({400, 900, 0});
    // The pivot's new place less the anchor point: 400 - 340 = 60 and 900 - 860 = 40.
    ExpectNear(rect.GetAnchoredPosition(), {60, 40});

    // The parent growing keeps the child where its anchors say, with the moved offset.
    parent.SetSizeDelta({500, 300});
    ExpectNear(rect.GetAnchoredPosition(), {60, 40});
    // The grown parent's lower-left corner is now (290, 810), so the child ends up at (350, 850),
    // no longer at the position that was set.
    ExpectNear(rect.GetTransform().GetPosition().XY(), {540 - 250 + 60, 960 - 150 + 40});
}

TEST_F(RectTransformFixture, ReparentingKeepsTheWorldPlaceAndAdoptsTheNewParentsRect)
{
    SceneObject& canvas = MakeCanvas();
    RectTransform& left = MakeRect(canvas, "Left", {-200, 0}, {200, 200});
    RectTransform& right = MakeRect(canvas, "Right", {200, 0}, {300, 100});
    // Stretched with no margins, so its size is wholly the parent's and must change when the
    // parent does.
    RectTransform& child = MakeRect(left.GetSceneObject(), "Child", {0, 0}, {0, 0}, {0, 0}, {1, 1});
    const Vector2 before = child.GetTransform().GetPosition().XY();

    // True keeps the world position, so the anchored position has to be worked out anew against
    // the other parent.
    child.GetSceneObject().SetParent(&right.GetSceneObject(), true);

    ExpectNear(child.GetRect().Size(), {300, 100});
    ExpectNear(child.GetTransform().GetPosition().XY(), before);
    // The child stays at x = 340, the centre of "Left", while the centre of "Right" is at 740: 340
    // - 740 = -400.
    ExpectNear(child.GetAnchoredPosition(), {-400, 0});
}

TEST_F(RectTransformFixture, InstantiatingATemplateKeepsItsAnchoredPlacement)
{
    SceneObject& canvas = MakeCanvas();
    RectTransform& parent = MakeRect(canvas, "Parent", {0, 0}, {400, 200});
    // The function builds the template's root, so the anchored placement set here is what the two
    // ways of instantiating are compared on.
    runtime.GetResources().RegisterTemplate("Ui/Badge", [](SceneObject& root) {
        RectTransform& rect = RectTransform::Ensure(root);
        rect.SetAnchors({1, 1}, {1, 1});
        rect.SetSizeDelta({20, 20});
        rect.SetAnchoredPosition({-10, -10});
    });
    const Template* badge = runtime.GetResources().LoadTemplate("Ui/Badge");
    // Stops the test here, because the pointer is dereferenced right below.
    ASSERT_NE(badge, nullptr);

    SceneObject& plain = runtime.Instantiate(*badge, &parent.GetSceneObject());
    SceneObject& kept = UiSystem::Instantiate(*badge, parent.GetSceneObject());

    // The runtime puts its instance at the world origin; the interface helper keeps the corner badge.
    ExpectNear(RectTransform::Of(plain)->GetTransform().GetPosition().XY(), {0, 0});
    ExpectNear(RectTransform::Of(kept)->GetAnchoredPosition(), {-10, -10});
    // The parent's top-right corner is (740, 1060). With a centred pivot and a size of 20, the
    // offset of -10 makes the badge flush with that corner.
    ExpectNear(RectTransform::Of(kept)->GetTransform().GetPosition().XY(), {740 - 10, 1060 - 10});
}

struct SafeAreaCase
{
    const char* Name;
    ScreenRect Area;
    float Width;
    float Height;
    // False means the area is refused; the expected anchors are then not looked at.
    bool Applied;
    Vector2 AnchorMin;
    Vector2 AnchorMax;
};

TEST(RectTransform, SafeAreaBecomesAnchorsOnlyWhenValid)
{
    // Anchors are the area's edges divided by the screen size: with the notch, 60 / 1920 = 0.03125
    // and (60 + 1740) / 1920 = 0.9375.
    const SafeAreaCase cases[] = {
        {"full screen", {0, 0, 1080, 1920}, 1080, 1920, true, {0, 0}, {1, 1}},
        {"notch and home bar", {0, 60, 1080, 1740}, 1080, 1920, true, {0, 0.03125f}, {1, 0.9375f}},
        {"negative origin", {-10, 0, 1080, 1920}, 1080, 1920, false, {}, {}},
        {"no screen", {0, 0, 1080, 1920}, 0, 1920, false, {}, {}},
        {"broken area", {NAN, 0, 1080, 1920}, 1080, 1920, false, {}, {}},
    };
    for (const SafeAreaCase& c : cases)
    {
        SCOPED_TRACE(c.Name);
        // Values that no valid area yields, so a refused call that still wrote to its outputs
        // would be noticed.
        Vector2 min{-1, -1};
        Vector2 max{-1, -1};
        EXPECT_EQ(RectTransform::SafeAreaToAnchors(c.Area, c.Width, c.Height, min, max), c.Applied);
        if (c.Applied)
        {
            ExpectNear(min, c.AnchorMin);
            ExpectNear(max, c.AnchorMax);
        }
        else
        {
            ExpectNear(min, {-1, -1});
        }
    }
}

TEST_F(RectTransformFixture, ScreenPointsMapIntoRectsThroughTheCanvasCamera)
{
    // A camera canvas: 10 world units across the 1920-pixel height, looking at (3, 4).
    Camera& camera = MakeCamera({3, 4}, 5);
    SceneObject& canvasObject = MakeCanvas();
    Canvas& canvas = *canvasObject.GetComponent<Canvas>();
    canvas.SetRenderMode(CanvasRenderMode::ScreenSpaceCamera);
    canvas.SetCamera(&camera);
    // Fits the canvas to its camera now; until then the mapping below would not rest on the
    // camera's view.
    Canvas::ForceUpdateCanvases();
    RectTransform& rect = MakeRect(canvasObject, "Panel", {100, 0}, {200, 200});

    // World units are tiny against pixels here, so allow for float rounding.
    constexpr float Loose = 0.01f;
    Vector2 local;
    // The panel's centre is 100 right of the screen's centre, at (640, 960), so this point lies 50
    // above it. The local origin is the pivot.
    ASSERT_TRUE(rect.ScreenPointToLocalPoint({640, 1010}, local));
    ExpectNear(local, {0, 50}, Loose);
    // The panel covers x from 540 to 740, so 700 is inside and the 500 below is outside.
    EXPECT_TRUE(rect.ContainsScreenPoint({700, 1000}));
    EXPECT_FALSE(rect.ContainsScreenPoint({500, 1000}));
    ExpectNear(UiSystem::ScreenCenterOf(rect), {640, 960}, Loose);
    // The camera's centre is the canvas's centre.
    ExpectNear(canvas.WorldToCanvas({3, 4, 0}, camera), {0, 0}, Loose);
}

TEST_F(RectTransformFixture, TiltedRectsMapThroughTheirPlaneAndEdgeOnRectsMapNowhere)
{
    SceneObject& canvas = MakeCanvas();
    RectTransform& card = MakeRect(canvas, "Card", {0, 0}, {200, 200});

    card.GetTransform().SetLocalEulerAngles({60, 0, 0});
    Vector2 local;
    // The point is 25 pixels above the centre; on the tilted plane that is 25 / cos 60 = 50 local
    // units.
    ASSERT_TRUE(card.ScreenPointToLocalPoint({540, 960 + 25}, local));
    ExpectNear(local, {0, 50});  // cos 60 squeezes the card to half its height on screen

    // Seen edge-on, the card's plane runs along the line of sight and has no single crossing
    // point, so the call must report failure even at the card's own centre.
    card.GetTransform().SetLocalEulerAngles({90, 0, 0});
    EXPECT_FALSE(card.ScreenPointToLocalPoint({540, 960}, local));
}

TEST_F(RectTransformFixture, ARectInAnotherRectsSpace)
{
    SceneObject& canvas = MakeCanvas();
    RectTransform& view = MakeRect(canvas, "View", {0, 0}, {400, 400});
    RectTransform& item = MakeRect(canvas, "Item", {100, 150}, {50, 60});

    const UiRect inView = item.GetRectIn(view);
    // Measured from the view's pivot at its centre, not from its corner: 100 - 25 = 75, and for y
    // 150 - 30 = 120.
    EXPECT_NEAR(inView.X, 75, Eps);
    EXPECT_NEAR(inView.Y, 120, Eps);
    EXPECT_NEAR(inView.Width, 50, Eps);
    EXPECT_NEAR(inView.Height, 60, Eps);
}

struct ScalerCase
{
    const char* Name;
    int ScreenWidth;
    int ScreenHeight;
    ScreenMatchMode Mode;
    // 0 follows the width, 1 the height, and values between blend the two; Expand and Shrink do
    // not use it.
    float Match;
    float ExpectedFactor;
};

TEST_F(RectTransformFixture, TheScalerSizesTheCanvasFromTheScreen)
{
    // Each factor comes from the screen's ratios to 1080 x 1920. The wide screen has 2 and 1, and
    // halfway gives their geometric mean, the square root of 2, not 1.5. The tall phone has 1 and
    // 2340 / 1920 = 1.21875: Expand takes the smaller, so the canvas never falls below the
    // reference size, and Shrink the larger.
    const ScalerCase cases[] = {
        {"reference screen", 1080, 1920, ScreenMatchMode::MatchWidthOrHeight, 0, 1},
        {"half size, match width", 540, 960, ScreenMatchMode::MatchWidthOrHeight, 0, 0.5f},
        {"wide, match width", 2160, 1920, ScreenMatchMode::MatchWidthOrHeight, 0, 2},
        {"wide, match height", 2160, 1920, ScreenMatchMode::MatchWidthOrHeight, 1, 1},
        {"wide, halfway", 2160, 1920, ScreenMatchMode::MatchWidthOrHeight, 0.5f, std::sqrt(2.0f)},
        {"tall phone, expand", 1080, 2340, ScreenMatchMode::Expand, 0, 1},
        {"tall phone, shrink", 1080, 2340, ScreenMatchMode::Shrink, 0, 2340.0f / 1920.0f},
    };
    // One canvas serves all cases, so each also shows that the scaler moves on from the previous
    // screen and mode.
    SceneObject& object = MakeCanvas();
    CanvasScaler& scaler = object.AddComponent<CanvasScaler>();
    scaler.SetScaleMode(CanvasScaleMode::ScaleWithScreenSize);
    for (const ScalerCase& c : cases)
    {
        SCOPED_TRACE(c.Name);
        runtime.GetDevice().SetScreen(c.ScreenWidth, c.ScreenHeight);
        scaler.SetScreenMatchMode(c.Mode);
        scaler.SetMatchWidthOrHeight(c.Match);
        // The scaler takes up the new screen size when a frame runs, so the factor is read only
        // afterwards.
        Frames();
        const Canvas& canvas = *object.GetComponent<Canvas>();
        EXPECT_NEAR(canvas.GetScaleFactor(), c.ExpectedFactor, 1e-4f);
        const UiRect rect = RectTransform::Of(object)->GetRect();
        // Canvas units times the factor must give back the screen's pixels: at factor 2 the
        // 2160-pixel screen is 1080 units wide.
        EXPECT_NEAR(rect.Width * c.ExpectedFactor, static_cast<float>(c.ScreenWidth), 0.01f);
        EXPECT_NEAR(rect.Height * c.ExpectedFactor, static_cast<float>(c.ScreenHeight), 0.01f);
    }
}

}  // namespace
}  // namespace Platform::UI
