/*
 * Runs the SQLite-backed store against real files in a temporary folder that is unique to the
 * test. Values are written through one store and then read through a second one, or the file is
 * changed behind the store's back with plain SQL. That shows what really reached the disk, as
 * opposed to what the first store holds in memory. Further tests cover a flush that fails midway,
 * files that cannot be opened and rows that make no sense.
 */
#include "platform/storage/SqliteKeyValueStore.h"

#include "platform/core/Log.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <unistd.h>

#include <bit>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <string>

namespace Platform
{
namespace
{
class SqliteKeyValueStoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id and test name keep test processes that run at the same time out of each
        // other's files.
        m_folder = std::filesystem::temp_directory_path() /
                   ("orbburst-sqlite-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an aborted run may have left behind. The folder is not created again here,
        // so the store itself has to create it along with the "data" folder below it.
        std::filesystem::remove_all(m_folder);
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    std::filesystem::path StorePath() const { return m_folder / "data" / "store.db"; }

    // A second connection, as another process or a test's own inspection would have.
    void RunSql(const char* sql)
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(StorePath().c_str(), &db), SQLITE_OK);
        char* message = nullptr;
        const int result = sqlite3_exec(db, sql, nullptr, nullptr, &message);
        // SQLite leaves the message null on success. The text is copied because the buffer is
        // freed next, and the assertion comes last because a failing ASSERT returns at once and
        // would skip the free and the close.
        const std::string error = message != nullptr ? message : "";
        sqlite3_free(message);
        sqlite3_close(db);
        ASSERT_EQ(result, SQLITE_OK) << error;
    }

    std::filesystem::path m_folder;
};

