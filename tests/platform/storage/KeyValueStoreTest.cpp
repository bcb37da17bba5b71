/*
 * Runs one set of tests against two stores through their common interface. Each maker builds one
 * kind of store, and the typed fixture creates it anew in a folder of its own for each test. Sets
 * and deletes are visible to reads at once and stay pending until Flush, so several tests check
 * the same reads on both sides of a flush.
 */
#include "platform/storage/KeyValueStore.h"

#include "platform/storage/MemoryKeyValueStore.h"
#include "platform/storage/SqliteKeyValueStore.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

// The behaviour every store shares, run against the in-memory twin and the SQLite store alike, so that
// headless runs on the twin see what a real run sees.
namespace Platform
{
namespace
{
struct MemoryStoreMaker
{
    // The folder is ignored, since this store keeps nothing on disk.
    static std::unique_ptr<KeyValueStore> Make(const std::filesystem::path&) { return std::make_unique<MemoryKeyValueStore>(); }
};

struct SqliteStoreMaker
{
    static std::unique_ptr<KeyValueStore> Make(const std::filesystem::path& folder)
    {
        return std::make_unique<SqliteKeyValueStore>(folder / "store.db");
    }
};

template <class Maker>
class KeyValueStoreContract : public ::testing::Test
{
protected:
    // The folder name combines process id, suite and test, so parallel runs do not share a
    // database. Leftovers are removed first, and the folder is not created again: the SQLite store
    // is handed a path whose parent does not exist yet.
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        std::replace(name.begin(), name.end(), '/', '-');  // typed suites are named "Suite/0"
        m_folder = std::filesystem::temp_directory_path() / ("orbburst-kv-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::remove_all(m_folder);
        m_store = Maker::Make(m_folder);
    }
    void TearDown() override
    {
        // The store is destroyed before the folder it works in is deleted.
        m_store.reset();
        std::filesystem::remove_all(m_folder);
    }

    KeyValueStore& Store() { return *m_store; }

private:
    std::filesystem::path m_folder;
    std::unique_ptr<KeyValueStore> m_store;
};

using StoreMakers = ::testing::Types<MemoryStoreMaker, SqliteStoreMaker>;
// Another kind of store joins all the tests below by adding its maker to StoreMakers.
TYPED_TEST_SUITE(KeyValueStoreContract, StoreMakers);

TYPED_TEST(KeyValueStoreContract, MissingKeysReadAsTheGivenDefault)
{
    // The fixture is a dependent base class in a typed test, so its members are found only through
    // this->.
    KeyValueStore& store = this->Store();
    EXPECT_EQ(store.GetString("absent"), "");
    EXPECT_EQ(store.GetString("absent", "fallback"), "fallback");
    EXPECT_EQ(store.GetInt("absent", -4), -4);
    EXPECT_EQ(store.GetFloat("absent", 2.5f), 2.5f);
    EXPECT_FALSE(store.HasKey("absent"));
}

TYPED_TEST(KeyValueStoreContract, ReadsSeePendingSetsBeforeAndAfterFlush)
{
    KeyValueStore& store = this->Store();
    store.SetString("text", "hello");
    store.SetInt("count", 7);
    store.SetFloat("ratio", 0.25f);
    EXPECT_TRUE(store.HasPendingChanges());
    // The first pass reads pending values and then flushes them; the second reads what was
    // flushed. Its own Flush has nothing to write and must still succeed.
    for (int pass = 0; pass < 2; ++pass)
    {
        EXPECT_EQ(store.GetString("text"), "hello");
        EXPECT_EQ(store.GetInt("count"), 7);
        EXPECT_EQ(store.GetFloat("ratio"), 0.25f);
        EXPECT_TRUE(store.HasKey("count"));
        EXPECT_TRUE(store.Flush());
        EXPECT_FALSE(store.HasPendingChanges());
    }
}

TYPED_TEST(KeyValueStoreContract, AnEntryReadAsAnotherTypeGivesTheDefault)
{
    KeyValueStore& store = this->Store();
    store.SetString("text", "12");
    store.SetInt("int", 12);
    store.SetFloat("float", 12.0f);
    ASSERT_TRUE(store.Flush());

    // Nothing is converted: the text "12" is no integer, and the integer 12 is no float. The
    // defaults differ from the stored values, so a silent conversion would show.
    EXPECT_EQ(store.GetInt("text", -1), -1);
    EXPECT_EQ(store.GetFloat("text", -1.0f), -1.0f);
    EXPECT_EQ(store.GetString("int", "d"), "d");
    EXPECT_EQ(store.GetFloat("int", -1.0f), -1.0f);
    EXPECT_EQ(store.GetString("float", "d"), "d");
    EXPECT_EQ(store.GetInt("float", -1), -1);
}

TYPED_TEST(KeyValueStoreContract, SettingAnotherTypeReplacesTheEntry)
{
    KeyValueStore& store = this->Store();
    store.SetInt("key", 3);
    ASSERT_TRUE(store.Flush());
    // A key holds one entry whatever its type, so the text must replace the integer and not sit
    // beside it.
    store.SetString("key", "now text");
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(store.GetString("key"), "now text");
    EXPECT_EQ(store.GetInt("key", -1), -1);
}

TYPED_TEST(KeyValueStoreContract, DeleteHidesTheEntryAtOnceAndSetRevivesIt)
{
    KeyValueStore& store = this->Store();
    store.SetInt("key", 3);
    ASSERT_TRUE(store.Flush());

    // The flushed entry still exists in storage here, so the pending delete has to hide it from
    // reads.
    store.DeleteKey("key");
    EXPECT_FALSE(store.HasKey("key"));
    EXPECT_EQ(store.GetInt("key", -1), -1);
    ASSERT_TRUE(store.Flush());
    EXPECT_FALSE(store.HasKey("key"));

    // Deleting a key that is already gone is harmless, and of two changes to one key within a
    // flush the later one wins.
    store.DeleteKey("key");
    store.SetInt("key", 5);
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(store.GetInt("key"), 5);
}

// Each flush goes through SQLite, so texts must survive exactly, whatever they contain.
TYPED_TEST(KeyValueStoreContract, TextsAreKeptByteForByte)
{
    KeyValueStore& store = this->Store();
    // The quotes and SQL words must come back as plain data. The last text gives its length, 10,
    // because a string built from the literal alone would stop at the zero byte.
    const std::string texts[] = {
        "",
        "{\"keys\":[10,20],\"values\":[true,false]}",
        "Grüße, 世界",
        "it's'); DROP TABLE KeyValues; --",
        std::string("nul\0inside", 10),
    };
    for (std::size_t i = 0; i < std::size(texts); ++i)
        store.SetString("text" + std::to_string(i), texts[i]);
    ASSERT_TRUE(store.Flush());
    for (std::size_t i = 0; i < std::size(texts); ++i)
        EXPECT_EQ(store.GetString("text" + std::to_string(i), "absent"), texts[i]) << i;
}
}  // namespace
}  // namespace Platform
