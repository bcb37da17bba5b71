#include "platform/render/LruCache.h"

#include <gtest/gtest.h>

#include "tests/support/AllocationCounter.h"

#include <string>
#include <vector>

namespace Platform
{
namespace
{

TextCacheKey Key(std::string_view text, int size = 0) { return {text, {size}}; }

TEST(LruCache, EvictsTheLeastRecentlyUsedPastEitherLimit)
{
    LruCache<int> cache(3, 100);
    cache.Insert(Key("a"), 1, 10);
    cache.Insert(Key("b"), 2, 10);
    cache.Insert(Key("c"), 3, 10);
    ASSERT_NE(cache.Find(Key("a")), nullptr);  // "b" is now the oldest
    cache.Insert(Key("d"), 4, 10);
    EXPECT_EQ(cache.Find(Key("b")), nullptr);
    EXPECT_EQ(cache.Count(), 3u);

    cache.Insert(Key("big"), 5, 90);  // over the cost budget: the oldest go until it fits
    EXPECT_EQ(cache.TotalCost(), 100u);
    EXPECT_NE(cache.Find(Key("big")), nullptr);
    EXPECT_NE(cache.Find(Key("d")), nullptr);
    EXPECT_EQ(cache.Find(Key("a")), nullptr);
}

TEST(LruCache, KeysDifferByParamsAndReplaceInPlace)
{
    LruCache<int> cache(8, 1000);
    cache.Insert(Key("a", 1), 1, 1);
    cache.Insert(Key("a", 2), 2, 1);
    EXPECT_EQ(*cache.Find(Key("a", 1)), 1);
    EXPECT_EQ(*cache.Find(Key("a", 2)), 2);

    cache.Insert(Key("a", 1), 7, 5);
    EXPECT_EQ(*cache.Find(Key("a", 1)), 7);
    EXPECT_EQ(cache.Count(), 2u);
    EXPECT_EQ(cache.TotalCost(), 6u);
}

// Ball numbers count down under fire: every hit is a new text, and a full cache must take it in place.
TEST(LruCache, AFullCacheTakesNewEntriesInTheOldestsStorageWithoutAllocating)
{
    LruCache<std::vector<int>> cache(4, 1000);
    const auto fill = [](int n) { return [n](std::vector<int>& value) { value.assign(static_cast<std::size_t>(n % 3 + 1), n); }; };
    std::vector<std::string> texts;
    for (int n = 0; n < 64; ++n)
        texts.push_back("ball number " + std::to_string(1000 + n));  // past the small-string size
    // Warmed with the largest values, so every entry's buffer already has the room the later ones need.
    for (int n = 0; n < 8; ++n)
        cache.InsertInPlace(Key(texts[static_cast<std::size_t>(n)]), 10, [n](std::vector<int>& value) { value.assign(3, n); });

    const std::size_t allocations = OrbBurst::Testing::AllocationCounter::Count([&] {
        for (int n = 8; n < 64; ++n)
            cache.InsertInPlace(Key(texts[static_cast<std::size_t>(n)]), 10, fill(n));
    });

    EXPECT_EQ(allocations, 0u);
    EXPECT_EQ(cache.Count(), 4u);
    EXPECT_EQ(cache.TotalCost(), 40u);
    EXPECT_EQ(cache.Find(Key(texts[59])), nullptr) << "the oldest went";
    for (int n = 60; n < 64; ++n)
    {
        const std::vector<int>* value = cache.Find(Key(texts[static_cast<std::size_t>(n)]));
        ASSERT_NE(value, nullptr) << n;
        EXPECT_EQ(*value, std::vector<int>(static_cast<std::size_t>(n % 3 + 1), n)) << "filled anew, nothing left of the old value";
    }
    cache.InsertInPlace(Key(texts[62]), 30, fill(5));
    EXPECT_EQ(*cache.Find(Key(texts[62])), std::vector<int>(3, 5)) << "the same key is replaced";
    EXPECT_EQ(cache.TotalCost(), 60u);
}

TEST(LruCache, SingleEntryOverBudgetIsKept)
{
    LruCache<int> cache(1, 10);
    cache.Insert(Key("huge"), 1, 50);
    EXPECT_NE(cache.Find(Key("huge")), nullptr);
}

}  // namespace
}  // namespace Platform
