/*
 * Checks the in-memory key-value store by driving its two states against each other. Seeded
 * entries go straight to the committed state, while Set calls stay pending until Flush moves them
 * over. DropUnflushed discards what is pending and so plays the part of a crash.
 */
#include "platform/storage/MemoryKeyValueStore.h"

#include <gtest/gtest.h>

namespace Platform
{
namespace
{
TEST(MemoryKeyValueStore, SeededEntriesReadAsCommitted)
{
    MemoryKeyValueStore store{{"level", KeyValueEntry(4)}, {"name", KeyValueEntry("ada")}};
    store.Seed("ratio", 0.5f);

    EXPECT_EQ(store.GetInt("level"), 4);
    EXPECT_EQ(store.GetString("name"), "ada");
    EXPECT_EQ(store.GetFloat("ratio"), 0.5f);
    EXPECT_FALSE(store.HasPendingChanges());
    EXPECT_EQ(store.Committed().size(), 3u);
}

// A corrupt value is whatever a test plants: text that is not JSON, or a value of the wrong type.
TEST(MemoryKeyValueStore, HoldsCorruptValuesAsPlanted)
{
    MemoryKeyValueStore store;
    store.Seed("OrbBurst_AppData", KeyValueEntry("{not json"));
    store.Seed("OrbBurst_LevelData", KeyValueEntry(12));

    EXPECT_EQ(store.GetString("OrbBurst_AppData"), "{not json");
    // The key exists but holds the int 12, so the string read falls back to the caller's default
    // instead of converting it.
    EXPECT_EQ(store.GetString("OrbBurst_LevelData", "absent"), "absent");
    EXPECT_TRUE(store.HasKey("OrbBurst_LevelData"));
}

TEST(MemoryKeyValueStore, CountsEveryFlushAndCommitsOnlyThen)
{
    MemoryKeyValueStore store;
    store.SetInt("counter", 1);
    EXPECT_TRUE(store.Committed().empty());

    store.Flush();
    // This flush has nothing new to commit, yet it still counts.
    store.Flush();
    EXPECT_EQ(store.FlushCount(), 2);
    ASSERT_EQ(store.Committed().count("counter"), 1u);
    EXPECT_EQ(std::get<std::int32_t>(store.Committed().at("counter")), 1);
}

TEST(MemoryKeyValueStore, ACrashLosesPendingChangesOnly)
{
    MemoryKeyValueStore store;
    store.SetInt("kept", 1);
    store.Flush();
    store.SetInt("kept", 2);
    store.SetInt("lost", 3);
    // The pending overwrite with 2 and the pending delete must both be undone, leaving the flushed
    // 1.
    store.DeleteKey("kept");

    store.DropUnflushed();

    EXPECT_EQ(store.GetInt("kept"), 1);
    EXPECT_FALSE(store.HasKey("lost"));
    EXPECT_FALSE(store.HasPendingChanges());
}
}  // namespace
}  // namespace Platform
