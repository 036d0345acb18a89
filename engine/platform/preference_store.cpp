#include "engine/platform/preference_store.h"

#include <climits>
#include <system_error>
#include <utility>

#include <sqlite3.h>

#include "engine/core/log.h"
#include "engine/platform/clock.h"

namespace engine {

namespace {

// A value column without a declared type keeps whatever storage class it was given, so text stays text and
// integers never turn into reals.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)";
constexpr const char* kSelect = "SELECT value FROM preferences WHERE key = ?1 AND type = ?2";
// A value set again as it stands changes no row, so its commit writes nothing (the ticket timer sets its counter
// every second, mostly to what it was).
constexpr const char* kUpsert =
    "INSERT INTO preferences (key, type, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value "
    "WHERE type IS NOT excluded.type OR typeof(value) IS NOT typeof(excluded.value) OR value IS NOT excluded.value";
constexpr const char* kExists = "SELECT 1 FROM preferences WHERE key = ?1";
constexpr const char* kDelete = "DELETE FROM preferences WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM preferences";
constexpr const char* kKind = "SELECT type, typeof(value) FROM preferences WHERE key = ?1";
constexpr const char* kCopy =
    "INSERT INTO preferences (key, type, value) SELECT ?2, type, value FROM preferences WHERE key = ?1 "
    "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value";
// Only one game uses a data folder at a time (InstanceLock), so another writer is a tool the player runs; a
// frame may wait a moment for it, never seconds.
constexpr int kBusyTimeoutMs = 100;

// A file that is not a database, or one SQLite finds damaged: kept aside rather than overwritten.
bool IsDamage(int result) {
    const int primary = result & 0xFF;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Returns a prepared statement to its unbound, unstepped state however the caller leaves, so the next use
// neither sees stale bindings nor holds a read transaction open.
class StatementReset {
public:
    explicit StatementReset(sqlite3_stmt* statement) : m_Statement(statement) {}
    ~StatementReset() {
        sqlite3_reset(m_Statement);
        sqlite3_clear_bindings(m_Statement);
    }
    StatementReset(const StatementReset&) = delete;
    StatementReset& operator=(const StatementReset&) = delete;

private:
    sqlite3_stmt* m_Statement;
};

// The text outlives the step that reads it, so SQLite need not copy it (a 1 MB value stays one buffer). An empty
// view may have no data pointer, which SQLite would store as NULL rather than as an empty text.
int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    if (text.size() > static_cast<std::size_t>(INT_MAX)) return SQLITE_TOOBIG;
    return sqlite3_bind_text(statement, index, text.empty() ? "" : text.data(), static_cast<int>(text.size()),
                             SQLITE_STATIC);
}

}  // namespace

void PreferenceStore::DatabaseCloser::operator()(sqlite3* database) const { sqlite3_close_v2(database); }

void PreferenceStore::StatementFinalizer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

PreferenceStore::PreferenceStore() = default;

PreferenceStore::~PreferenceStore() { Close(); }

bool PreferenceStore::Open(const std::filesystem::path& path) {
    std::lock_guard lock(m_Mutex);
    CloseLocked();
    m_Path = path;
    m_SetAsidePath.clear();
    std::error_code error;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
    if (error) {
        Log::Error("Preference store: cannot create the folder of '{}': {}", path.string(), error.message());
        return false;
    }
    Opening opening = OpenFile();
    if (opening == Opening::Broken && SetAside()) {
        Log::Error("Preference store: '{}' could not be read; it is kept as '{}' and a new store is started",
                   path.string(), m_SetAsidePath.string());
        opening = OpenFile();
        if (opening == Opening::Broken) LogFailure("start a new store");
    }
    if (opening != Opening::Opened) CloseLocked();
    return opening == Opening::Opened;
}

bool PreferenceStore::IsOpen() const {
    std::lock_guard lock(m_Mutex);
    return m_Database != nullptr;
}

void PreferenceStore::Close() {
    std::lock_guard lock(m_Mutex);
    CloseLocked();
}

std::filesystem::path PreferenceStore::SetAsidePath() const {
    std::lock_guard lock(m_Mutex);
    return m_SetAsidePath;
}

// Statements go first: the connection can only close once none of its statements remains.
void PreferenceStore::CloseLocked() {
    m_Select.reset();
    m_Upsert.reset();
    m_Exists.reset();
    m_Delete.reset();
    m_Kind.reset();
    m_Copy.reset();
    m_Syncer.reset();
    m_Database.reset();
    m_ChangesAtFlush = -1;
}

// sqlite3_open_v2 reads nothing yet: a file that is not a database, or a damaged one, shows at the first
// statement, so the integrity check runs before anything is written.
PreferenceStore::Opening PreferenceStore::OpenFile() {
    sqlite3* database = nullptr;
    const int opened = sqlite3_open_v2(m_Path.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    m_Database.reset(database);
    if (opened != SQLITE_OK) {
        LogFailure("open");
        return Opening::Failed;
    }
    sqlite3_busy_timeout(m_Database.get(), kBusyTimeoutMs);
    int result = CheckIntegrity();
    if (result == SQLITE_OK) result = Configure();
    if (result == SQLITE_OK) return Opening::Opened;
    if (IsDamage(result)) return Opening::Broken;
    LogFailure("set up");
    return Opening::Failed;
}

// The journal goes with the file it belongs to; the shared-memory index is rebuilt from them when needed.
bool PreferenceStore::SetAside() {
    CloseLocked();
    const std::string stamp = Clock::UtcNow().Format("%Y%m%dT%H%M%SZ");
    std::filesystem::path aside = m_Path.string() + ".broken-" + stamp;
    std::error_code error;
    for (int copy = 2; std::filesystem::exists(aside, error); ++copy) {
        aside = m_Path.string() + ".broken-" + stamp + "-" + std::to_string(copy);
    }
    std::filesystem::rename(m_Path, aside, error);
    if (error) {
        Log::Error("Preference store: '{}' could not be read, nor moved aside: {}", m_Path.string(), error.message());
        return false;
    }
    const std::filesystem::path journal = m_Path.string() + "-wal";
    if (std::filesystem::exists(journal, error)) std::filesystem::rename(journal, aside.string() + "-wal", error);
    std::filesystem::remove(m_Path.string() + "-shm", error);
    m_SetAsidePath = aside;
    return true;
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    int value = defaultValue;
    Read(key, ValueType::Int, [&](sqlite3_stmt* row) {
        const sqlite3_int64 stored = sqlite3_column_int64(row, 0);
        if (stored >= INT_MIN && stored <= INT_MAX) value = static_cast<int>(stored);
    });
    return value;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    float value = defaultValue;
    Read(key, ValueType::Float, [&](sqlite3_stmt* row) { value = static_cast<float>(sqlite3_column_double(row, 0)); });
    return value;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    std::string value(defaultValue);
    Read(key, ValueType::String, [&](sqlite3_stmt* row) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
        value.assign(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(row, 0)));
    });
    return value;
}

