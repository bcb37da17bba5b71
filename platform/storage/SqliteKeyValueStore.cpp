/*
 * Backs the key-value store with one SQLite table. The constructor calls Open, which creates the
 * folder and table, loads the readable rows into the base class's committed entries and prepares
 * the statements that later flushes reuse. Reads are then answered from memory, while a flush
 * reaches CommitChanges, which wraps one WriteChange per changed key in a transaction. If Open
 * fails, the handle is dropped, and a null m_db makes flushes succeed in memory only. RunOnce
 * keeps a failure's message in m_lastError for LastError, which has to be called before another
 * failure replaces it.
 */
#include "platform/storage/SqliteKeyValueStore.h"

#include "platform/core/Log.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <system_error>

namespace Platform
{
namespace
{
// The type column holds the entry's variant index, so the numbers must never change.
constexpr int TypeString = 0;
constexpr int TypeInt = 1;
constexpr int TypeFloat = 2;

// The value column has no declared type on purpose: SQLite then keeps each value's own storage class
// (text, integer or real) instead of converting it.
constexpr const char* CreateTableSql =
    "CREATE TABLE IF NOT EXISTS KeyValues (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)";
constexpr const char* SelectAllSql = "SELECT key, type, value FROM KeyValues";
constexpr const char* UpsertSql =
    "INSERT INTO KeyValues (key, type, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";
constexpr const char* DeleteSql = "DELETE FROM KeyValues WHERE key = ?1";

// Accepts a value only when the type column and SQLite's own storage class agree; any other
// pairing gives no value, and LoadEntries skips the row.
std::optional<KeyValueEntry> ReadValue(sqlite3_stmt* row, int type)
{
    // Asked before the value is fetched, since the column type is no longer defined once a fetch
    // has converted the value.
    const int storage = sqlite3_column_type(row, 2);
    if (type == TypeString && storage == SQLITE_TEXT)
    {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
        // The byte count is taken after the text call, so it measures the UTF-8 form. Using it
        // instead of a terminator keeps text with embedded zero bytes whole.
        const int length = sqlite3_column_bytes(row, 2);
        return KeyValueEntry(std::in_place_type<std::string>, text, static_cast<std::size_t>(length));
    }
    if (type == TypeInt && storage == SQLITE_INTEGER)
    {
        const sqlite3_int64 value = sqlite3_column_int64(row, 2);
        // SQLite integers have 64 bits: 3000000000 is above 2147483647 and is refused rather than
        // wrapped to a negative number.
        if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
            return std::nullopt;
        return KeyValueEntry(static_cast<std::int32_t>(value));
    }
    if (type == TypeFloat && storage == SQLITE_FLOAT)
    {
        const double value = sqlite3_column_double(row, 2);
        // Only a foreign writer can store a double outside float range; converting it would be undefined.
        if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max())
            return std::nullopt;
        // Each float is exactly representable as a double, so a value widened by WriteChange comes
        // back unchanged; infinities pass the check above as well.
        return KeyValueEntry(static_cast<float>(value));
    }
    // SQLite stores a NaN as NULL; reading it back as NaN keeps a reopened store equal to the one that wrote it.
    if (type == TypeFloat && storage == SQLITE_NULL)
        return KeyValueEntry(std::numeric_limits<float>::quiet_NaN());
    return std::nullopt;
}
}  // namespace

void SqliteKeyValueStore::DatabaseCloser::operator()(sqlite3* db) const { sqlite3_close(db); }

void SqliteKeyValueStore::StatementFinalizer::operator()(sqlite3_stmt* statement) const
{
    sqlite3_finalize(statement);
}

SqliteKeyValueStore::SqliteKeyValueStore(std::filesystem::path path) : m_path(std::move(path))
{
    if (!Open())
    {
        // Statements go before the connection, because sqlite3_close refuses to close while any of
        // them is not finalised. Clearing m_db is what switches the store to memory only.
        m_delete.reset();
        m_upsert.reset();
        m_rollback.reset();
        m_commit.reset();
        m_begin.reset();
        m_db.reset();
    }
}

SqliteKeyValueStore::~SqliteKeyValueStore()
{
    // The flush has to happen here: once the base destructor runs, CommitChanges of this class can
    // no longer be reached. Exceptions are caught because one leaving a destructor ends the
    // program.
    try
    {
        if (HasPendingChanges())
            Flush();
    }
    catch (const std::exception& e)
    {
        Log::Error(std::string("Key-value store: pending changes lost at shutdown: ") + e.what());
    }
}

