/*
 * Compares the easing functions with a table of reference values at a quarter, half and three
 * quarters of the way, and checks that they start at 0 and end at 1. Separate tests cover input
 * outside the unit range, NaN and the default ease.
 */
#include "platform/tween/Easing.h"

#include <gtest/gtest.h>

#include <limits>

namespace Platform
{
namespace
{

// One table row: an ease, its name for failure messages and its expected values at 0.25, 0.5 and
// 0.75. Back eases may leave the unit range: InBack at 0.5 is 2.70158 * 0.125 - 1.70158 * 0.25 =
// -0.0876975.
struct EaseCase
{
    Ease ease;
    const char* name;
    float quarter;
    float half;
    float threeQuarters;
};

// Reference values worked out by hand from the textbook formulas (back eases with overshoot 1.70158).
constexpr EaseCase EaseCases[] = {
    {Ease::Linear, "Linear", 0.25f, 0.5f, 0.75f},
    {Ease::InSine, "InSine", 0.0761205f, 0.2928932f, 0.6173166f},
    {Ease::OutSine, "OutSine", 0.3826834f, 0.7071068f, 0.9238795f},
    {Ease::InOutSine, "InOutSine", 0.1464466f, 0.5f, 0.8535534f},
    {Ease::InQuad, "InQuad", 0.0625f, 0.25f, 0.5625f},
    {Ease::OutQuad, "OutQuad", 0.4375f, 0.75f, 0.9375f},
    {Ease::InOutQuad, "InOutQuad", 0.125f, 0.5f, 0.875f},
    {Ease::OutCubic, "OutCubic", 0.578125f, 0.875f, 0.984375f},
    {Ease::InOutCubic, "InOutCubic", 0.0625f, 0.5f, 0.9375f},
    {Ease::InQuart, "InQuart", 0.00390625f, 0.0625f, 0.31640625f},
    {Ease::InExpo, "InExpo", 0.0055243f, 0.03125f, 0.1767767f},
    {Ease::OutExpo, "OutExpo", 0.8232233f, 0.96875f, 0.9944757f},
    {Ease::InBack, "InBack", -0.0641366f, -0.0876975f, 0.1825903f},
    {Ease::OutBack, "OutBack", 0.8174097f, 1.0876975f, 1.0641366f},
    {Ease::InOutBack, "InOutBack", -0.0996818f, 0.5f, 1.0996818f},
};

TEST(Easing, EveryEaseMatchesItsCurveAtKeyPointsAndEndsAtZeroAndOne)
{
    for (const EaseCase& c : EaseCases)
    {
        SCOPED_TRACE(c.name);
        // The bare InExpo formula, 2 to the power of 10t - 10, gives about 0.001 at zero, so this
        // tolerance demands an exact start.
        EXPECT_NEAR(Easing::Evaluate(c.ease, 0.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(Easing::Evaluate(c.ease, 0.25f), c.quarter, 1e-5f);
        EXPECT_NEAR(Easing::Evaluate(c.ease, 0.5f), c.half, 1e-5f);
        EXPECT_NEAR(Easing::Evaluate(c.ease, 0.75f), c.threeQuarters, 1e-5f);
        EXPECT_NEAR(Easing::Evaluate(c.ease, 1.0f), 1.0f, 1e-6f);
    }
}

TEST(Easing, TimeOutsideTheUnitRangeIsClampedAndNanStartsAtZero)
{
    EXPECT_EQ(Easing::Evaluate(Ease::OutBack, -1.0f), 0.0f);
    // Without clamping, the OutBack formula would give about 5.4 here.
    EXPECT_NEAR(Easing::Evaluate(Ease::OutBack, 2.0f), 1.0f, 1e-6f);
    EXPECT_EQ(Easing::Evaluate(Ease::InQuad, std::numeric_limits<float>::quiet_NaN()), 0.0f);
}

TEST(Easing, TheDefaultIsOutQuad)
{
    EXPECT_EQ(Easing::Default, Ease::OutQuad);
}

}  // namespace
}  // namespace Platform
