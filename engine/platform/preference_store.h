#pragma once
// Player preferences kept in one SQLite file. Each value remembers whether it was stored as an int, a float or a
// string; reading it as another type gives the caller's default, so a key reused with a new type never yields
// a reinterpreted value. Every set is committed before it returns, so a process killed right after keeps it.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/platform/journal_syncer.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PreferenceStore {
public:
    PreferenceStore();
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // What a key holds. Unreadable: a NULL, a blob, or a value whose type tag does not match it (what another
    // program or a damaged file may leave behind).
    enum class Kind { Absent, Int, Float, String, Unreadable };

    // Opens (or creates, with its folders) the store file; false, with an error logged, when that fails. A file
    // that is not a database or fails its integrity check is renamed aside with a time stamp (SetAsidePath) and a
    // new store started in its place, so nothing the player had is overwritten. A store that is not open reads
    // every key as its default and refuses every write.
    bool Open(const std::filesystem::path& path);
    bool IsOpen() const;
    void Close();
    // Where the last Open kept a broken store file; empty when it found none.
    std::filesystem::path SetAsidePath() const;

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    // False, with an error logged, when the value could not be committed.
    bool SetInt(std::string_view key, int value);
    bool SetFloat(std::string_view key, float value);
    bool SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    Kind KindOf(std::string_view key) const;
    // Copies the value under `from` to `to` exactly as stored, type tag included, whatever it holds; false when
    // `from` is absent or the copy could not be committed.
    bool CopyKey(std::string_view from, std::string_view to);
    bool DeleteKey(std::string_view key);
    bool DeleteAll();
    // Has the store's journal synced to the disk, so the values also survive a power loss. It returns at once: the
    // sync runs on the store's own thread and lands a moment later (a killed process loses nothing meanwhile), and
    // Close waits for it. False, with an error logged, when the store is not open or the sync a flush before asked
    // for failed (that sync is asked for again).
    bool Flush();

private:
    enum class ValueType { Int = 1, Float = 2, String = 3 };

    struct DatabaseCloser {
        void operator()(sqlite3* database) const;
    };
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

    using ColumnReader = std::function<void(sqlite3_stmt* row)>;
    using ValueBinder = std::function<int(sqlite3_stmt* statement)>;

    enum class Opening { Opened, Broken, Failed };

    void CloseLocked();
    Opening OpenFile();
    // Renames the store file (and its journal) aside; false, with an error logged, when that fails.
    bool SetAside();
    // SQLITE_OK, or the result of the first step that failed.
    int CheckIntegrity();
    int Configure();
    int Prepare(Statement& statement, const char* sql);
    // Calls `readValue` with the key's row when the key holds a value of `type`.
    void Read(std::string_view key, ValueType type, const ColumnReader& readValue) const;
    bool Write(std::string_view key, ValueType type, const ValueBinder& bindValue);
    bool Execute(const char* sql, std::string_view action);
    void LogFailure(std::string_view action) const;

    mutable std::mutex m_Mutex;
    std::filesystem::path m_Path;
    std::filesystem::path m_SetAsidePath;
    std::unique_ptr<sqlite3, DatabaseCloser> m_Database;
    Statement m_Select;
    Statement m_Upsert;
    Statement m_Exists;
    Statement m_Delete;
    Statement m_Kind;
    Statement m_Copy;
    // The connection's count of changed rows at the last flush; -1 until one, so the first flush after opening
    // also syncs what an earlier run left in the journal.
    std::int64_t m_ChangesAtFlush = -1;
    // Started by the first flush; gone with the connection.
    std::unique_ptr<JournalSyncer> m_Syncer;
};

}  // namespace engine
