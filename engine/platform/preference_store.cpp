#include "engine/platform/preference_store.h"

#include <climits>
#include <system_error>

#include <sqlite3.h>

#include "engine/core/log.h"

namespace engine {

namespace {

// A value column without a declared type keeps whatever storage class it was given, so text stays text and
// integers never turn into reals.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)";
constexpr const char* kSelect = "SELECT value FROM preferences WHERE key = ?1 AND type = ?2";
constexpr const char* kUpsert =
    "INSERT INTO preferences (key, type, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value";
constexpr const char* kExists = "SELECT 1 FROM preferences WHERE key = ?1";
constexpr const char* kDelete = "DELETE FROM preferences WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM preferences";
constexpr int kBusyTimeoutMs = 2000;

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
    std::error_code error;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
    if (error) {
        Log::Error("Preference store: cannot create the folder of '{}': {}", path.string(), error.message());
        return false;
    }
    sqlite3* database = nullptr;
    const int result = sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    m_Database.reset(database);
    if (result != SQLITE_OK) {
        LogFailure("open");
        CloseLocked();
        return false;
    }
    if (!Configure()) {
        CloseLocked();
        return false;
    }
    return true;
}

bool PreferenceStore::IsOpen() const {
    std::lock_guard lock(m_Mutex);
    return m_Database != nullptr;
}

void PreferenceStore::Close() {
    std::lock_guard lock(m_Mutex);
    CloseLocked();
}

// Statements go first: the connection can only close once none of its statements remains.
void PreferenceStore::CloseLocked() {
    m_Select.reset();
    m_Upsert.reset();
    m_Exists.reset();
    m_Delete.reset();
    m_Database.reset();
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

bool PreferenceStore::Flush() {
    std::lock_guard lock(m_Mutex);
    return Execute("PRAGMA wal_checkpoint(TRUNCATE)", "flush");
}

// A process that is killed loses nothing the WAL journal already holds: the commit's write has reached the
// operating system before it returns. Syncing on every commit (FULL) would only add safety against power loss,
// which Flush covers at the moments the game chooses.
bool PreferenceStore::Configure() {
    sqlite3_busy_timeout(m_Database.get(), kBusyTimeoutMs);
    if (!Execute("PRAGMA journal_mode = WAL", "set up") || !Execute("PRAGMA synchronous = NORMAL", "set up") ||
        !Execute(kCreateTable, "set up")) {
        return false;
    }
    return Prepare(m_Select, kSelect) && Prepare(m_Upsert, kUpsert) && Prepare(m_Exists, kExists) &&
           Prepare(m_Delete, kDelete);
}

bool PreferenceStore::Prepare(Statement& statement, const char* sql) {
    sqlite3_stmt* prepared = nullptr;
    const int result = sqlite3_prepare_v3(m_Database.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &prepared, nullptr);
    statement.reset(prepared);
    if (result != SQLITE_OK) {
        LogFailure("set up");
        return false;
    }
    return true;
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
