/*
 * Checks a sheet that follows a vertical drag and, on release, either reports a swipe down or
 * springs back. The fixture stands in for the event system: it calls the begin, drag and end
 * handlers itself with hand-made pointer data and reads the sheet's anchored position afterwards.
 * Heights above the start are positive, those below it negative. Pointer and sheet are tracked
 * separately, because the sheet does not always move as far as the finger.
 */
#include "src/screens/components/DragYAxis.h"

#include "tests/screens/components/WidgetFixture.h"

#include "platform/ui/PointerEventData.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace UI::Components
{
namespace
{

struct DragYAxisFixture : Testing::WidgetFixture
{
    DragYAxis* sheet = nullptr;
    Platform::UI::RectTransform* rect = nullptr;
    int swipes = 0;
    Platform::Vector2 pointer{540.0f, 1000.0f};

    void SetUp() override
    {
        WidgetFixture::SetUp();
        Platform::SceneObject& object = MakeInactive("Sheet", {1080.0f, 900.0f});
        rect = &Platform::UI::RectTransform::Ensure(object);
        rect->SetAnchoredPosition({12.0f, 0.0f});
        sheet = &object.AddComponent<DragYAxis>();
        sheet->OnSwipeDown.AddListener([this] { ++swipes; });
        object.SetActive(true);
    }
    Platform::UI::PointerEventData At(Platform::Vector2 delta = {}) const
    {
        Platform::UI::PointerEventData data;
        data.Position = pointer;
        data.Delta = delta;
        data.PressPosition = {540.0f, 1000.0f};
        data.IsDragging = true;
        return data;
    }
    void Move(float step)
    {
        // The pointer moves before the event is built, so Position already includes the step that
        // Delta reports.
        pointer.y += step;
        sheet->OnDrag(At({0.0f, step}));
    }
    /// Begins at the press point, then moves the pointer by each step in turn.
    void Drag(std::initializer_list<float> steps)
    {
        sheet->OnBeginDrag(At());
        for (const float step : steps)
            Move(step);
    }
    float Height() const { return rect->GetAnchoredPosition().y; }
};

TEST_F(DragYAxisFixture, ReleasedFarEnoughBelowTheStartItCountsAsASwipe)
{
    struct Case
    {
        float Down;
        bool Swiped;
        float RestsAt;
    };
    // The distance has to exceed 60: at 60 the sheet returns to 0, at 61 it reports one swipe and
    // stays at -61.
    const Case cases[] = {{60.0f, false, 0.0f}, {61.0f, true, -61.0f}, {20.0f, false, 0.0f}};
    for (const Case& c : cases)
    {
        swipes = 0;
        // A swiped case leaves the sheet down, so pointer and sheet are both put back before the
        // next drag.
        pointer = {540.0f, 1000.0f};
        rect->SetAnchoredPosition({12.0f, 0.0f});
        Drag({-c.Down * 0.5f, -c.Down * 0.5f});
        EXPECT_FLOAT_EQ(Height(), -c.Down) << c.Down;
        sheet->OnEndDrag(At());
        EXPECT_EQ(swipes, c.Swiped ? 1 : 0) << c.Down;
        EXPECT_FLOAT_EQ(Height(), c.RestsAt) << c.Down;
        EXPECT_FLOAT_EQ(rect->GetAnchoredPosition().x, 12.0f) << "x never moves";
    }
}

TEST_F(DragYAxisFixture, PulledUpPastTheLimitItResistsMoreTheFurtherItGoes)
{
    Drag({20.0f});
    EXPECT_FLOAT_EQ(Height(), 20.0f) << "within the limit the sheet follows the finger";
    // The step is divided by the height before the move: 20 / 20 adds 1, then 21 / 21 adds 1
    // again.
    Move(20.0f);
    EXPECT_FLOAT_EQ(Height(), 21.0f) << "20 units up already: a twentieth of the move";
    Move(21.0f);
    EXPECT_FLOAT_EQ(Height(), 22.0f);
    sheet->OnEndDrag(At());
    EXPECT_FLOAT_EQ(Height(), 0.0f) << "springs back";
}

TEST_F(DragYAxisFixture, AboveItsStartThePointerCannotPushTheSheetDown)
{
    // The pointer goes to 1020, then 1010, against a start of 1000; the downward step is dropped
    // because it ends above the start. The next one ends at 980 and counts in full, 20 - 30 = -10,
    // so the dropped 10 units are not made up.
    Drag({20.0f, -10.0f});
    EXPECT_FLOAT_EQ(Height(), 20.0f);
    // Below the pointer's start height every move counts again.
    Move(-30.0f);
    EXPECT_FLOAT_EQ(Height(), -10.0f);
}

TEST_F(DragYAxisFixture, AnInfiniteStepIsIgnored)
{
    sheet->swipeYMax = -10.0f;  // resisting from the first unit: a step divided by a distance of 0
    // 5 / 0 is infinity in floating point, and once added to the position no later finite step
    // could bring the sheet back.
    Drag({5.0f});
    EXPECT_FLOAT_EQ(Height(), 0.0f);
}

}  // namespace
}  // namespace UI::Components
