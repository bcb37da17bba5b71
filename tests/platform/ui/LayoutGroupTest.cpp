/*
 * Builds small hierarchies under a 300 x 400 group, lets a layout pass run and compares the
 * resulting child rectangles with positions worked out by hand. Layout components go on the group,
 * while children carry their wishes in a layout element. Most tests get their pass by running a
 * frame; the last two force a rebuild and read the sizes straight away. Expected positions are in
 * the group's own space, whose origin is its centre with y pointing up, so rows further down have
 * smaller tops.
 */
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "tests/platform/ui/UiFixture.h"

#include <vector>

namespace Platform::UI
{
namespace
{
// Tolerance in canvas units, wide enough for float rounding in the matrix work between two
// rectangles' spaces.
constexpr float Eps = 1e-3f;

void ExpectNear(Vector2 actual, Vector2 expected)
{
    EXPECT_NEAR(actual.x, expected.x, Eps);
    EXPECT_NEAR(actual.y, expected.y, Eps);
}

/// Child rects in the group's space: left, top (y up, so the top edge), width, height.
struct Placed
{
    float Left;
    float Top;
    float Width;
    float Height;
};

struct LayoutFixture : Testing::UiFixture
{
    SceneObject* canvas = nullptr;
    RectTransform* group = nullptr;

    void SetUp() override
    {
        UiFixture::SetUp();
        canvas = &MakeCanvas();
        // 300 x 400, top-left corner at the group's local (-150, 200).
        group = &MakeRect(*canvas, "Group", {0, 0}, {300, 400});
    }

    // A negative number means the child states no wish for that value. With all four left negative
    // the child gets no layout element, so only its own rectangle or another layout component on
    // it can supply a size.
    RectTransform& AddChild(const std::string& name, Vector2 size, float preferredWidth = -1, float preferredHeight = -1,
                            float flexibleWidth = -1, float flexibleHeight = -1)
    {
        RectTransform& rect = MakeRect(group->GetSceneObject(), name, {0, 0}, size);
        if (preferredWidth >= 0 || preferredHeight >= 0 || flexibleWidth >= 0 || flexibleHeight >= 0)
        {
            LayoutElement& element = rect.GetSceneObject().AddComponent<LayoutElement>();
            element.SetPreferredWidth(preferredWidth);
            element.SetPreferredHeight(preferredHeight);
            element.SetFlexibleWidth(flexibleWidth);
            element.SetFlexibleHeight(flexibleHeight);
        }
        return rect;
    }