bool PreferenceStore::SetInt(std::string_view key, int value) {
    return Write(key, ValueType::Int, [value](sqlite3_stmt* statement) { return sqlite3_bind_int64(statement, 3, value); });
}

bool PreferenceStore::SetFloat(std::string_view key, float value) {
    return Write(key, ValueType::Float,
                 [value](sqlite3_stmt* statement) { return sqlite3_bind_double(statement, 3, value); });
}

bool PreferenceStore::SetString(std::string_view key, std::string_view value) {
    return Write(key, ValueType::String, [value](sqlite3_stmt* statement) { return BindText(statement, 3, value); });
}

bool PreferenceStore::HasKey(std::string_view key) const {
    std::lock_guard lock(m_Mutex);
    if (!m_Database) return false;
    StatementReset reset(m_Exists.get());
    if (BindText(m_Exists.get(), 1, key) != SQLITE_OK) return false;
    const int result = sqlite3_step(m_Exists.get());
    if (result != SQLITE_ROW && result != SQLITE_DONE) LogFailure("read");
    return result == SQLITE_ROW;
}

PreferenceStore::Kind PreferenceStore::KindOf(std::string_view key) const {
    std::lock_guard lock(m_Mutex);
    if (!m_Database) return Kind::Absent;
    StatementReset reset(m_Kind.get());
    if (BindText(m_Kind.get(), 1, key) != SQLITE_OK) return Kind::Absent;
    const int result = sqlite3_step(m_Kind.get());
    if (result != SQLITE_ROW) {
        if (result != SQLITE_DONE) LogFailure("read");
        return Kind::Absent;
    }
    const int type = sqlite3_column_int(m_Kind.get(), 0);
    const auto* storageText = reinterpret_cast<const char*>(sqlite3_column_text(m_Kind.get(), 1));
    const std::string_view storage = storageText ? storageText : "";
    if (type == static_cast<int>(ValueType::Int) && storage == "integer") return Kind::Int;
    if (type == static_cast<int>(ValueType::Float) && (storage == "real" || storage == "integer")) return Kind::Float;
    if (type == static_cast<int>(ValueType::String) && storage == "text") return Kind::String;
    return Kind::Unreadable;
}

bool PreferenceStore::CopyKey(std::string_view from, std::string_view to) {
    std::lock_guard lock(m_Mutex);
    if (!m_Database) {
        Log::Error("Preference store: cannot copy a value: the store is not open");
        return false;
    }
    StatementReset reset(m_Copy.get());
    if (BindText(m_Copy.get(), 1, from) != SQLITE_OK || BindText(m_Copy.get(), 2, to) != SQLITE_OK ||
        sqlite3_step(m_Copy.get()) != SQLITE_DONE) {
        LogFailure("copy a value");
        return false;
    }
    return sqlite3_changes(m_Database.get()) == 1;
}

bool PreferenceStore::DeleteKey(std::string_view key) {
    std::lock_guard lock(m_Mutex);
    if (!m_Database) {
        Log::Error("Preference store: cannot delete a key: the store is not open");
        return false;
    }
    StatementReset reset(m_Delete.get());
    if (BindText(m_Delete.get(), 1, key) != SQLITE_OK || sqlite3_step(m_Delete.get()) != SQLITE_DONE) {
        LogFailure("delete a key");
        return false;
    }
    return true;
}

