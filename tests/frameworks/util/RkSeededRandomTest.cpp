/*
 * Checks a seeded generator against a second implementation of the same algorithm written in this
 * file. The reference works in 64 bits and folds results back to 32 bits by hand, so overflow is
 * defined at each step. The tests compare pinned first values, long runs over awkward seeds, the
 * treatment of negative seeds and the reduction to a range.
 */
#include "src/frameworks/util/RkSeededRandom.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <vector>

namespace Game::Utils
{
namespace
{
// An independent reading of Knuth's subtractive generator as Numerical Recipes' ran3 lays it out, with
// the modulus 2^31 - 1 and seed base 161803398, 0-based and in 64-bit arithmetic. Where the 32-bit
// original wraps, the wrap is made explicit.
class ReferenceRan3
{
public:
    explicit ReferenceRan3(std::int64_t seed)
    {
        // INT_MIN has no positive counterpart in 32 bits, so it takes the largest int in place of
        // its magnitude.
        const std::int64_t a = seed == INT_MIN ? Big : (seed < 0 ? -seed : seed);
        std::int64_t mj = Wrap(SeedBase - a);
        table[54] = mj;  // T[55]
        std::int64_t mk = 1;
        for (int i = 1; i <= 54; ++i)
        {
            // 21 and 55 share no factor, so the 54 rounds visit slots 1 to 54 once each, in the
            // order 21, 42, 8 and so on. Slot 55 was filled above.
            const int ii = (21 * i) % 55;  // 1-based slot
            table[ii - 1] = mk;
            mk = Wrap(mj - mk);
            if (mk < 0)
                mk = Wrap(mk + Big);
            mj = table[ii - 1];
        }
        for (int round = 0; round < 4; ++round)
        {
            // The table is updated in place, so the order matters: from i = 25 on, the subtracted
            // entry is one that this pass has already changed.
            for (int i = 1; i <= 55; ++i)
            {
                std::int64_t& t = table[i - 1];
                t = Wrap(t - table[(i + 30) % 55]);  // T[1 + (i + 30) mod 55], 0-based
                if (t < 0)
                    t = Wrap(t + Big);
            }
        }
    }

    std::int64_t Next()
    {
        // Both cursors are 1-based and run round the 55 slots a fixed 21 apart. The first draw
        // uses slots 1 and 22.
        inext = inext == 55 ? 1 : inext + 1;
        inextp = inextp == 55 ? 1 : inextp + 1;
        std::int64_t r = Wrap(table[inext - 1] - table[inextp - 1]);
        // Keeps the largest result at Big - 1, which is why the long run test expects at most
        // INT_MAX - 1.
        if (r == Big)
            r = Big - 1;
        if (r < 0)
            r = Wrap(r + Big);
        // The draw replaces the table entry and so feeds later draws.
        table[inext - 1] = r;
        return r;
    }

private:
    static constexpr std::int64_t Big = 2147483647;
    static constexpr std::int64_t SeedBase = 161803398;
    // Reduces a value to what a signed 32-bit int would hold after wrapping: 2147483648 becomes
    // -2147483648 and 4294967295 becomes -1.
    static std::int64_t Wrap(std::int64_t v)
    {
        std::int64_t m = v % 4294967296LL;
        if (m < 0)
            m += 4294967296LL;
        return m >= 2147483648LL ? m - 4294967296LL : m;
    }

    std::array<std::int64_t, 55> table{};
    int inext = 0;
    int inextp = 21;
};

// Takes the generator by value, so the caller's copy does not advance. A maximum of 0 returns the
// raw draw without a modulo.
std::vector<std::int64_t> RawDraws(RkSeededRandom random, int count)
{
    std::vector<std::int64_t> draws;
    for (int i = 0; i < count; ++i)
        draws.push_back(random.Int(0));
    return draws;
}
}  // namespace

TEST(RkSeededRandom, FirstRawValuesOfKnownSeeds)
{
    // Pinned from the reference above; seed INT_MAX wraps at 32 bits twice while seeding.
    struct Case
    {
        std::int32_t Seed;
        std::vector<std::int64_t> First;
    };
    const Case cases[] = {
        {0, {1559595546, 1755192844, 1649316166, 1198642031, 442452829}},
        {1, {534011718, 237820880, 1002897798, 1657007234, 1412011072}},
        {INT_MAX, {1559595546, 1755192844, 1649316172, 1198642031, 442452829}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Seed);
        EXPECT_EQ(RawDraws(RkSeededRandom(c.Seed), 5), c.First);
    }
}

TEST(RkSeededRandom, MatchesTheReferenceOverLongRunsAndWrappingSeeds)
{
    // 161803398 equals the seed base and makes the first table value 0, while 161803399 makes it
    // -1. The large seeds and INT_MIN push the seeding towards the 32-bit limits.
    for (const std::int32_t seed : {0, 1, 42, 161803398, 161803399, 1000000000, 2000000000, INT_MAX, -7, INT_MIN})
    {
        SCOPED_TRACE(seed);
        RkSeededRandom random(seed);
        ReferenceRan3 reference(seed);
        for (int i = 0; i < 500; ++i)
        {
            const int raw = random.Int(0);
            // Stops at the first difference, since a wrong draw is written back into the table and
            // would spoil those after it.
            ASSERT_EQ(raw, reference.Next()) << "draw " << i;
            ASSERT_GE(raw, 0);
            ASSERT_LE(raw, INT_MAX - 1);
        }
    }
}

TEST(RkSeededRandom, SignOfTheSeedDoesNotMatterAndTheSmallestIntActsAsTheLargest)
{
    EXPECT_EQ(RawDraws(RkSeededRandom(-5), 20), RawDraws(RkSeededRandom(5), 20));
    EXPECT_EQ(RawDraws(RkSeededRandom(INT_MIN), 20), RawDraws(RkSeededRandom(INT_MAX), 20));
}

TEST(RkSeededRandom, IntIsTheRawValueModuloMax)
{
    RkSeededRandom random(0);
    // One generator serves all the calls, so they use up the pinned draws of seed 0 in order. The
    // third, for example, gives 1649316166 % 1000 = 166.
    EXPECT_EQ(random.Int(3), 1559595546 % 3);
    EXPECT_EQ(random.Int(2), 1755192844 % 2);
    EXPECT_EQ(random.Int(1000), 1649316166 % 1000);
    EXPECT_EQ(random.Int(1), 0);
}

}  // namespace Game::Utils