    void ExpectPlaced(const RectTransform& child, const Placed& expected) const
    {
        // The rectangle is given by its lower-left corner, so the top edge is Y plus the height.
        const UiRect inGroup = child.GetRectIn(*group);
        EXPECT_NEAR(inGroup.X, expected.Left, Eps);
        EXPECT_NEAR(inGroup.Y + inGroup.Height, expected.Top, Eps);
        EXPECT_NEAR(inGroup.Width, expected.Width, Eps);
        EXPECT_NEAR(inGroup.Height, expected.Height, Eps);
    }
};

TEST_F(LayoutFixture, VerticalGroupStacksWithPaddingAndSpacingAndControlsSizes)
{
    VerticalLayoutGroup& layout = group->GetSceneObject().AddComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom, as the results show: the left edge moves from -150 to
    // -140, the top from 200 to 170, and the width shrinks by 10 + 20 to 270.
    layout.SetPadding({10, 20, 30, 40});
    layout.SetSpacing(5);
    // With force expand on, the children would share the spare height and not keep their preferred
    // 60 and 80.
    layout.SetChildForceExpandHeight(false);
    RectTransform& a = AddChild("A", {50, 50}, -1, 60);
    RectTransform& b = AddChild("B", {50, 50}, -1, 80);
    Frames();

    // Widths fill the padded width (force expand); heights are the preferred ones, stacked from the top.
    ExpectPlaced(a, {-140, 170, 270, 60});
    // The top is 170 less the first child's 60 and the spacing of 5, which gives 105.
    ExpectPlaced(b, {-140, 105, 270, 80});
    EXPECT_NEAR(layout.PreferredHeight(), 30 + 60 + 5 + 80 + 40, Eps);
}

TEST_F(LayoutFixture, HorizontalGroupSharesFreeSpaceByFlexibility)
{
    HorizontalLayoutGroup& layout = group->GetSceneObject().AddComponent<HorizontalLayoutGroup>();
    // Force expand would treat the fixed child as flexible too and hand it a share of the free
    // width.
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    layout.SetSpacing(10);
    RectTransform& fixed = AddChild("Fixed", {0, 0}, 100, 50);
    // Stating no flexible width keeps this child at its preferred 100, however much space is free.
    RectTransform& one = AddChild("One", {0, 0}, 20, 50, 1);
    RectTransform& three = AddChild("Three", {0, 0}, 20, 50, 3);
    Frames();

    // 300 - (100 + 20 + 20 + 2 * 10) = 140 free: a quarter to "One", three quarters to "Three".
    ExpectPlaced(fixed, {-150, 200, 100, 50});
    // Starts at -150 + 100 + 10 = -40 and is 20 + 140 / 4 = 55 wide.
    ExpectPlaced(one, {-40, 200, 55, 50});
    // Starts at -40 + 55 + 10 = 25 and is 20 + 105 = 125 wide, so it ends at 150, exactly the
    // group's right edge.
    ExpectPlaced(three, {25, 200, 125, 50});
}

TEST_F(LayoutFixture, WithoutFlexibleChildrenTheAlignmentPlacesTheBlock)
{
    HorizontalLayoutGroup& layout = group->GetSceneObject().AddComponent<HorizontalLayoutGroup>();
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    // With size control off the group only positions its children, so the sizes passed to AddChild
    // are the ones that count.
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildAlignment(TextAnchor::MiddleCenter);
    RectTransform& a = AddChild("A", {40, 40});
    RectTransform& b = AddChild("B", {60, 20});
    Frames();

    // Children keep their own sizes; the 100-wide row sits in the middle, each child centred in the row.
    ExpectPlaced(a, {-50, 20, 40, 40});
    // The row runs from -50 to 50, so the second child starts at -50 + 40 = -10. Centred on y = 0,
    // its height of 20 puts the top at 10.
    ExpectPlaced(b, {-10, 10, 60, 20});
}

TEST_F(LayoutFixture, IgnoredAndInactiveChildrenAreLeftOut)
{
    VerticalLayoutGroup& layout = group->GetSceneObject().AddComponent<VerticalLayoutGroup>();
    layout.SetChildForceExpandHeight(false);
    RectTransform& a = AddChild("A", {0, 0}, -1, 50);
    RectTransform& ignored = AddChild("Ignored", {10, 10}, -1, 50);
    // The element exists because AddChild was given a preferred height; without one this lookup
    // would find nothing to call.
    ignored.GetSceneObject().GetComponent<LayoutElement>()->SetIgnoreLayout(true);
    RectTransform& hidden = AddChild("Hidden", {0, 0}, -1, 50);
    hidden.GetSceneObject().SetActive(false);
    RectTransform& b = AddChild("B", {0, 0}, -1, 50);
    Frames();

    ExpectPlaced(a, {-150, 200, 300, 50});
    // Directly below the first child, at 200 - 50 = 150: neither the ignored nor the hidden child
    // reserves a slot.
    ExpectPlaced(b, {-150, 150, 300, 50});
    ExpectNear(ignored.GetAnchoredPosition(), {0, 0});

    // Showing the hidden child is noticed by the next frame's pass.
    hidden.GetSceneObject().SetActive(true);
    Frames();
    // The shown child takes the slot its sibling order gives it, between the two others, and
    // pushes the last one down to 100.
    ExpectPlaced(hidden, {-150, 150, 300, 50});
    ExpectPlaced(b, {-150, 100, 300, 50});
}

TEST_F(LayoutFixture, MovingALaidOutChildLastsUntilTheLayoutChanges)
{
    VerticalLayoutGroup& layout = group->GetSceneObject().AddComponent<VerticalLayoutGroup>();
    layout.SetChildForceExpandHeight(false);
    RectTransform& row = AddChild("Row", {0, 0}, -1, 50);
    Frames();
    // Kept as the reference for both halves: the offset is measured from here, and the row has to
    // return here later.
    const Vector2 laidOut = row.GetAnchoredPosition();

    // A tween sliding a row inside a list: the layout leaves it alone while nothing else changes.
    row.SetAnchoredPosition(laidOut + Vector2{0, 30});
    Frames(3);
    ExpectNear(row.GetAnchoredPosition(), laidOut + Vector2{0, 30});

    // A new child makes the layout stale, and the next pass places all rows afresh, which discards
    // the manual offset of 30.
    AddChild("Added", {0, 0}, -1, 50);
    Frames();
    ExpectNear(row.GetAnchoredPosition(), laidOut);
}

TEST_F(LayoutFixture, GridFillsRowsFromTheStartCorner)
{
    GridLayoutGroup& grid = group->GetSceneObject().AddComponent<GridLayoutGroup>();
    grid.SetCellSize({100, 50});
    grid.SetSpacing({10, 5});
    // The column count is fixed at two, so the third cell wraps although the 300-wide group would
    // have room for more than 210.
    grid.SetConstraint(GridConstraint::FixedColumnCount);
    grid.SetConstraintCount(2);
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 3; ++i)
        cells.push_back(&AddChild("Cell" + std::to_string(i), {10, 10}));
    Frames();

    ExpectPlaced(*cells[0], {-150, 200, 100, 50});
    // One column further right: -150 + 100 + 10 = -40. The next row's top is 200 - 50 - 5 = 145.
    ExpectPlaced(*cells[1], {-40, 200, 100, 50});
    ExpectPlaced(*cells[2], {-150, 145, 100, 50});
    // Three cells in two columns need two rows, hence two cell heights and one gap.
    EXPECT_NEAR(grid.PreferredHeight(), 50 + 5 + 50, Eps);

