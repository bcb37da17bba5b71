/*
 * Checks the health bar by changing the cannon model's health or setting the bar directly, letting
 * time pass, and reading back its number, fill width, opacity and floating damage numbers. The bar
 * animates, so most checks depend on how long the rig ran after the change: values in
 * mid-animation differ from the settled ones. Where cases are looped over a change of health, each
 * gets a new rig, so no animation is left over from the case before.
 */
#include "tests/playfield/cannon/CannonViewsRig.h"

#include "src/playfield/cannon/CannonInputController.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace Game::Cannon::Testing
{
namespace
{

// Returns the first active damage number in list order, or null when none is shown. With several
// active at once this need not be the newest, so callers use it after a single hit.
const Platform::UI::Text* ShownDamageNumber(const CannonHealthView& bar)
{
    for (const Platform::UI::Text* number : bar.damageTexts)
        if (number->GetSceneObject().IsActiveSelf())
            return number;
    return nullptr;
}

TEST(CannonHealthView, ABuiltMainCannonShowsAFullBarAndIsHiddenUntilAChange)
{
    CannonViewsRig cannon(8.0f);
    const CannonHealthView& bar = cannon.Health();
    EXPECT_EQ(bar.NumberText(), "8");
    // Without this check the next comparison would also pass if both widths were zero.
    EXPECT_GT(bar.InitialFillWidth(), 0.0f);
    EXPECT_FLOAT_EQ(bar.FillWidth(), bar.InitialFillWidth());
    cannon.RunSeconds(1.0);
    EXPECT_EQ(bar.Alpha(), 0.0f);
}

TEST(CannonHealthView, TheLossShownIsAWholeNumberOfAtLeastOne)
{
    struct Case
    {
        float NewHealth;
        const char* Shown;
    };
    // The loss is cut to a whole number and then raised to at least 1: 10 to 9.5 loses 0.5 and
    // shows 1, while 10 to 6.3 loses 3.7 and shows 3.
    for (const Case& c : {Case{9.5f, "-1"}, Case{6.3f, "-3"}, Case{7.0f, "-3"}, Case{0.0f, "-10"}})
    {
        SCOPED_TRACE(c.Shown);
        CannonViewsRig cannon(10.0f);
        cannon.Model().SetHealth(c.NewHealth);
        const Platform::UI::Text* number = ShownDamageNumber(cannon.Health());
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->GetText(), c.Shown);
    }
}

TEST(CannonHealthView, TheNumberCountsAlongWithTheFill)
{
    struct Case
    {
        float NewHealth;
        const char* End;
        bool MayShowZero;
    };
    // 1 of 10 left must never read 0 on the way down; nothing left ends at 0.
    for (const Case& c : {Case{1.0f, "1", false}, Case{0.0f, "0", true}, Case{5.0f, "5", false}})
    {
        SCOPED_TRACE(c.End);
        CannonViewsRig cannon(10.0f);
        cannon.Model().SetHealth(c.NewHealth);
        // Collects each distinct text over 60 frames, so a value that shows for a single frame is
        // caught too.
        std::set<std::string> seen;
        for (int frame = 0; frame < 60; ++frame)
        {
            cannon.Frames();
            seen.insert(cannon.Health().NumberText());
        }
        EXPECT_EQ(cannon.Health().NumberText(), c.End);
        EXPECT_EQ(seen.count("0") > 0, c.MayShowZero);
        // A jump would leave at most two texts, the old number and the new one.
        EXPECT_GT(seen.size(), 2u) << "counted down, not jumped";
        // The fill settles in proportion to health: 1 of 10 left gives a tenth of the initial
        // width.
        EXPECT_NEAR(cannon.Health().FillWidth(), cannon.Health().InitialFillWidth() * c.NewHealth / 10.0f, 0.01f);
    }
}

TEST(CannonHealthView, AChangeFadesTheBarInAndOutAgainUnlessAutoHideIsOff)
{
    for (const bool autoHide : {true, false})
    {
        SCOPED_TRACE(autoHide);
        CannonViewsRig cannon(10.0f);
        cannon.Main().SetHealthAutoHide(autoHide);
        cannon.Model().SetHealth(7.0f);
        cannon.RunSeconds(0.25);
        EXPECT_FLOAT_EQ(cannon.Health().Alpha(), 1.0f);
        cannon.RunSeconds(1.3);  // 1.55 s: the change is still being shown
        EXPECT_FLOAT_EQ(cannon.Health().Alpha(), 1.0f);
        cannon.RunSeconds(0.4);  // 1.95 s: 1.65 s of change and a 0.2 s fade
        // At the same moment the bar is either gone or still fully shown, so auto-hide alone makes
        // the difference.
        EXPECT_FLOAT_EQ(cannon.Health().Alpha(), autoHide ? 0.0f : 1.0f);
    }
}

TEST(CannonHealthView, AFullHealthOfZeroShowsNothingLeft)
{
    CannonViewsRig cannon(10.0f);
    CannonHealthView& bar = cannon.Health();
    struct Case
    {
        float Progress;
        float Full;
    };
    // Dividing by a full health of 0 has no usable result, so the progress is ignored, even when
    // it is 1 or not a number. A negative full health counts as nothing left too.
    for (const Case& c : {Case{1.0f, 0.0f}, Case{std::numeric_limits<float>::quiet_NaN(), 0.0f}, Case{0.5f, -3.0f}})
    {
        SCOPED_TRACE(c.Progress);
        // Fills the bar first, so that the zeros checked next must come from the second call and
        // not from an earlier state.
        bar.SetProgressWithoutAnimation(1.0f, 8.0f);
        bar.SetProgressWithoutAnimation(c.Progress, c.Full);
        EXPECT_EQ(bar.NumberText(), "0");
        EXPECT_FLOAT_EQ(bar.FillWidth(), 0.0f);
        // The same start again for the animated path, which gets a second to settle and a small
        // tolerance on the width.
        bar.SetProgressWithoutAnimation(1.0f, 8.0f);
        bar.SetProgress(c.Progress, c.Full);
        cannon.RunSeconds(1.0);
        EXPECT_EQ(bar.NumberText(), "0");
        EXPECT_NEAR(bar.FillWidth(), 0.0f, 1e-4f);
    }
    // A satellite's bar: full health 0, no camera, never shown.
    CannonController* satellite = cannon.rig.manager->AddSatelliteCannon(false);
    ASSERT_NE(satellite, nullptr);
    EXPECT_EQ(satellite->healthView->NumberText(), "0");
    EXPECT_EQ(satellite->healthView->Alpha(), 0.0f);
}

TEST(CannonHealthView, ADamageFlashesTheBarAndFloatsTheLossUpFromTheCannon)
{
    CannonViewsRig cannon(10.0f);
    CannonHealthView& bar = cannon.Health();
    // Moves the cannon off the centre, so a damage number that started at the origin would be
    // noticed.
    cannon.Main().GetTransform().SetPosition({1.5f, 0.0f, 0.0f});
    // Taken before the hit, to compare with both the flushed colour and the colour after the
    // flash.
    const Platform::Color rest = bar.healthBarFill->GetColor();
    cannon.Model().SetHealth(8.0f);
    const Platform::UI::Text* number = ShownDamageNumber(bar);
    ASSERT_NE(number, nullptr);
    const float startY = number->GetTransform().GetPosition().y;
    EXPECT_NEAR(number->GetTransform().GetPosition().x, 1.5f, 1e-4f);
    EXPECT_NEAR(startY, 0.0f, 1e-4f);
    // Still in mid-effect: the number has risen by more than one unit, and tint and scale are both
    // away from rest.
    cannon.RunSeconds(0.6);
    EXPECT_GT(number->GetTransform().GetPosition().y, startY + 1.0f);
    EXPECT_NE(bar.healthBarFill->GetColor(), rest) << "the fill flushes red";
    EXPECT_NE(bar.healthBarTransform->GetTransform().GetLocalScale().x, 1.0f) << "the bar pulses";
    // After 2.6 s in all, the number must be inactive again and the bar back at its exact resting
    // colour and scale.
    cannon.RunSeconds(2.0);
    EXPECT_EQ(ShownDamageNumber(bar), nullptr);
    EXPECT_EQ(bar.healthBarFill->GetColor(), rest);
    EXPECT_FLOAT_EQ(bar.healthBarTransform->GetTransform().GetLocalScale().x, 1.0f);
}

TEST(CannonHealthView, RapidHitsTakeTheDamageNumbersInTurn)
{
    CannonViewsRig cannon(20.0f);
    const auto& numbers = cannon.Health().damageTexts;
    ASSERT_GE(numbers.size(), 2u);
    // One hit more than there are numbers, so the last one has to reuse a number that is still in
    // use. Starting at 20 health keeps the cannon above zero with up to 18 numbers.
    for (int hit = 0; hit < static_cast<int>(numbers.size()) + 1; ++hit)
    {
        cannon.Model().SetHealth(cannon.Model().Health() - 1.0f);
        // Three frames are far shorter than a number's time on screen, so the earlier ones are
        // still showing when the next hit lands.
        cannon.Frames(3);
    }
    for (const Platform::UI::Text* number : numbers)
        EXPECT_TRUE(number->GetSceneObject().IsActiveSelf());
}

TEST(CannonHealthView, TheFingerHidesTheBarAndLiftingItShowsIt)
{
    for (const bool healthOn : {true, false})
    {
        SCOPED_TRACE(healthOn);
        // A full health of 0 stands for health being off; then lifting the finger must not bring
        // the bar up either.
        CannonViewsRig cannon(healthOn ? 10.0f : 0.0f);
        cannon.Main().EnableUserControl();
        cannon.rig.Press(540.0f);
        // Longer than the 0.2 s fade, so the opacity has reached its end value.
        cannon.RunSeconds(0.3);
        EXPECT_EQ(cannon.Health().Alpha(), 0.0f);
        cannon.rig.Release();
        cannon.RunSeconds(0.3);
        EXPECT_FLOAT_EQ(cannon.Health().Alpha(), healthOn ? 1.0f : 0.0f);
        cannon.rig.Press(540.0f);
        cannon.RunSeconds(0.3);
        EXPECT_EQ(cannon.Health().Alpha(), 0.0f);
    }
}

}  // namespace
}  // namespace Game::Cannon::Testing
