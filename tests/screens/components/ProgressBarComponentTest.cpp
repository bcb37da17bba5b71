/*
 * Covers the colour ramp as a pure function, then a live bar whose progress is the fill amount of
 * an image and also drives a tint and a pivot's scale. The fixture wires the image, the pivot and
 * both lerp settings before activating the bar. Timed tests run animations on the game clock,
 * sampling progress part-way and at the end. Starting another animation or stopping must leave no
 * earlier one writing to the bar.
 */
#include "src/screens/components/ProgressBarComponent.h"

#include "tests/screens/components/WidgetFixture.h"

#include "platform/core/Transform.h"
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

namespace UI::Components
{
namespace
{

using Platform::Color;

constexpr Color Red{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Color Yellow{1.0f, 1.0f, 0.0f, 0.5f};
constexpr Color Green{0.0f, 1.0f, 0.0f, 0.0f};

// Compares channel by channel with a small tolerance, since interpolated colours carry rounding
// error; the label tells which table row failed.
void ExpectColor(Color actual, Color expected, const char* what)
{
    EXPECT_NEAR(actual.r, expected.r, 1e-5f) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-5f) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-5f) << what;
    EXPECT_NEAR(actual.a, expected.a, 1e-5f) << what;
}

TEST(ProgressBarComponent, ColoursRunEmptyToSemiToFull)
{
    struct Case
    {
        const char* What;
        float Semi;
        float Progress;
        Color Expected;
    };
    // Below the middle, the blend factor is progress / Semi; above it, (progress - Semi) / (1 -
    // Semi). With Semi 0.5, progress 0.25 is half way from Red to Yellow, so green is 0.5 and
    // alpha (1 + 0.5) / 2 = 0.75. A middle at 0 or 1 leaves one range with no width, and the end
    // rows pin the result there to Yellow.
    const Case cases[] = {
        {"empty", 0.5f, 0.0f, Red},
        {"half way to the middle", 0.5f, 0.25f, {1.0f, 0.5f, 0.0f, 0.75f}},
        {"the middle", 0.5f, 0.5f, Yellow},
        {"half way to full", 0.5f, 0.75f, {0.5f, 1.0f, 0.0f, 0.25f}},
        {"full", 0.5f, 1.0f, Green},
        {"beyond full, clamped", 0.5f, 1.5f, Green},
        {"middle at 0: only the upper range", 0.0f, 0.5f, {0.5f, 1.0f, 0.0f, 0.25f}},
        {"middle at 0, empty", 0.0f, 0.0f, Yellow},
        {"middle at 1: only the lower range", 1.0f, 0.5f, {1.0f, 0.5f, 0.0f, 0.75f}},
        {"middle at 1, full", 1.0f, 1.0f, Yellow},
    };
    for (const Case& c : cases)
    {
        const ProgressBarComponent::ColorLerpSettings settings{
            .Enabled = true, .EmptyColor = Red, .FullColor = Green, .SemiColor = Yellow, .SemiValue = c.Semi};
        ExpectColor(ProgressBarComponent::LerpColor(settings, c.Progress), c.Expected, c.What);
    }
}

struct ProgressBarFixture : Testing::WidgetFixture
{
    ProgressBarComponent* bar = nullptr;
    Platform::UI::Image* fill = nullptr;
    Platform::SceneObject* pivot = nullptr;

