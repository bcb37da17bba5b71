#include "platform/render/LruCache.h"

#include <gtest/gtest.h>

#include <string>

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

TEST(LruCache, SingleEntryOverBudgetIsKept)
{
    LruCache<int> cache(1, 10);
    cache.Insert(Key("huge"), 1, 50);
    EXPECT_NE(cache.Find(Key("huge")), nullptr);
}

}  // namespace
}  // namespace Platform
