/*
 * Reads and writes spreadsheets over HTTP with a bearer token obtained through a service-account
 * key. A call builds its address, takes its options from Authorized, which logs in when the cached
 * token is missing or near its end, then sends the request. Blocking calls pass the answer through
 * Checked, which throws on failure; the asynchronous reads use the same parsers but hand request
 * and parsing errors to a callback. The token and its expiry are kept between calls without a
 * lock, so calls on one object must not overlap.
 */
#include "liveops/Config/Google/spreadsheet_service.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/platform/digest.h"
#include "engine/platform/files.h"
#include "engine/platform/json_reader.h"
#include "engine/platform/percent_encoding.h"
#include "liveops/support/coroutine_manager.h"

namespace Pelmak::Config::Google {

namespace {

using Json = nlohmann::ordered_json;

// A token with no more than this left is renewed early, so that it does not run out while a
// request is on its way.
constexpr auto kTokenMargin = std::chrono::seconds(60);
constexpr long kTokenLifetimeSeconds = 3600;

// URL-safe Base64 without "=" padding, the form a JWT needs. Three bytes give four characters, a
// remainder of two gives three and a remainder of one gives two: "Man" becomes "TWFu", "Ma"
// becomes "TWE" and "M" becomes "TQ".
std::string Base64Url(std::string_view bytes) {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string text;
    std::size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        // The casts matter where char is signed: a byte from 0x80 up would otherwise be
        // sign-extended over its neighbours' bits.
        const unsigned n = (static_cast<unsigned char>(bytes[i]) << 16) |
                           (static_cast<unsigned char>(bytes[i + 1]) << 8) | static_cast<unsigned char>(bytes[i + 2]);
        for (int shift : {18, 12, 6, 0}) text += kAlphabet[(n >> shift) & 63];
    }
    if (const std::size_t left = bytes.size() - i; left > 0) {
        unsigned n = static_cast<unsigned char>(bytes[i]) << 16;
        if (left == 2) n |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        text += kAlphabet[(n >> 18) & 63];
        text += kAlphabet[(n >> 12) & 63];
        if (left == 2) text += kAlphabet[(n >> 6) & 63];
    }
    return text;
}

// Values that are not strings keep their JSON spelling, so 5 becomes "5" and true becomes "true".
std::string CellText(const Json& cell) { return cell.is_string() ? cell.get<std::string>() : cell.dump(); }

std::string Checked(const engine::HttpRequest& answer) {
    if (std::string error = ServiceError(answer); !error.empty()) throw std::runtime_error(error);
    return answer.BodyText();
}

}  // namespace

// The client's error text decides whether the request failed; the body is searched only for a
// better message. It may nest the text as error.message or, as OAuth token answers do, give error
// as a plain string such as "invalid_grant".
std::string ServiceError(const engine::HttpRequest& answer) {
    if (answer.error().empty()) return {};
    const auto document = engine::ParseJson(answer.BodyText());
    if (document && document->is_object() && document->contains("error")) {
        const Json& error = (*document)["error"];
        if (error.is_object() && error.contains("message") && error["message"].is_string()) {
            return error["message"].get<std::string>();
        }
        if (error.is_string()) return error.get<std::string>();
    }
    return answer.error();
}

Spreadsheet ReadSpreadsheet(const std::string& json) {
    const auto document = engine::ParseJson(json);
    if (!document || !document->is_object()) throw std::runtime_error("the spreadsheet answer is not JSON");
    Spreadsheet spreadsheet;
    // An answer without "sheets" gives an empty list, and a sheet without a title is passed over.
    for (const Json& sheet : document->value("sheets", Json::array())) {
        if (sheet.contains("properties") && sheet["properties"].contains("title")) {
            spreadsheet.sheetTitles.push_back(CellText(sheet["properties"]["title"]));
        }
    }
    return spreadsheet;
}

std::optional<SheetRows> ReadValues(const std::string& json) {
    const auto document = engine::ParseJson(json);
    if (!document || !document->is_object()) throw std::runtime_error("the values answer is not JSON");
    const auto values = document->find("values");
    // The service leaves "values" out for an empty range, so its absence means no data and not a
    // failure.
    if (values == document->end() || !values->is_array() || values->empty()) return std::nullopt;
    SheetRows rows;
    for (const Json& row : *values) {
        // Added before the row's type is tested, so an entry that is not an array becomes an empty
        // row and later rows keep their positions.
        auto& cells = rows.emplace_back();
        if (row.is_array()) {
            for (const Json& cell : row) cells.push_back(CellText(cell));
        }
    }
    return rows;
}