bool SqliteKeyValueStore::Open()
{
    const std::string failure = "Key-value store \"" + m_path.string() + "\" cannot be used, continuing in memory only: ";
    // With an error code, a folder that cannot be created is reported here instead of thrown; a
    // folder that already exists is no error.
    std::error_code folderError;
    if (m_path.has_parent_path())
        std::filesystem::create_directories(m_path.parent_path(), folderError);
    if (folderError)
    {
        Log::Error(failure + folderError.message());
        return false;
    }

    sqlite3* db = nullptr;
    const int opened = sqlite3_open_v2(m_path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    m_db.reset(db);  // even a failed open hands back a handle that must be closed
    if (opened != SQLITE_OK)
    {
        Log::Error(failure + LastError());
        return false;
    }
    // A second game process on the same folder holds the lock only for the length of one flush.
    sqlite3_busy_timeout(m_db.get(), 2000);

    // A local statement, finalised when Open returns and so before the constructor closes the
    // database after a failure.
    Statement create = Prepare(CreateTableSql);
    if (create == nullptr || !RunOnce(create.get()) || !LoadEntries())
    {
        Log::Error(failure + LastError());
        return false;
    }
    // IMMEDIATE takes the write lock at the start, so a competing writer makes the flush wait or
    // fail before any change is written. The upsert and delete can be prepared only now that the
    // table exists.
    m_begin = Prepare("BEGIN IMMEDIATE");
    m_commit = Prepare("COMMIT");
    m_rollback = Prepare("ROLLBACK");
    m_upsert = Prepare(UpsertSql);
    m_delete = Prepare(DeleteSql);
    if (!m_begin || !m_commit || !m_rollback || !m_upsert || !m_delete)
    {
        Log::Error(failure + LastError());
        return false;
    }
    return true;
}

bool SqliteKeyValueStore::LoadEntries()
{
    Statement select = Prepare(SelectAllSql);
    if (select == nullptr)
        return false;
    // Rows are gathered here first, so a read error partway through leaves the committed entries
    // empty instead of partly filled.
    Entries loaded;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(select.get())) == SQLITE_ROW)
    {
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
        std::string key(keyText != nullptr ? keyText : "", static_cast<std::size_t>(sqlite3_column_bytes(select.get(), 0)));
        // A row that does not fit its type is left out of memory but stays in the file, and the
        // rest still load.
        std::optional<KeyValueEntry> entry = ReadValue(select.get(), sqlite3_column_int(select.get(), 1));
        if (entry.has_value())
            loaded.insert_or_assign(std::move(key), std::move(*entry));
        else
            Log::Warning("Key-value store: ignoring entry \"" + key + "\" whose stored value does not match its type");
    }
    if (step != SQLITE_DONE)
        return false;
    for (auto& [key, entry] : loaded)
        SetCommitted(key, std::move(entry));
    return true;
}

bool SqliteKeyValueStore::CommitChanges(const Changes& changes)
{
    // Without a database, true lets Flush move the changes into the committed entries. With
    // nothing to write, no transaction is started.
    if (m_db == nullptr || changes.empty())
        return true;
    // A rollback that failed in an earlier flush can leave its message behind; cleared, it cannot
    // be reported as the cause of this one.
    m_lastError.clear();
    if (!RunOnce(m_begin.get()))
    {
        Log::Error("Key-value store flush failed: " + LastError());
        return false;
    }
    for (const auto& [key, change] : changes)
    {
        if (!WriteChange(key, change))
        {
            // The message is logged before the rollback, which could fail itself and overwrite it.
            // SQLite may already have rolled back after some errors, so the rollback's result is
            // ignored.
            Log::Error("Key-value store flush failed, nothing was written: " + LastError());
            RunOnce(m_rollback.get());
            return false;
        }
    }
    if (!RunOnce(m_commit.get()))
    {
        Log::Error("Key-value store flush failed, nothing was written: " + LastError());
        // A failed COMMIT may leave the transaction open; rolling back makes the next flush start clean.
        if (sqlite3_get_autocommit(m_db.get()) == 0)
            RunOnce(m_rollback.get());
        return false;
    }
    return true;
}

bool SqliteKeyValueStore::WriteChange(const std::string& key, const std::optional<KeyValueEntry>& change)
{
    sqlite3_stmt* statement = change.has_value() ? m_upsert.get() : m_delete.get();
    // The statements are reused for every key, and SQLite accepts new bindings only after a reset.
    // Clearing them keeps the previous key's values from carrying over.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_TRANSIENT, SQLITE_UTF8) != SQLITE_OK)
        return false;
    if (change.has_value())
    {
        // The variant index is the stored type number: an int32 entry binds 1, which ReadValue
        // matches with TypeInt.
        int bound = sqlite3_bind_int(statement, 2, static_cast<int>(change->index()));
        if (bound == SQLITE_OK)
        {
            if (const auto* text = std::get_if<std::string>(&*change))
                bound = sqlite3_bind_text64(statement, 3, text->data(), text->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
            else if (const auto* integer = std::get_if<std::int32_t>(&*change))
                bound = sqlite3_bind_int(statement, 3, *integer);
            else
                bound = sqlite3_bind_double(statement, 3, static_cast<double>(std::get<float>(*change)));
        }
        if (bound != SQLITE_OK)
            return false;
    }
    return RunOnce(statement);
}

SqliteKeyValueStore::Statement SqliteKeyValueStore::Prepare(const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(m_db.get(), sql, -1, &statement, nullptr) != SQLITE_OK)
    {
        sqlite3_finalize(statement);
        return nullptr;
    }
    return Statement(statement);
}

// Runs a statement from the start and resets it afterwards, so that it is ready for reuse and does
// not stay active. A returned row counts as success, but its contents are not read.
bool SqliteKeyValueStore::RunOnce(sqlite3_stmt* statement)
{
    sqlite3_reset(statement);
    const int step = sqlite3_step(statement);
    const bool done = step == SQLITE_DONE || step == SQLITE_ROW;
    if (!done)
        m_lastError = sqlite3_errmsg(m_db.get());  // taken before the reset below can replace it
    sqlite3_reset(statement);
    return done;
}

std::string SqliteKeyValueStore::LastError()
{
    // Failures outside RunOnce, such as a prepare or a bind, save no message, so the connection's
    // latest one is used. A null handle means SQLite could not allocate the connection.
    std::string error = !m_lastError.empty() ? m_lastError : m_db != nullptr ? sqlite3_errmsg(m_db.get()) : "out of memory";
    m_lastError.clear();
    return error;
}

}  // namespace Platform
