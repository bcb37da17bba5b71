/*
 * Checks that Random repeats its draws for a given seed, keeps them within the requested range and
 * spreads them evenly. The generators use fixed seeds, so the statistical tests give the same
 * result on each run. The last test covers the shared default source, whose state outlives a
 * single test.
 */
#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <vector>

namespace Platform
{

TEST(Random, SameSeedSameDrawsAndSeedsDiffer)
{
    Random a(12345);
    Random b(12345);
    Random c(12346);
    int differences = 0;
    for (int i = 0; i < 100; ++i)
    {
        const std::uint64_t bits = a.NextBits();
        EXPECT_EQ(bits, b.NextBits());
        differences += bits != c.NextBits() ? 1 : 0;
    }
    // Neighbouring seeds must differ at each of the 100 draws, not just at the start.
    EXPECT_EQ(differences, 100);

    // Reseeding after 100 draws must match a new generator, so no earlier state may remain.
    a.Reseed(7);
    Random fresh(7);
    EXPECT_EQ(a.NextBits(), fresh.NextBits());
}

TEST(Random, DrawsArePinnedAcrossBuilds)
{
    // Saved runs and determinism hashes depend on these: a change here changes every seeded run.
    Random random(1);
    std::vector<int> draws;
    for (int i = 0; i < 8; ++i)
        draws.push_back(random.IntBetween(0, 1000));
    const std::vector<int> expected = {557, 522, 900, 383, 371, 162, 286, 429};
    EXPECT_EQ(draws, expected);
}

TEST(Random, IntegersStayInTheHalfOpenRange)
{
    Random random(3);
    struct Case
    {
        int Min, Max;
    };
    // From INT_MIN to INT_MAX the width is 2^32 - 1, too large for an int, so it has to be
    // computed in a wider or unsigned type.
    const Case cases[] = {{0, 1}, {-5, 5}, {0, 3}, {INT_MIN, INT_MAX}, {INT_MAX - 2, INT_MAX}};
    for (const Case& c : cases)
    {
        for (int i = 0; i < 2000; ++i)
        {
            const int v = random.IntBetween(c.Min, c.Max);
            ASSERT_GE(v, c.Min);
            ASSERT_LT(v, c.Max);
        }
    }
    // An empty or reversed range returns its first argument.
    EXPECT_EQ(random.IntBetween(4, 4), 4);
    EXPECT_EQ(random.IntBetween(4, -10), 4);
}

TEST(Random, IntegersAreUniform)
{
    Random random(99);
    std::array<int, 10> counts{};
    constexpr int draws = 100000;
    for (int i = 0; i < draws; ++i)
        ++counts[static_cast<std::size_t>(random.IntBetween(0, 10))];
    // Each of the ten values is expected 10000 times; the sum grows with the squared distance from
    // that.
    double chiSquare = 0.0;
    for (const int count : counts)
        chiSquare += (count - draws / 10.0) * (count - draws / 10.0) / (draws / 10.0);
    EXPECT_LT(chiSquare, 27.9);  // 99.9th percentile for 9 degrees of freedom
}

TEST(Random, FloatsStayInTheClosedRangeEitherWayRound)
{
    Random random(5);
    for (int i = 0; i < 5000; ++i)
    {
        const float up = random.FloatBetween(-2.0f, 3.0f);
        ASSERT_GE(up, -2.0f);
        ASSERT_LE(up, 3.0f);
        const float down = random.FloatBetween(1.0f, 0.5f);
        ASSERT_GE(down, 0.5f);
        ASSERT_LE(down, 1.0f);
        const float fraction = random.Fraction();
        ASSERT_GE(fraction, 0.0f);
        ASSERT_LT(fraction, 1.0f);
    }
    EXPECT_EQ(random.FloatBetween(2.5f, 2.5f), 2.5f);
}

// A radius drawn evenly from 0 to 1 would put only half the points beyond 0.5, so the expected
// three quarters exposes that mistake.
TEST(Random, PointsFillTheUnitDisc)
{
    Random random(8);
    int outerHalf = 0;
    constexpr int draws = 20000;
    for (int i = 0; i < draws; ++i)
    {
        const Vector2 p = random.PointInUnitCircle();
        ASSERT_LE(p.SqrMagnitude(), 1.0f);
        outerHalf += p.SqrMagnitude() > 0.25f ? 1 : 0;
    }
    // Uniform over the area: three quarters of the points lie beyond radius 0.5.
    EXPECT_NEAR(static_cast<double>(outerHalf) / draws, 0.75, 0.02);
}

TEST(Random, DefaultSourceRestartsWithSetSeed)
{
    Random::SetSeed(2024);
    const int first = Random::Default().IntBetween(0, 1 << 30);
    const int second = Random::Default().IntBetween(0, 1 << 30);
    Random::SetSeed(2024);
    EXPECT_EQ(Random::Default().IntBetween(0, 1 << 30), first);
    EXPECT_EQ(Random::Default().IntBetween(0, 1 << 30), second);
    // The default source is shared by the whole process, so the seed used here is not left behind
    // for later tests.
    Random::SetSeed(0);
}

}  // namespace Platform