bool PreferenceStore::DeleteAll() {
    std::lock_guard lock(m_Mutex);
    return Execute(kDeleteAll, "delete all keys");
}

// Every commit in a synced WAL journal survives a power loss, so one sync of the journal is the whole flush: a
// checkpoint would also write the pages into the main file and sync that (the ticket timer flushes every second).
// SQLite folds the journal in itself as it grows and when the store closes. The sync waits for the disk, so it runs
// off the caller's thread; a flush with no change since the last one, and no failure to report, has nothing to ask.
bool PreferenceStore::Flush() {
    std::lock_guard lock(m_Mutex);
    if (!m_Database) {
        Log::Error("Preference store: cannot flush: the store is not open");
        return false;
    }
    if (!m_Syncer) m_Syncer = std::make_unique<JournalSyncer>(m_Path.string() + "-wal");
    const std::optional<std::string> failure = m_Syncer->TakeFailure();
    const std::int64_t changes = sqlite3_total_changes64(m_Database.get());
    if (changes == m_ChangesAtFlush && !failure) return true;
    m_Syncer->Request();
    m_ChangesAtFlush = changes;
    if (failure) Log::Error("Preference store: cannot flush '{}': {}", m_Path.string(), *failure);
    return !failure;
}

// A process that is killed loses nothing the WAL journal already holds: the commit's write has reached the
// operating system before it returns. Syncing on every commit (FULL) would only add safety against power loss,
// which Flush covers at the moments the game chooses.
int PreferenceStore::Configure() {
    for (const char* sql : {"PRAGMA journal_mode = WAL", "PRAGMA synchronous = NORMAL", kCreateTable}) {
        if (const int result = sqlite3_exec(m_Database.get(), sql, nullptr, nullptr, nullptr); result != SQLITE_OK) {
            return result;
        }
    }
    for (const auto& [statement, sql] : {std::pair{&m_Select, kSelect}, std::pair{&m_Upsert, kUpsert},
                                         std::pair{&m_Exists, kExists}, std::pair{&m_Delete, kDelete},
                                         std::pair{&m_Kind, kKind}, std::pair{&m_Copy, kCopy}}) {
        if (const int result = Prepare(*statement, sql); result != SQLITE_OK) return result;
    }
    return SQLITE_OK;
}

// SQLITE_CORRUPT when the check finds damage; the store is small, so the full check costs little.
int PreferenceStore::CheckIntegrity() {
    Statement check;
    if (const int result = Prepare(check, "PRAGMA integrity_check(1)"); result != SQLITE_OK) return result;
    const int result = sqlite3_step(check.get());
    if (result != SQLITE_ROW) return result;
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    return verdict && std::string_view(verdict) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

int PreferenceStore::Prepare(Statement& statement, const char* sql) {
    sqlite3_stmt* prepared = nullptr;
    const int result = sqlite3_prepare_v3(m_Database.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &prepared, nullptr);
    statement.reset(prepared);
    return result;
}

void PreferenceStore::Read(std::string_view key, ValueType type, const ColumnReader& readValue) const {
    std::lock_guard lock(m_Mutex);
    if (!m_Database) return;
    sqlite3_stmt* statement = m_Select.get();
    StatementReset reset(statement);
    if (BindText(statement, 1, key) != SQLITE_OK || sqlite3_bind_int(statement, 2, static_cast<int>(type)) != SQLITE_OK) {
        return;
    }
    const int result = sqlite3_step(statement);
    if (result == SQLITE_ROW) {
        readValue(statement);
    } else if (result != SQLITE_DONE) {
        LogFailure("read");
    }
}

bool PreferenceStore::Write(std::string_view key, ValueType type, const ValueBinder& bindValue) {
    std::lock_guard lock(m_Mutex);
    if (!m_Database) {
        Log::Error("Preference store: cannot set a value: the store is not open");
        return false;
    }
    sqlite3_stmt* statement = m_Upsert.get();
    StatementReset reset(statement);
    const bool bound = BindText(statement, 1, key) == SQLITE_OK &&
                       sqlite3_bind_int(statement, 2, static_cast<int>(type)) == SQLITE_OK &&
                       bindValue(statement) == SQLITE_OK;
    if (!bound || sqlite3_step(statement) != SQLITE_DONE) {
        LogFailure("set a value");
        return false;
    }
    return true;
}

bool PreferenceStore::Execute(const char* sql, std::string_view action) {
    if (!m_Database) {
        Log::Error("Preference store: cannot {}: the store is not open", action);
        return false;
    }
    if (sqlite3_exec(m_Database.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        LogFailure(action);
        return false;
    }
    return true;
}

// Keys and values stay out of the log: they may be long, and the game may keep tokens among them.
void PreferenceStore::LogFailure(std::string_view action) const {
    const char* reason = m_Database ? sqlite3_errmsg(m_Database.get()) : "out of memory";
    Log::Error("Preference store: cannot {} in '{}': {}", action, m_Path.string(), reason);
}

}  // namespace engine
