#pragma once

#include "platform/storage/KeyValueStore.h"

#include <filesystem>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace Platform
{

/// The key-value store of a real run: one SQLite file, one table (key, type, value), read whole at
/// open so that reads never touch the disk. Each Flush is one transaction.
/// A file that cannot be opened or is not a readable store is reported once as an error and the store
/// carries on empty, in memory only: the run goes on, and the file is left untouched for inspection.
/// Destroying the store (an orderly quit) flushes what is still pending, so counters that are set
/// without a flush survive a normal exit; a crash loses them, never a half-written flush.
class SqliteKeyValueStore final : public KeyValueStore
{
public:
    /// Creates the file's folder when missing.
    explicit SqliteKeyValueStore(std::filesystem::path path);
    ~SqliteKeyValueStore() override;

    /// False after a failed open: changes then last only as long as this object.
    bool IsPersistent() const { return m_db != nullptr; }
    const std::filesystem::path& Path() const { return m_path; }

protected:
    bool CommitChanges(const Changes& changes) override;

private:
    struct DatabaseCloser { void operator()(sqlite3* db) const; };
    struct StatementFinalizer { void operator()(sqlite3_stmt* statement) const; };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

    bool Open();
    bool LoadEntries();
    Statement Prepare(const char* sql);
    bool RunOnce(sqlite3_stmt* statement);
    bool WriteChange(const std::string& key, const std::optional<KeyValueEntry>& change);
    /// The message of the failure that just happened; clears it.
    std::string LastError();

    std::filesystem::path m_path;
    std::string m_lastError;
    std::unique_ptr<sqlite3, DatabaseCloser> m_db;
    // Prepared once at open; declared after m_db so they are finalised before it closes.
    Statement m_begin;
    Statement m_commit;
    Statement m_rollback;
    Statement m_upsert;
    Statement m_delete;
};

}  // namespace Platform
