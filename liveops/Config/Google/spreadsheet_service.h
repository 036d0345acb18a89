#pragma once
// The spreadsheet service's version-4 REST interface over the engine's HTTP client, signed in as a service
// account: an RS256 token request signed with the key file's private key is exchanged at its token address for
// a bearer token, kept until shortly before it expires. The blocking calls throw std::runtime_error with the
// service's message; none logs a key or a token.

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/http_client.h"

namespace Pelmak::Config::Google {

using SheetRows = std::vector<std::vector<std::string>>;
// A cell of none leaves the sheet's cell as it is.
using SheetGrid = std::vector<std::vector<std::optional<std::string>>>;

struct Spreadsheet {
    std::vector<std::string> sheetTitles;
};

class SpreadsheetService {
public:
    static constexpr const char* kDefaultAddress = "https://sheets.googleapis.com/v4/spreadsheets";
    static constexpr const char* kScope = "https://www.googleapis.com/auth/spreadsheets";

    // Throws std::runtime_error("authentication error") when the key file is not a service-account key whose
    // private key signs.
    SpreadsheetService(const std::filesystem::path& keyFile, std::string address, std::string applicationName);

    Spreadsheet GetSpreadsheet(const std::string& spreadsheetId);
    // None when the range holds no data.
    std::optional<SheetRows> GetValues(const std::string& spreadsheetId, const std::string& range);
    // "ROWS" or "COLUMNS"; the texts are stored as typed.
    void UpdateValues(const std::string& spreadsheetId, const std::string& range, const std::string& majorDimension,
                      const SheetGrid& grid);
    void AddSheets(const std::string& spreadsheetId, const std::vector<std::string>& titles);

    // The same reads without blocking; the callback comes on the main thread with the error text, empty on
    // success.
    void GetSpreadsheetAsync(const std::string& spreadsheetId,
                             std::function<void(const std::string&, const std::optional<Spreadsheet>&)> callback);
    void GetValuesAsync(const std::string& spreadsheetId, const std::string& range,
                        std::function<void(const std::string&, const std::optional<SheetRows>&)> callback);

    // The signed token request sent to the token address.
    std::string MakeAssertion(std::chrono::system_clock::time_point now) const;

private:
    const std::string& BearerToken();
    engine::HttpSendOptions Authorized(std::string method, std::string body = {});
    std::string SpreadsheetUrl(const std::string& spreadsheetId) const;
    std::string ValuesUrl(const std::string& spreadsheetId, const std::string& range) const;

    std::string m_Address;
    std::string m_ApplicationName;
    std::string m_ClientEmail;
    std::string m_PrivateKey;
    std::string m_TokenUri;
    std::string m_Token;
    std::chrono::steady_clock::time_point m_TokenExpiry;
};

// The answer's text or, for a failure, the service's message (else the transfer's error).
std::string ServiceError(const engine::HttpRequest& answer);
Spreadsheet ReadSpreadsheet(const std::string& json);
std::optional<SheetRows> ReadValues(const std::string& json);

}  // namespace Pelmak::Config::Google