TEST_F(SqliteKeyValueStoreTest, CreatesItsFolderAndKeepsFlushedValuesAcrossRuns)
{
    // These are values that a detour through decimal text or a plain comparison could spoil: 0.1
    // has no exact binary form, -0.0 compares equal to 0.0, and 1e-45 rounds to the smallest
    // denormal. The read-back therefore compares bit patterns.
    const float floats[] = {0.1f, -0.0f, 1e-45f, std::numeric_limits<float>::max(), std::numeric_limits<float>::infinity()};
    {
        SqliteKeyValueStore store(StorePath());
        ASSERT_TRUE(store.IsPersistent());
        store.SetInt("min", std::numeric_limits<std::int32_t>::min());
        store.SetInt("max", std::numeric_limits<std::int32_t>::max());
        for (std::size_t i = 0; i < std::size(floats); ++i)
            store.SetFloat("float" + std::to_string(i), floats[i]);
        store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        store.SetString("text", "Grüße");
        ASSERT_TRUE(store.Flush());
    }
    SqliteKeyValueStore reopened(StorePath());
    EXPECT_EQ(reopened.GetInt("min"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(reopened.GetInt("max"), std::numeric_limits<std::int32_t>::max());
    for (std::size_t i = 0; i < std::size(floats); ++i)
        EXPECT_EQ(std::bit_cast<std::uint32_t>(reopened.GetFloat("float" + std::to_string(i))), std::bit_cast<std::uint32_t>(floats[i])) << i;
    // The default is 1, so a NaN lost on the way to the file would show up as 1 and fail.
    EXPECT_TRUE(std::isnan(reopened.GetFloat("nan", 1.0f)));
    EXPECT_EQ(reopened.GetString("text"), "Grüße");
}

TEST_F(SqliteKeyValueStoreTest, ValuesSetButNotFlushedAreNotInTheFile)
{
    SqliteKeyValueStore store(StorePath());
    store.SetInt("flushed", 1);
    ASSERT_TRUE(store.Flush());
    store.SetInt("flushed", 2);
    store.SetInt("pending", 3);
    store.DeleteKey("never");

    // What a crash right now would leave behind.
    SqliteKeyValueStore afterCrash(StorePath());
    EXPECT_EQ(afterCrash.GetInt("flushed"), 1);
    EXPECT_FALSE(afterCrash.HasKey("pending"));
}

TEST_F(SqliteKeyValueStoreTest, AnOrderlyQuitFlushesPendingSets)
{
    {
        SqliteKeyValueStore store(StorePath());
        store.SetInt("show_interstitial", 4);
    }
    // The first store was never flushed explicitly; its destructor at the end of the scope did the
    // writing.
    SqliteKeyValueStore reopened(StorePath());
    EXPECT_EQ(reopened.GetInt("show_interstitial"), 4);
}

// A write that fails half-way through a flush must take the earlier writes of that flush with it.
TEST_F(SqliteKeyValueStoreTest, AFailedFlushWritesNothingAndKeepsTheChangesPending)
{
    SqliteKeyValueStore store(StorePath());
    store.SetInt("a", 0);
    ASSERT_TRUE(store.Flush());
    // RAISE(ABORT) undoes just the failing statement and leaves the transaction open, so the
    // earlier write of "a" disappears only if the store rolls the whole transaction back.
    RunSql("CREATE TRIGGER reject BEFORE INSERT ON KeyValues WHEN NEW.key = 'poison' "
           "BEGIN SELECT RAISE(ABORT, 'rejected'); END");

    store.SetInt("a", 1);  // written before "poison" in the same transaction
    store.SetInt("poison", 2);
    store.SetInt("z", 3);
    {
        LogCapture log;
        EXPECT_FALSE(store.Flush());
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Key-value store flush failed, nothing was written: rejected"));
    }
    EXPECT_TRUE(store.HasPendingChanges());
    // The store still answers with its pending value 1, while the file read below still holds 0.
    EXPECT_EQ(store.GetInt("a"), 1);
    {
        SqliteKeyValueStore other(StorePath());
        EXPECT_EQ(other.GetInt("a"), 0);
        EXPECT_FALSE(other.HasKey("z"));
    }

    RunSql("DROP TRIGGER reject");
    // The retry sets nothing again, so all three values must come from the changes kept after the
    // failed flush.
    EXPECT_TRUE(store.Flush());
    SqliteKeyValueStore reopened(StorePath());
    EXPECT_EQ(reopened.GetInt("a"), 1);
    EXPECT_EQ(reopened.GetInt("poison"), 2);
    EXPECT_EQ(reopened.GetInt("z"), 3);
}

TEST_F(SqliteKeyValueStoreTest, ACorruptFileFallsBackToAnEmptyStoreInMemoryAndIsLeftAlone)
{
    std::filesystem::create_directories(StorePath().parent_path());
    // A SQLite database begins with a fixed header text, which these bytes lack, so SQLite refuses
    // the file.
    const std::string garbage = "this is not a database, just some bytes that happen to be here....";
    std::ofstream(StorePath(), std::ios::binary) << garbage;

    LogCapture log;
    {
        SqliteKeyValueStore store(StorePath());
        EXPECT_FALSE(store.IsPersistent());
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].Level, LogLevel::Error);
        EXPECT_NE(log.Lines()[0].Text.find("continuing in memory only"), std::string::npos);

        store.SetInt("level", 3);
        // In memory-only mode a flush reports success although nothing goes to disk.
        EXPECT_TRUE(store.Flush());
        EXPECT_EQ(store.GetInt("level"), 3);
    }
    // Read after the store is destroyed, so a write from its destructor would be noticed too.
    std::ifstream file(StorePath(), std::ios::binary);
    const std::string contents((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(contents, garbage);
}

TEST_F(SqliteKeyValueStoreTest, AnUnopenablePathFallsBackToMemory)
{
    // The folder cannot be created because a file stands where it should be.
    std::filesystem::create_directories(m_folder);
    std::ofstream(m_folder / "data") << "a file";

    LogCapture log;
    SqliteKeyValueStore store(StorePath());
    EXPECT_FALSE(store.IsPersistent());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].Level, LogLevel::Error);
    store.SetString("key", "value");
    EXPECT_EQ(store.GetString("key"), "value");
}

TEST_F(SqliteKeyValueStoreTest, RowsWhoseValueDoesNotMatchTheirTypeAreSkipped)
{
    {
        SqliteKeyValueStore store(StorePath());
        store.SetInt("good", 1);
        ASSERT_TRUE(store.Flush());
    }
    // Type 1 marks an int. 4294967296 is 2 to the power of 32, which a careless cast to 32 bits
    // would turn into 0 instead of rejecting.
    RunSql("INSERT INTO KeyValues (key, type, value) VALUES ('text as int', 1, 'abc'), ('huge', 1, 4294967296), "
           "('unknown type', 9, 1)");

    LogCapture log;
    SqliteKeyValueStore store(StorePath());
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_EQ(store.GetInt("good"), 1);
    EXPECT_FALSE(store.HasKey("text as int"));
    EXPECT_FALSE(store.HasKey("huge"));
    EXPECT_FALSE(store.HasKey("unknown type"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "Key-value store: ignoring entry \"huge\" whose stored value does not match its type"));
}
}  // namespace
}  // namespace Platform
