/*
 * Checks the list helpers: looped and clamped indexing, random picks, shuffles and searches by
 * predicate. The cases centre on the edges, such as indexes outside the list, empty lists and
 * repeated values. Random results are compared with a second run from the same seed or by their
 * contents, so no test depends on a particular draw.
 */
#include "src/frameworks/util/Collections.h"

#include "src/frameworks/util/RkSeededRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace Kitloom::Assembly::Miscellaneous::ExtensionMethods
{
namespace
{
const std::vector<std::string> Abc = {"a", "b", "c"};

TEST(Collections, LoopedAndClampedIndexes)
{
    struct Case
    {
        int Index;
        const char* Looped;
        const char* Clamped;
    };
    // Past the end the index wraps, so 7 gives 7 % 3 = 1, "b". Below zero both cases give the last
    // element: -5 yields "c", where a mathematical modulo would yield index 1, "b".
    const Case cases[] = {
        {-5, "c", "a"}, {-1, "c", "a"}, {0, "a", "a"}, {2, "c", "c"}, {3, "a", "c"}, {7, "b", "c"}, {9, "a", "c"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.Looped, Collections::GetLooped(Abc, c.Index)) << c.Index;
        EXPECT_EQ(c.Clamped, Collections::GetClamped(Abc, c.Index)) << c.Index;
    }
}

TEST(Collections, PicksFromAnEmptyListAreOutOfRange)
{
    const std::vector<int> empty;
    EXPECT_THROW(Collections::GetLooped(empty, 0), std::out_of_range);
    EXPECT_THROW(Collections::GetClamped(empty, 0), std::out_of_range);
    EXPECT_THROW(Collections::GetRandom(empty), std::out_of_range);
    EXPECT_THROW(Collections::GetRandom(empty, 7), std::out_of_range);
    // Asking for all elements in random order has a valid answer for an empty list, so this
    // returns empty where the single picks throw.
    EXPECT_TRUE(Collections::GetRandoms(empty).empty());
}

TEST(Collections, ASeededPickRepeatsForTheSameSeed)
{
    const std::vector<int> values = {10, 20, 30, 40, 50, 60, 70};
    for (int seed : {0, 1, 42, -9})
        EXPECT_EQ(Collections::GetRandom(values, seed), Collections::GetRandom(values, seed)) << seed;
}

TEST(Collections, GetRandomsIsAPermutationThatFollowsTheGenerator)
{
    const std::vector<int> values = {1, 2, 3, 4, 5, 6, 7, 8};
    // Drawing advances a generator, so the repeat needs a second one that starts from the same
    // seed.
    Game::Utils::RkSeededRandom first(5);
    Game::Utils::RkSeededRandom second(5);
    const std::vector<int> shuffled = Collections::GetRandoms(values, first);
    EXPECT_EQ(shuffled, Collections::GetRandoms(values, second));

    // The input is already ascending, so sorting the result must give it back exactly if nothing
    // was lost or doubled.
    std::vector<int> sorted = shuffled;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(values, sorted);
    std::vector<int> engineShuffled = Collections::GetRandoms(values);
    std::sort(engineShuffled.begin(), engineShuffled.end());
    EXPECT_EQ(values, engineShuffled);
}

TEST(Collections, IndexOfFindsTheFirstMatchOrMinusOne)
{
    const std::vector<int> values = {4, 7, 9, 7};
    EXPECT_EQ(1, Collections::IndexOf(values, [](int v) { return v == 7; }));
    EXPECT_EQ(-1, Collections::IndexOf(values, [](int v) { return v > 9; }));
}

}  // namespace
}  // namespace Kitloom::Assembly::Miscellaneous::ExtensionMethods
