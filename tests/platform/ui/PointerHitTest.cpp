/*
 * Asks the interface which object lies topmost under a screen point and checks how that answer
 * depends on sibling order, canvas sorting, alpha groups, masks and switched-off parts. Each test
 * stacks overlapping images around the screen's centre, changes one property and asks again. Most
 * queries go straight to the raycast, so changes must show without a frame in between. The tests
 * about clicks and fingers go through taps or queued pointer input instead.
 */
#include "platform/ui/AlphaGroup.h"
#include "platform/ui/Button.h"
#include "platform/ui/InvisibleGraphic.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/UiRaycaster.h"
#include "tests/platform/ui/UiFixture.h"

namespace Platform::UI
{
namespace
{
// Adds nothing to the base; it only gives these tests a suite name of their own.
struct HitTestFixture : Testing::UiFixture
{
};

// The middle of the 1080 x 1920 screen in pixels, where an element with anchored position (0, 0)
// on an overlay canvas is centred.
constexpr Vector2 Centre{540, 960};

SceneObject* Hit(UiSystem& ui, Vector2 point = Centre) { return ui.RaycastTopmost(point); }

TEST_F(HitTestFixture, LaterSiblingsAndChildrenLieOnTop)
{
    SceneObject& canvas = MakeCanvas();
    Image& back = MakeImage(canvas, "Back", {0, 0}, {200, 200});
    Image& front = MakeImage(canvas, "Front", {0, 0}, {200, 200});
    EXPECT_EQ(Hit(ui), &front.GetSceneObject());

    // The first sibling is drawn first and so lies beneath the others, which brings the back image
    // to the top.
    front.GetSceneObject().SetAsFirstSibling();
    EXPECT_EQ(Hit(ui), &back.GetSceneObject());

    Image& child = MakeImage(front.GetSceneObject(), "Child", {0, 0}, {50, 50});
    front.GetSceneObject().SetAsLastSibling();
    EXPECT_EQ(Hit(ui), &child.GetSceneObject());
    // 80 to the right is outside the child, which reaches 25 from the centre, but inside its
    // parent, which reaches 100.
    EXPECT_EQ(Hit(ui, Centre + Vector2{80, 0}), &front.GetSceneObject());
    EXPECT_EQ(Hit(ui, Centre + Vector2{300, 0}), nullptr);
}

TEST_F(HitTestFixture, OnlyActiveEnabledPointerTargetsAreHit)
{
    SceneObject& canvas = MakeCanvas();
    Image& back = MakeImage(canvas, "Back", {0, 0}, {200, 200});
    Image& front = MakeImage(canvas, "Front", {0, 0}, {200, 200});

    // Each way of taking the front image out is undone before the next is tried, so every check
    // rests on a single cause.
    front.SetPointerTarget(false);
    EXPECT_EQ(Hit(ui), &back.GetSceneObject());
    front.SetPointerTarget(true);
    front.SetEnabled(false);
    EXPECT_EQ(Hit(ui), &back.GetSceneObject());
    front.SetEnabled(true);
    front.GetSceneObject().SetActive(false);
    EXPECT_EQ(Hit(ui), &back.GetSceneObject());
    // A touch area is hit although it never draws, and a transparent image still catches touches.
    front.GetSceneObject().SetActive(true);
    front.SetAlpha(0.0f);
    EXPECT_EQ(Hit(ui), &front.GetSceneObject());
    RectTransform& area = MakeRect(canvas, "Area", {0, 0}, {20, 20});
    area.GetSceneObject().AddComponent<InvisibleGraphic>();
    EXPECT_EQ(Hit(ui), &area.GetSceneObject());
}

struct CanvasOrderCase
{
    const char* Name;
    // The layer is compared before the order, which decides only between canvases on the same
    // layer.
    const char* LowerLayer;
    int LowerOrder;
    const char* UpperLayer;
    int UpperOrder;
};

TEST_F(HitTestFixture, CanvasesAreHitInReverseDrawingOrder)
{
    // "Upper" is made first, so only its sorting can put it on top.
    const CanvasOrderCase cases[] = {
        {"by order", "Default", 0, "Default", 5},
        {"by layer over order", "Default", 100, "UI", 0},
        {"by layer's place, not its id", "Background", 100, "Default", 0},
        {"negative order", "Default", -3, "Default", -1},
    };
    for (const CanvasOrderCase& c : cases)
    {
        SCOPED_TRACE(c.Name);
        // Between equal canvases the one enabled later wins, so creating this one first means a
        // sorting rule that did nothing would put "Lower" on top.
        SceneObject& upperObject = MakeCanvas("Upper");
        SceneObject& lowerObject = MakeCanvas("Lower");
        Canvas& upper = *upperObject.GetComponent<Canvas>();
        Canvas& lower = *lowerObject.GetComponent<Canvas>();
        upper.SetSortingLayerName(c.UpperLayer);
        upper.SetSortingOrder(c.UpperOrder);
        lower.SetSortingLayerName(c.LowerLayer);
        lower.SetSortingOrder(c.LowerOrder);
        Image& onUpper = MakeImage(upperObject, "OnUpper", {0, 0}, {100, 100});
        MakeImage(lowerObject, "OnLower", {0, 0}, {100, 100});
        EXPECT_EQ(Hit(ui), &onUpper.GetSceneObject());
        // Destroyed at once, so that no canvas from this case overlaps those of the next.
        runtime.DestroyImmediate(upperObject);
        runtime.DestroyImmediate(lowerObject);
    }
}

TEST_F(HitTestFixture, EqualCanvasesStackInTheOrderTheyWereEnabledAndOverlaysGoOnTop)
{
    SceneObject& first = MakeCanvas("First");
    SceneObject& second = MakeCanvas("Second");
    MakeImage(first, "A", {0, 0}, {100, 100});
    Image& b = MakeImage(second, "B", {0, 0}, {100, 100});
    // Both canvases have the same layer and order, so the one enabled last is on top.
    EXPECT_EQ(Hit(ui), &b.GetSceneObject());

    // A camera canvas with a higher order still lies under an overlay.
    Camera& camera = MakeCamera({0, 0}, 960);
    Canvas& secondCanvas = *second.GetComponent<Canvas>();
    // The move to a camera canvas must outweigh both advantages of the second canvas: it was
    // enabled later and has the higher order.
    secondCanvas.SetRenderMode(CanvasRenderMode::ScreenSpaceCamera);
    secondCanvas.SetCamera(&camera);
    secondCanvas.SetSortingOrder(50);
    // Places the canvas in front of its camera now, since no frame runs before the query.
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(Hit(ui)->GetName(), "A");
}

TEST_F(HitTestFixture, ACanvasWithPointerInputOffLetsTouchesFallThrough)
{
    SceneObject& lower = MakeCanvas("Lower", 0);
    SceneObject& upper = MakeCanvas("Upper", 1);
    Image& below = MakeImage(lower, "Below", {0, 0}, {100, 100});
    MakeImage(upper, "Above", {0, 0}, {100, 100});

    // The image above stays active and is still a pointer target; switching off its canvas alone
    // takes it out of the search.
    upper.GetComponent<Canvas>()->SetPointerInputEnabled(false);
    EXPECT_EQ(Hit(ui), &below.GetSceneObject());
    lower.GetComponent<Canvas>()->SetPointerInputEnabled(false);
    // With both canvases off nothing is left to hit, and the result is null.
    EXPECT_EQ(Hit(ui), nullptr);
    EXPECT_FALSE(ui.IsPointerOverTarget(0));
}

TEST_F(HitTestFixture, AlphaGroupsLetThePointerThroughOrKeepIt)
{
    SceneObject& canvas = MakeCanvas();
    Image& below = MakeImage(canvas, "Below", {0, 0}, {300, 300});
    RectTransform& panel = MakeRect(canvas, "Panel", {0, 0}, {300, 300});
    AlphaGroup& group = panel.GetSceneObject().AddComponent<AlphaGroup>();
    Image& inside = MakeImage(panel.GetSceneObject(), "Inside", {0, 0}, {100, 100});
    RectTransform& nested = MakeRect(panel.GetSceneObject(), "Nested", {100, 0}, {100, 100});
    AlphaGroup& nestedGroup = nested.GetSceneObject().AddComponent<AlphaGroup>();
    Image& nestedImage = nested.GetSceneObject().AddComponent<Image>();
    // "Inside" ends 50 to the right of the centre and "Nested" runs from 50 to 150, so this point
    // meets only the nested image and "Below".
    const Vector2 atNested = Centre + Vector2{100, 0};

    EXPECT_EQ(Hit(ui), &inside.GetSceneObject());
    group.SetBlocksPointer(false);
    EXPECT_EQ(Hit(ui), &below.GetSceneObject());
    // The nested group still blocks the pointer itself, but its parent's setting also applies to
    // it and lets the touch through.
    EXPECT_EQ(Hit(ui, atNested), &below.GetSceneObject());
    // A group that ignores its parents decides for itself.
    nestedGroup.SetIgnoreParentGroups(true);
    EXPECT_EQ(Hit(ui, atNested), &nestedImage.GetSceneObject());
    // A disabled group has no say.
    group.SetEnabled(false);
    EXPECT_EQ(Hit(ui), &inside.GetSceneObject());

    group.SetEnabled(true);
    group.SetAlpha(NAN);
    // Not-a-number becomes zero, so it cannot spread into the products of nested groups.
    EXPECT_EQ(group.GetAlpha(), 0.0f);
    group.SetAlpha(0.5f);
    nestedGroup.SetAlpha(0.5f);
    // Has to be switched off again for the parent's alpha to count: 0.5 * 0.5 = 0.25.
    nestedGroup.SetIgnoreParentGroups(false);
    EXPECT_FLOAT_EQ(AlphaGroup::CombinedAlpha(nested.GetSceneObject()), 0.25f);
}

TEST_F(HitTestFixture, ANonInteractableGroupStillCatchesTouchesButItsButtonsDoNotClick)
{
    SceneObject& canvas = MakeCanvas();
    Image& below = MakeImage(canvas, "Below", {0, 0}, {300, 300});
    RectTransform& popup = MakeRect(canvas, "Popup", {0, 0}, {300, 300});
    AlphaGroup& group = popup.GetSceneObject().AddComponent<AlphaGroup>();
    Image& buttonImage = MakeImage(popup.GetSceneObject(), "Ok", {0, 0}, {100, 100});
    Button& button = buttonImage.GetSceneObject().AddComponent<Button>();
    int clicks = 0;
    button.OnClick().AddListener([&clicks] { ++clicks; });

    group.SetInteractable(false);
    EXPECT_FALSE(button.IsInteractable());
    UiSystem::TapResult tap = ui.Tap("Ok");
    EXPECT_TRUE(tap.HitElement);
    // The touch must stop at the popup; falling through to the image behind would let a blocked
    // dialog pass taps to the screen below it.
    EXPECT_NE(tap.Hit, &below.GetSceneObject());
    EXPECT_EQ(clicks, 0);

    group.SetInteractable(true);
    ui.Tap("Ok");
    // Exactly one click: the tap made while the group was not interactable is lost, not delivered
    // late.
    EXPECT_EQ(clicks, 1);
}

TEST_F(HitTestFixture, ARectMaskHidesWhatLiesOutsideItFromThePointer)
{
    SceneObject& canvas = MakeCanvas();
    RectTransform& viewport = MakeRect(canvas, "Viewport", {0, 0}, {200, 200});
    viewport.GetSceneObject().AddComponent<RectMask>();
    // The row covers 50 to 250 above the centre while the viewport ends at 100, so only its lower
    // quarter can be touched.
    Image& row = MakeImage(viewport.GetSceneObject(), "Row", {0, 150}, {200, 200});
    Image& behind = MakeImage(canvas, "Behind", {0, 200}, {200, 100});
    // Puts the image beneath the viewport, so that it can be hit only where the mask cuts the row
    // away.
    behind.GetSceneObject().SetAsFirstSibling();

    EXPECT_EQ(Hit(ui, Centre + Vector2{0, 80}), &row.GetSceneObject());
    // The top of the row sticks out above the viewport: there the touch reaches what is behind.
    EXPECT_EQ(Hit(ui, Centre + Vector2{0, 180}), &behind.GetSceneObject());
}

TEST_F(HitTestFixture, PointerOverTargetFollowsTheFingers)
{
    SceneObject& canvas = MakeCanvas();
    MakeImage(canvas, "Pad", {0, 0}, {200, 200});

    // The ids are deliberately not 0 and 1: fingers are looked up by id, not by position in a
    // list.
    input.PointerDown(3, Centre);
    input.PointerDown(4, {10, 10});
    Frames();
    EXPECT_TRUE(ui.IsPointerOverTarget(3));
    EXPECT_FALSE(ui.IsPointerOverTarget(4));
    // An id that was never pressed counts as not over anything.
    EXPECT_FALSE(ui.IsPointerOverTarget(7));
    input.PointerUp(3, Centre);
    input.PointerUp(4, {10, 10});
    Frames(2);
    // Once lifted, the finger is no longer over the pad, although it was released right on top of
    // it.
    EXPECT_FALSE(ui.IsPointerOverTarget(3));
}

}  // namespace
}  // namespace Platform::UI