    void SetUp() override
    {
        WidgetFixture::SetUp();
        Platform::SceneObject& object = MakeInactive("Bar", {600.0f, 40.0f});
        fill = &object.CreateChild("Fill").AddComponent<Platform::UI::Image>();
        fill->SetType(Platform::UI::ImageType::Filled);
        pivot = &object.CreateChild("Pivot");
        bar = &object.AddComponent<ProgressBarComponent>();
        bar->fillImage = fill;
        // SemiValue is left at its default here; the tests rely on progress 0.5 landing exactly on
        // Yellow.
        bar->colorLerp = {.Enabled = true, .EmptyColor = Red, .FullColor = Green, .SemiColor = Yellow};
        bar->scaleLerp = {.Enabled = true, .Pivot = &Platform::UI::RectTransform::Ensure(*pivot),
                          .EmptyScale = {1.0f, 1.0f, 1.0f}, .FullScale = {2.0f, 3.0f, 1.0f}};
        object.SetActive(true);
    }
};

TEST_F(ProgressBarFixture, ProgressIsTheFillAndDrivesColourAndScale)
{
    EXPECT_EQ(bar->Rect(), Platform::UI::RectTransform::Of(bar->GetSceneObject()));
    bar->SetProgress(0.5f);
    EXPECT_FLOAT_EQ(bar->Progress(), 0.5f);
    EXPECT_FLOAT_EQ(fill->GetFillAmount(), 0.5f);
    ExpectColor(fill->GetColor(), Yellow, "middle");
    // Half way from (1, 1, 1) to (2, 3, 1), each axis on its own: x 1.5, y 2, z 1.
    EXPECT_EQ(pivot->GetTransform().GetLocalScale(), (Platform::Vector3{1.5f, 2.0f, 1.0f}));

    bar->SetProgress(-1.0f);
    EXPECT_FLOAT_EQ(bar->Progress(), 0.0f);
    EXPECT_EQ(pivot->GetTransform().GetLocalScale(), (Platform::Vector3{1.0f, 1.0f, 1.0f}));

    // A lerp that is switched off writes nothing rather than resetting. Red is set by hand because
    // full progress would otherwise give Green, and the scale stays where progress 0 left it.
    bar->colorLerp.Enabled = false;
    bar->scaleLerp.Enabled = false;
    fill->SetColor(Red);
    bar->SetProgress(1.0f);
    ExpectColor(fill->GetColor(), Red, "switched off");
    EXPECT_EQ(pivot->GetTransform().GetLocalScale(), (Platform::Vector3{1.0f, 1.0f, 1.0f}));
}

TEST_F(ProgressBarFixture, AnimatesOnGameTimeWithAnInQuadEase)
{
    bar->SetProgress(0.2f);
    bar->SetAnimatedProgress(1.0f, 1.0f);
    Frames();  // the tween starts and reads 0.2
    Seconds(0.5);
    // Half of the one-second tween eases to 0.5 * 0.5 = 0.25 of the way, so 0.2 + 0.8 * 0.25 =
    // 0.4. The wide tolerance allows for whole frames.
    EXPECT_NEAR(bar->Progress(), 0.2f + 0.8f * 0.25f, 0.03f);

    SetTimeScale(0.0f);
    const float held = bar->Progress();
    Seconds(1.0);
    EXPECT_FLOAT_EQ(bar->Progress(), held);
    SetTimeScale(1.0f);
    // With the half second already played, this passes the tween's one-second length, so progress
    // is exactly 1 and the animation has ended.
    Seconds(0.6);
    EXPECT_FLOAT_EQ(bar->Progress(), 1.0f);
    EXPECT_FALSE(bar->IsAnimating());
}

TEST_F(ProgressBarFixture, ANewAnimationOrAStopEndsTheRunningOne)
{
    bar->SetProgress(0.0f);
    bar->SetAnimatedProgress(1.0f, 1.0f);
    Seconds(0.5);
    // The second run ends within the 0.3 s waited. Had the first survived, it would be at 0.8 s
    // and near 0.64, not 0.
    bar->SetAnimatedProgress(0.0f, 0.2f);
    Seconds(0.3);
    EXPECT_FLOAT_EQ(bar->Progress(), 0.0f) << "the first animation no longer pulls upwards";

    bar->SetAnimatedProgress(1.0f, 1.0f);
    Seconds(0.3);
    bar->StopAnimatedProgress();
    const float stopped = bar->Progress();
    Seconds(1.0);
    EXPECT_FLOAT_EQ(bar->Progress(), stopped);
}

}  // namespace
}  // namespace UI::Components
