/*
 * Tests small vector helpers: projection, absolute values, interpolation in a range, and random
 * draws between two bounds. A range is passed as one vector, x being the start and y the end. The
 * random helpers come with and without a generator argument, and both forms are drawn many times
 * against their limits.
 */
#include "src/frameworks/util/Vectors.h"

#include "src/frameworks/util/RkSeededRandom.h"

#include <gtest/gtest.h>

namespace Kitloom::Assembly::Miscellaneous::ExtensionMethods
{
namespace
{
using Platform::Vector2;
using Platform::Vector3;

TEST(Vectors, ProjectionsAndInterpolation)
{
    // The projection takes x and z and drops y.
    EXPECT_EQ((Vector2{1.0f, 3.0f}), Vectors::ToVector2({1.0f, 2.0f, 3.0f}));
    EXPECT_EQ((Vector3{1.0f, 2.0f, 0.0f}), Vectors::Abs({-1.0f, 2.0f, -0.0f}));

    struct Case
    {
        float T;
        float Expected;
    };
    // T is clamped to 0..1 before use: 0.25 gives 2 + 0.25 * 8 = 4, while -1 and 3 give the two
    // ends.
    for (const Case& c : {Case{-1.0f, 2.0f}, Case{0.0f, 2.0f}, Case{0.25f, 4.0f}, Case{1.0f, 10.0f}, Case{3.0f, 10.0f}})
        EXPECT_FLOAT_EQ(c.Expected, Vectors::Interpolate({2.0f, 10.0f}, c.T)) << c.T;
}

TEST(Vectors, RandomDrawsStayInTheirRanges)
{
    Game::Utils::RkSeededRandom random(3);
    for (int i = 0; i < 2000; ++i)
    {
        const float engine = Vectors::RandomBetween(Vector2{-1.0f, 1.0f});
        EXPECT_TRUE(engine >= -1.0f && engine <= 1.0f) << engine;
        const float seeded = Vectors::RandomBetween(Vector2{5.0f, 6.0f}, random);
        EXPECT_TRUE(seeded >= 5.0f && seeded <= 6.0f) << seeded;
        // Integer bounds leave out the upper end, so 3 never appears, whereas the float draws
        // above may reach theirs.
        const int integer = Vectors::RandomBetween(Vector2Int{-2, 3});
        EXPECT_TRUE(integer >= -2 && integer < 3) << integer;
        // With a generator the integer overload returns a float, so the check also asks for a
        // whole number.
        const float seededInteger = Vectors::RandomBetween(Vector2Int{-2, 3}, random);
        EXPECT_TRUE(seededInteger >= -2.0f && seededInteger < 3.0f && seededInteger == static_cast<int>(seededInteger))
            << seededInteger;
    }
    EXPECT_EQ(4, Vectors::RandomBetween(Vector2Int{4, 4}));
    // Empty and reversed integer ranges are no error: they give the first bound.
    EXPECT_EQ(4.0f, Vectors::RandomBetween(Vector2Int{4, 1}, random));
    // The span of 4000000000 does not fit a 32-bit integer, yet the draw has to stay between the
    // bounds.
    const float wide = Vectors::RandomBetween(Vector2Int{-2000000000, 2000000000}, random);
    EXPECT_TRUE(wide >= -2e9f && wide <= 2e9f);
}

}  // namespace
}  // namespace Kitloom::Assembly::Miscellaneous::ExtensionMethods
