/*
 * Checks how a slider turns its value into the look of its fill. With a plain rect it moves the
 * fill's anchors inside the bar, along the axis and from the side its direction names; with a
 * filled image it stretches the rect over the bar and sets the fill amount instead. Both tests
 * build the bar first and make the fill its child, because the anchors are fractions of the
 * parent.
 */
#include "platform/ui/Slider.h"

#include "tests/platform/ui/UiFixture.h"

namespace Platform::UI
{
namespace
{
// Adds nothing to the base and only gives these tests their own suite name.
struct SliderFixture : Testing::UiFixture
{
};

struct SliderCase
{
    const char* Name;
    SliderDirection Direction;
    float Min;
    float Max;
    float Value;
    float ExpectedValue;
    Vector2 FillAnchorMin;
    Vector2 FillAnchorMax;
};

TEST_F(SliderFixture, ASliderStretchesItsFillToTheValue)
{
    const SliderCase cases[] = {
        {"left to right", SliderDirection::LeftToRight, 0, 1, 0.25f, 0.25f, {0, 0}, {0.25f, 1}},
        {"own range", SliderDirection::LeftToRight, 10, 20, 15, 15, {0, 0}, {0.5f, 1}},
        {"clamped", SliderDirection::LeftToRight, 0, 1, 3, 1, {0, 0}, {1, 1}},
        {"NaN is the minimum", SliderDirection::LeftToRight, 0, 1, NAN, 0, {0, 0}, {0, 1}},
        {"right to left", SliderDirection::RightToLeft, 0, 1, 0.25f, 0.25f, {0.75f, 0}, {1, 1}},
        {"bottom to top", SliderDirection::BottomToTop, 0, 1, 0.5f, 0.5f, {0, 0}, {1, 0.5f}},
    };
    SceneObject& canvas = MakeCanvas();
    RectTransform& bar = MakeRect(canvas, "Bar", {0, 0}, {300, 20});
    Slider& slider = bar.GetSceneObject().AddComponent<Slider>();
    RectTransform& fill = MakeRect(bar.GetSceneObject(), "Fill", {0, 0}, {0, 0});
    slider.SetFillRect(&fill);
    for (const SliderCase& c : cases)
    {
        SCOPED_TRACE(c.Name);
        // One slider serves all the cases, so each sets everything again. The value goes last,
        // once both limits are in place, because it is clamped to them. For 15 in 10..20 the share
        // is (15 - 10) / (20 - 10) = 0.5, which becomes the upper x anchor; from right to left,
        // 0.25 moves the lower x anchor to 0.75.
        slider.SetDirection(c.Direction);
        slider.SetMinValue(c.Min);
        slider.SetMaxValue(c.Max);
        slider.SetValue(c.Value);
        EXPECT_FLOAT_EQ(slider.GetValue(), c.ExpectedValue);
        EXPECT_EQ(fill.GetAnchorMin(), c.FillAnchorMin);
        EXPECT_EQ(fill.GetAnchorMax(), c.FillAnchorMax);
    }
}

TEST_F(SliderFixture, ASliderWithAFilledImageSetsTheFillAmountInstead)
{
    SceneObject& canvas = MakeCanvas();
    RectTransform& bar = MakeRect(canvas, "Bar", {0, 0}, {300, 20});
    Slider& slider = bar.GetSceneObject().AddComponent<Slider>();
    Image& fill = MakeImage(bar.GetSceneObject(), "Fill", {0, 0}, {0, 0});
    // The image is already of the filled type when the slider receives it.
    fill.SetType(ImageType::Filled);
    slider.SetFillRect(&fill.GetRectTransform());

    slider.SetValue(0.4f);

    EXPECT_FLOAT_EQ(fill.GetFillAmount(), 0.4f);
    // The anchor reaches the far corner and not 0.4, otherwise the share would be applied twice.
    EXPECT_EQ(fill.GetRectTransform().GetAnchorMax(), Vector2::One());
}

}  // namespace
}  // namespace Platform::UI