    grid.SetStartCorner(GridCorner::UpperRight);
    Frames();
    // The two columns swap places inside the 210-wide block, which itself stays at the group's
    // left edge; the first cell does not move out to the right edge.
    ExpectPlaced(*cells[0], {-40, 200, 100, 50});
    ExpectPlaced(*cells[1], {-150, 200, 100, 50});
}

TEST_F(LayoutFixture, FlexibleGridTakesAsManyColumnsAsFit)
{
    GridLayoutGroup& grid = group->GetSceneObject().AddComponent<GridLayoutGroup>();
    grid.SetCellSize({100, 100});
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 4; ++i)
        cells.push_back(&AddChild("Cell" + std::to_string(i), {10, 10}));
    Frames();

    // Exactly three 100-wide cells fit the 300-wide group.
    ExpectPlaced(*cells[2], {50, 200, 100, 100});
    // The fourth cell opens the second row. Three widths fill the group to the last unit, so a
    // column count that rounds down on a tiny float error would already wrap the third cell.
    ExpectPlaced(*cells[3], {-150, 100, 100, 100});
}

TEST_F(LayoutFixture, SizeFitterFollowsTheContentAndCanBeSwitchedOff)
{
    VerticalLayoutGroup& layout = group->GetSceneObject().AddComponent<VerticalLayoutGroup>();
    layout.SetChildForceExpandHeight(false);
    // Top and bottom padding of 10 each turn one 100-high child into a preferred height of 120.
    layout.SetPadding({0, 0, 10, 10});
    ContentSizeFitter& fitter = group->GetSceneObject().AddComponent<ContentSizeFitter>();
    fitter.SetVerticalFit(FitMode::PreferredSize);
    AddChild("A", {0, 0}, -1, 100);
    Frames();
    EXPECT_NEAR(group->GetHeight(), 120, Eps);

    // While the fitter is off, the second child raises the preferred height to 220 but the group
    // must stay at 120.
    fitter.SetEnabled(false);
    AddChild("B", {0, 0}, -1, 100);
    Frames();
    EXPECT_NEAR(group->GetHeight(), 120, Eps);

    // Enabling has to trigger a layout by itself, since nothing else changes before the next
    // frame: 10 + 100 + 100 + 10 = 220.
    fitter.SetEnabled(true);
    Frames();
    EXPECT_NEAR(group->GetHeight(), 220, Eps);
}

TEST_F(LayoutFixture, TextReportsItsSizeToAFitterAndANewTextIsLaidOutAtOnce)
{
    RectTransform& label = MakeRect(*canvas, "Label", {0, 0}, {0, 0});
    Text& text = label.GetSceneObject().AddComponent<Text>();
    text.SetFontSize(20);
    // Without wrapping the preferred width is that of the whole line, so it does not depend on the
    // label's starting width of zero.
    text.SetWrapping(false);
    text.SetText("Hello");
    ContentSizeFitter& fitter = label.GetSceneObject().AddComponent<ContentSizeFitter>();
    fitter.SetHorizontalFit(FitMode::PreferredSize);
    fitter.SetVerticalFit(FitMode::PreferredSize);
    Frames();
    // Five code points of half an em at 20, one line of one em.
    EXPECT_NEAR(label.GetWidth(), 50, Eps);
    EXPECT_NEAR(label.GetHeight(), 20, Eps);

    // Eleven code points, the space included, at 10 units each give 110. No frame runs in between,
    // so the rebuild itself must pick up the new text.
    text.SetText("Hello world");
    LayoutRebuilder::ForceRebuildLayoutImmediate(label);
    EXPECT_NEAR(label.GetWidth(), 110, Eps);
}

TEST_F(LayoutFixture, ImmediateRebuildLaysOutNestedGroupsChildrenFirst)
{
    VerticalLayoutGroup& outer = group->GetSceneObject().AddComponent<VerticalLayoutGroup>();
    outer.SetChildForceExpandHeight(false);
    outer.SetChildControlHeight(true);
    RectTransform& row = AddChild("Row", {0, 0});
    HorizontalLayoutGroup& inner = row.GetSceneObject().AddComponent<HorizontalLayoutGroup>();
    // The last two numbers are top and bottom, so the row wants 5 + 70 + 5 = 80.
    inner.SetPadding({0, 0, 5, 5});
    inner.SetChildForceExpandHeight(false);  // else the cell's flexibility would make the row flexible too
    RectTransform& cell = MakeRect(row.GetSceneObject(), "Cell", {0, 0}, {0, 0});
    // Only the height is stated here; the row has no layout element of its own and must get its
    // height through this cell.
    cell.GetSceneObject().AddComponent<LayoutElement>().SetPreferredHeight(70);

    // No frame has run yet, so this single call has to measure from the cell upwards and then
    // assign sizes from the group downwards.
    LayoutRebuilder::ForceRebuildLayoutImmediate(*group);

    // The outer group saw the row's preferred height, summed from its own child before the outer pass.
    EXPECT_NEAR(row.GetHeight(), 80, Eps);
    ExpectPlaced(row, {-150, 200, 300, 80});
    // The row's 80 less its padding of 10 goes back to the cell.
    EXPECT_NEAR(cell.GetHeight(), 70, Eps);
}

}  // namespace
}  // namespace Platform::UI
