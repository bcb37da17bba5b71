#include "src/frameworks/util/ShuffleBag.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace Game::Utils
{
namespace
{
std::vector<int> Draw(ShuffleBag<int>& bag, int count)
{
    std::vector<int> draws;
    for (int i = 0; i < count; ++i)
        draws.push_back(bag.Next());
    return draws;
}

std::vector<int> Sorted(std::vector<int> values)
{
    std::sort(values.begin(), values.end());
    return values;
}

ShuffleBag<int> BagOf123()
{
    ShuffleBag<int> bag;
    bag.Add(1, 1);
    bag.Add(2, 1);
    bag.Add(3, 1);
    return bag;
}
}  // namespace

TEST(ShuffleBag, SeedZeroGivesTheSameSequenceEveryRun)
{
    // Worked through by hand from the seed-0 raw values 1559595546, 1755192844, 1649316166, 1198642031,
    // 442452829: k = 0 of 3 and 0 of 2, then the last undrawn; k = 1 of 3 and 1 of 2, then the last; k = 1 of 3.
    ShuffleBag<int> bag = BagOf123();
    EXPECT_EQ(Draw(bag, 7), (std::vector<int>{1, 3, 2, 3, 1, 2, 1}));

    ShuffleBag<int> other = BagOf123();
    EXPECT_EQ(Draw(other, 7), (std::vector<int>{1, 3, 2, 3, 1, 2, 1}));
}

TEST(ShuffleBag, EveryPassIsAPermutation)
{
    ShuffleBag<int> bag;
    bag.Add(7, 2);
    bag.Add(8, 1);
    bag.Add(9, 3);
    for (int pass = 0; pass < 10; ++pass)
        EXPECT_EQ(Sorted(Draw(bag, 6)), (std::vector<int>{7, 7, 8, 9, 9, 9})) << "pass " << pass;
}

TEST(ShuffleBag, AddDuringAPassMakesEverythingUndrawn)
{
    ShuffleBag<int> bag = BagOf123();
    bag.Next();
    bag.Add(4, 1);
    EXPECT_EQ(Sorted(Draw(bag, 4)), (std::vector<int>{1, 2, 3, 4}));
}

TEST(ShuffleBag, OneElementComesOutEveryTime)
{
    ShuffleBag<int> bag;
    bag.Add(5, 1);
    EXPECT_EQ(Draw(bag, 4), (std::vector<int>{5, 5, 5, 5}));
}

TEST(ShuffleBag, PlainAppendStartsWithTheFirstElement)
{
    // Without Add the pass has not begun: the first draw takes position 0 and opens a pass over all.
    ShuffleBag<int> bag;
    bag.push_back(5);
    bag.push_back(6);
    bag.push_back(7);
    EXPECT_EQ(bag.Next(), 5);
    EXPECT_EQ(Sorted(Draw(bag, 3)), (std::vector<int>{5, 6, 7}));
}

TEST(ShuffleBag, EmptyBagRefusesNextAndPopsTheDefault)
{
    ShuffleBag<int> bag;
    EXPECT_THROW(bag.Next(), std::out_of_range);
    EXPECT_EQ(bag.Pop(), 0);

    bag.Add(3, 1);
    bag.Add(4, 1);
    EXPECT_EQ(bag.Pop(), 3);
    EXPECT_EQ(bag.Pop(), 4);
    EXPECT_TRUE(bag.empty());
}

TEST(ShuffleBag, InitializeReplacesTheGenerator)
{
    // Seed 1's raw values give k = 0 of 3 (534011718), 0 of 2 (237820880), then after the last undrawn
    // 0 of 3 (1002897798) where seed 0 gives 1 of 3.
    ShuffleBag<int> bag = BagOf123();
    bag.Initialize(RkSeededRandom(1));
    EXPECT_EQ(Draw(bag, 4), (std::vector<int>{1, 3, 2, 2}));

    // Copying a generator forks its sequence: a copy taken after two draws continues from there.
    RkSeededRandom random(0);
    random.Int(0);
    random.Int(0);
    ShuffleBag<int> forked = BagOf123();
    forked.Initialize(random);
    EXPECT_EQ(forked.Next(), 2);  // k = 1649316166 mod 3 = 1
}

}  // namespace Game::Utils