SpreadsheetService::SpreadsheetService(const std::filesystem::path& keyFile, std::string address,
                                       std::string applicationName)
    : m_Address(std::move(address)), m_ApplicationName(std::move(applicationName)) {
    const auto text = engine::Files::ReadText(keyFile);
    const auto key = text ? engine::ParseJson(*text) : std::nullopt;
    // Dereferences key, so it may be called only after the object test below. A missing or
    // non-string member comes back empty.
    const auto member = [&key](const char* name) {
        return key->contains(name) && (*key)[name].is_string() ? (*key)[name].get<std::string>() : std::string{};
    };
    if (key && key->is_object()) {
        m_ClientEmail = member("client_email");
        m_PrivateKey = member("private_key");
        m_TokenUri = member("token_uri");
    }
    // An unreadable file, bad JSON and missing members all end here. The trial signature exposes
    // an unusable private key at construction instead of at the first login.
    if (m_ClientEmail.empty() || m_TokenUri.empty() || !engine::HttpClient::RefusalOf(m_TokenUri).empty() ||
        !engine::SignRs256(m_PrivateKey, "")) {
        throw std::runtime_error("authentication error");
    }
}

// Builds a JWT: encoded header and claims joined by a dot, then the signature over both. Issued at
// second 1000, it expires at 4600. These times come from the system clock because the receiver
// compares them with its own.
std::string SpreadsheetService::MakeAssertion(std::chrono::system_clock::time_point now) const {
    const long issued = std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
    const Json header = {{"alg", "RS256"}, {"typ", "JWT"}};
    const Json claims = {{"iss", m_ClientEmail},
                         {"scope", kScope},
                         {"aud", m_TokenUri},
                         {"iat", issued},
                         {"exp", issued + kTokenLifetimeSeconds}};
    // The signature covers exactly this text, so the same string must be sent and not serialised a
    // second time.
    const std::string signedPart = Base64Url(header.dump()) + "." + Base64Url(claims.dump());
    const auto signature = engine::SignRs256(m_PrivateKey, signedPart);
    if (!signature) throw std::runtime_error("authentication error");
    return signedPart + "." + Base64Url(*signature);
}

// The returned reference is to the cached token, which the next renewal overwrites; Authorized
// copies it into a header at once.
const std::string& SpreadsheetService::BearerToken() {
    // A token granted for 3600 seconds is reused for a little under 3540. The steady clock keeps
    // this unaffected by changes to the system time.
    if (!m_Token.empty() && std::chrono::steady_clock::now() + kTokenMargin < m_TokenExpiry) return m_Token;
    engine::HttpSendOptions login;
    login.method = "POST";
    login.headers = {{"Content-Type", "application/x-www-form-urlencoded"}};
    // The grant type contains colons and is percent-encoded. The assertion is Base64url text and
    // dots, which a form carries unchanged.
    const std::string form = "grant_type=" + engine::PercentEncode("urn:ietf:params:oauth:grant-type:jwt-bearer") +
                             "&assertion=" + MakeAssertion(std::chrono::system_clock::now());
    login.body.assign(form.begin(), form.end());
    const auto answer = engine::HttpClient::SendBlocking(m_TokenUri, std::move(login));
    const auto document = engine::ParseJson(Checked(*answer));
    if (!document || !document->is_object() || !document->contains("access_token") ||
        !(*document)["access_token"].is_string()) {
        throw std::runtime_error("authentication error");
    }
    m_Token = (*document)["access_token"].get<std::string>();
    // Without "expires_in" the lifetime is 0: the token serves this call, and the next one logs in
    // again.
    const long lifetime = document->value("expires_in", 0L);
    m_TokenExpiry = std::chrono::steady_clock::now() + std::chrono::seconds(lifetime);
    return m_Token;
}

// May send a blocking login before it returns, and throws when that fails. The content type is set
// only when there is a body.
engine::HttpSendOptions SpreadsheetService::Authorized(std::string method, std::string body) {
    engine::HttpSendOptions options;
    options.method = std::move(method);
    options.headers = {{"Authorization", "Bearer " + BearerToken()}, {"User-Agent", m_ApplicationName}};
    if (!body.empty()) {
        options.headers.emplace_back("Content-Type", "application/json");
        options.body.assign(body.begin(), body.end());
    }
    return options;
}

// The service address must not end with a slash, since one is added here.
std::string SpreadsheetService::SpreadsheetUrl(const std::string& spreadsheetId) const {
    return fmt::format("{}/{}", m_Address, engine::PercentEncode(spreadsheetId));
}

