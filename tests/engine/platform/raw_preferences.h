#pragma once
// The preference store's rows read and written behind its back, as another program or a damaged disk could.

#include <filesystem>
#include <string>

#include <sqlite3.h>

#include <gtest/gtest.h>

namespace engine::testing {

class RawPreferences {
public:
    explicit RawPreferences(const std::filesystem::path& path) {
        if (sqlite3_open(path.c_str(), &m_Database) != SQLITE_OK) ADD_FAILURE() << "cannot open " << path;
    }
    ~RawPreferences() { sqlite3_close(m_Database); }
    RawPreferences(const RawPreferences&) = delete;
    RawPreferences& operator=(const RawPreferences&) = delete;

    void Execute(const std::string& sql) {
        char* error = nullptr;
        if (sqlite3_exec(m_Database, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            ADD_FAILURE() << sql << ": " << (error ? error : "");
        }
        sqlite3_free(error);
    }

    // "<type tag> <storage class> <value in hex>" of the key's row; "" when there is none.
    std::string Row(const std::string& key) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(m_Database,
                           "SELECT type || ' ' || typeof(value) || ' ' || hex(value) FROM preferences WHERE key = ?1",
                           -1, &statement, nullptr);
        sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        std::string row;
        if (sqlite3_step(statement) == SQLITE_ROW) row = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        sqlite3_finalize(statement);
        return row;
    }

private:
    sqlite3* m_Database = nullptr;
};

}  // namespace engine::testing
