#pragma once
// A stand-in for the spreadsheet service on 127.0.0.1 (cpp-httplib): sheets in memory, a token address that
// accepts only a token request signed by the key made for the test, and a record of every write.

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>
#include <nlohmann/json.hpp>

namespace liveops_testing {

// Serves a bound server on a thread of its own, returning once it listens: a stop() that came before would be
// ignored, and the thread would then wait for connections forever.
std::thread ServeInBackground(httplib::Server& server);

class SpreadsheetPeer {
public:
    using Rows = std::vector<std::vector<std::string>>;

    SpreadsheetPeer();
    ~SpreadsheetPeer();

    bool running() const { return m_Port > 0 && !m_KeyFile.empty(); }
    // The service address the tool is given.
    std::string Address() const;
    // A service-account key file in the user's configuration folder.
    const std::filesystem::path& keyFile() const { return m_KeyFile; }
    const std::filesystem::path& publicKeyFile() const { return m_PublicKey; }

    // Sheets of the spreadsheet "sheet-id", in order; a sheet of no rows has no data.
    void SetSheet(const std::string& title, Rows rows);
    std::vector<nlohmann::json> Writes() const;
    int Logins() const;
    std::string LastAssertion() const;

private:
    void Route();
    bool Authorized(const httplib::Request& request, httplib::Response& response) const;

    std::filesystem::path m_Folder;
    std::filesystem::path m_KeyFile;
    std::filesystem::path m_PublicKey;
    std::string m_PublicKeyPem;
    httplib::Server m_Server;
    int m_Port = 0;
    std::thread m_Serving;
    mutable std::mutex m_Mutex;
    std::vector<std::pair<std::string, Rows>> m_Sheets;
    std::vector<nlohmann::json> m_Writes;
    int m_Logins = 0;
    std::string m_LastAssertion;
};

}  // namespace liveops_testing