// A range contains a sheet title, which may hold spaces or other reserved characters, so it is
// encoded as one part of the path.
std::string SpreadsheetService::ValuesUrl(const std::string& spreadsheetId, const std::string& range) const {
    return fmt::format("{}/values/{}", SpreadsheetUrl(spreadsheetId), engine::PercentEncode(range));
}

Spreadsheet SpreadsheetService::GetSpreadsheet(const std::string& spreadsheetId) {
    return ReadSpreadsheet(Checked(*engine::HttpClient::SendBlocking(SpreadsheetUrl(spreadsheetId), Authorized("GET"))));
}

std::optional<SheetRows> SpreadsheetService::GetValues(const std::string& spreadsheetId, const std::string& range) {
    const std::string url = ValuesUrl(spreadsheetId, range) + "?majorDimension=ROWS";
    return ReadValues(Checked(*engine::HttpClient::SendBlocking(url, Authorized("GET"))));
}

// The range goes into both the address and the body, and the service expects the two to agree.
void SpreadsheetService::UpdateValues(const std::string& spreadsheetId, const std::string& range,
                                      const std::string& majorDimension, const SheetGrid& grid) {
    Json values = Json::array();
    for (const auto& row : grid) {
        Json cells = Json::array();
        // None is sent as JSON null, which the service skips; an empty string would clear the cell
        // instead.
        for (const auto& cell : row) cells.push_back(cell ? Json(*cell) : Json());
        values.push_back(std::move(cells));
    }
    const Json body = {{"range", range}, {"majorDimension", majorDimension}, {"values", std::move(values)}};
    const std::string url = ValuesUrl(spreadsheetId, range) + "?valueInputOption=RAW";
    Checked(*engine::HttpClient::SendBlocking(url, Authorized("PUT", body.dump())));
}

// The titles go out in one batch, which the service applies as a whole: if one is refused, for
// example as a duplicate, none is added.
void SpreadsheetService::AddSheets(const std::string& spreadsheetId, const std::vector<std::string>& titles) {
    Json requests = Json::array();
    for (const auto& title : titles) requests.push_back({{"addSheet", {{"properties", {{"title", title}}}}}});
    const Json body = {{"requests", std::move(requests)}};
    // The suffix is appended after the id has been encoded, so its colon stays literal.
    Checked(*engine::HttpClient::SendBlocking(SpreadsheetUrl(spreadsheetId) + ":batchUpdate",
                                              Authorized("POST", body.dump())));
}

namespace {

// Parameters are taken by value because the coroutine outlives the call that starts it, and
// references could dangle.
template <typename Result>
engine::Routine AwaitRead(std::shared_ptr<engine::HttpRequest> answer, Result (*read)(const std::string&),
                          std::function<void(const std::string&, const std::optional<Result>&)> callback) {
    co_await answer;
    std::string error = ServiceError(*answer);
    std::optional<Result> result;
    // The parsers throw on malformed text, and the catch turns that into the error text so that
    // the callback still runs. The callback stays outside the try, so its own exceptions are not
    // taken for read errors.
    if (error.empty()) {
        try {
            result = read(answer->BodyText());
        } catch (const std::exception& failure) {
            error = failure.what();
        }
    }
    callback(error, result);
}

}  // namespace

void SpreadsheetService::GetSpreadsheetAsync(
    const std::string& spreadsheetId,
    std::function<void(const std::string&, const std::optional<Spreadsheet>&)> callback) {
    // The coroutine holds the request and the callback but not the service, so this object need
    // not live until the answer comes.
    auto answer = engine::HttpClient::Send(SpreadsheetUrl(spreadsheetId), Authorized("GET"));
    Coroutines::CoroutineManager::Instance().StartExternalCoroutine(
        AwaitRead<Spreadsheet>(std::move(answer), &ReadSpreadsheet, std::move(callback)));
}

void SpreadsheetService::GetValuesAsync(
    const std::string& spreadsheetId, const std::string& range,
    std::function<void(const std::string&, const std::optional<SheetRows>&)> callback) {
    auto answer = engine::HttpClient::Send(ValuesUrl(spreadsheetId, range) + "?majorDimension=ROWS", Authorized("GET"));
    // Result is itself an optional here: an empty outer one means the read failed, an empty inner
    // one that the range held no data. The lambda flattens both to none, and the error text tells
    // them apart.
    Coroutines::CoroutineManager::Instance().StartExternalCoroutine(AwaitRead<std::optional<SheetRows>>(
        std::move(answer), &ReadValues,
        [callback = std::move(callback)](const std::string& error, const std::optional<std::optional<SheetRows>>& rows) {
            callback(error, rows ? *rows : std::nullopt);
        }));
}

}  // namespace Pelmak::Config::Google
