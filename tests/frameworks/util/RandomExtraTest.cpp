/*
 * Checks the weighted choice of an index, first with given draws and then by counting many random
 * ones. The rule is that the first index whose running sum of weights reaches the draw is chosen.
 */
#include "src/frameworks/util/RandomExtra.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace Game::Utils
{

TEST(RandomExtra, PicksTheFirstIndexWhoseRunningSumReachesTheDraw)
{
    const std::vector<float> weights = {0.0f, 1.0f, 0.0f};
    struct Case
    {
        float Draw;
        int Index;
    };
    // The running sums are 0, 1 and 1. A draw of exactly 0 is reached by the first sum, so index 0
    // wins despite its zero weight. A draw above the total of 1 falls to the last index.
    const Case cases[] = {{0.0f, 0}, {1e-7f, 1}, {0.5f, 1}, {1.0f, 1}, {1.0000001f, 2}};
    for (const Case& c : cases)
        EXPECT_EQ(RandomExtra::IndexForDraw(weights, c.Draw), c.Index) << c.Draw;

    EXPECT_EQ(RandomExtra::IndexForDraw(std::vector<float>{2.0f, 3.0f}, 2.0f), 0);
    EXPECT_EQ(RandomExtra::IndexForDraw(std::vector<float>{2.0f, 3.0f}, 2.5f), 1);
    EXPECT_EQ(RandomExtra::WeightedIndex(std::vector<float>{}), -1);
}

TEST(RandomExtra, WeightedIndexFollowsTheWeights)
{
    Platform::Random random(21);
    std::array<int, 3> counts{};
    constexpr int draws = 40000;
    const std::vector<float> weights = {1.0f, 3.0f, 0.0f};
    for (int i = 0; i < draws; ++i)
        ++counts[static_cast<std::size_t>(RandomExtra::WeightedIndex(weights, random))];
    // One part in four is 0.25. With 40000 draws the standard deviation is about 0.002, so 0.01
    // leaves ample room.
    EXPECT_NEAR(counts[0] / static_cast<double>(draws), 0.25, 0.01);
    EXPECT_NEAR(counts[1] / static_cast<double>(draws), 0.75, 0.01);
    EXPECT_EQ(counts[2], 0);  // a later zero weight is never chosen
}

}  // namespace Game::Utils
