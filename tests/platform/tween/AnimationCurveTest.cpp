/*
 * Evaluates curves built from time and value keys, with linear and smooth interpolation, at points
 * between, on and beyond the keys. It also covers how the key list is kept: sorted by time, one
 * key per time and limited in size.
 */
#include "platform/tween/AnimationCurve.h"

#include "platform/core/Log.h"

#include <gtest/gtest.h>

namespace Platform
{
namespace
{

TEST(AnimationCurve, LinearInterpolatesBetweenKeysAndClampsOutsideThem)
{
    const AnimationCurve curve({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.5f}}, CurveInterpolation::Linear);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 0.5f);
    // Halfway between the keys (0.5, 1.0) and (1.0, 0.5), hence 0.75.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.75f), 0.75f);
    EXPECT_FLOAT_EQ(curve.Evaluate(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(2.0f), 0.5f);
}

TEST(AnimationCurve, SmoothPassesThroughItsKeysWithFlatEnds)
{
    const AnimationCurve curve({{0.0f, 0.0f}, {1.0f, 1.0f}});
    // Smoothstep is 3t² - 2t³, which gives 0.5 here and 0.1875 - 0.03125 = 0.15625 at a quarter.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.5f);
    // Flat ends: a two-key curve is smoothstep.
    EXPECT_NEAR(curve.Evaluate(0.25f), 0.15625f, 1e-6f);
    EXPECT_NEAR(curve.Evaluate(0.75f), 0.84375f, 1e-6f);

    const AnimationCurve hill({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}});
    EXPECT_FLOAT_EQ(hill.Evaluate(0.5f), 1.0f);
    // A straight line would give exactly 0.8 here; the curve lies above it because it flattens
    // towards the peak.
    EXPECT_GT(hill.Evaluate(0.4f), 0.8f);
}

TEST(AnimationCurve, KeysAreSortedAndAKeyAtAnExistingTimeReplacesIt)
{
    AnimationCurve curve({}, CurveInterpolation::Linear);
    curve.AddKey(1.0f, 1.0f);
    curve.AddKey(0.0f, 0.0f);
    curve.AddKey(1.0f, 2.0f);
    ASSERT_EQ(curve.KeyCount(), 2u);
    EXPECT_FLOAT_EQ(curve.Key(0).Time, 0.0f);
    // The replaced key now ends at 2, so the midpoint is 1; the old key would give 0.5.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 1.0f);
}

TEST(AnimationCurve, AnEmptyCurveIsTheIdentity)
{
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.3f), 0.3f);
}

TEST(AnimationCurve, AKeyPastTheLimitIsDroppedWithAWarning)
{
    LogCapture log;
    AnimationCurve curve;
    for (int i = 0; i < static_cast<int>(AnimationCurve::MaxKeys); ++i)
        EXPECT_TRUE(curve.AddKey(static_cast<float>(i), 0.0f));
    EXPECT_FALSE(curve.AddKey(100.0f, 1.0f));
    EXPECT_EQ(curve.KeyCount(), AnimationCurve::MaxKeys);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "AnimationCurve holds at most 8 keys; a further key is dropped"));
}

}  // namespace
}  // namespace Platform
