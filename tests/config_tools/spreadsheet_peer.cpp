/*
 * Plays the token endpoint and the spreadsheet API on one local HTTP server. Construction makes an
 * RSA key pair, binds a port and writes a service account file that points the client at this
 * server's token path. The client signs a token request with the private key, the server checks it
 * with the public one and hands out a fixed token, and the other routes demand that token.
 * Handlers run on server threads while the test reads and changes the same sheets, writes and
 * counters, so a mutex guards them.
 */
#include "spreadsheet_peer.h"

#include <chrono>

#include <algorithm>
#include <memory>

#include <openssl/evp.h>
#include <openssl/pem.h>

#include "engine/platform/app_folders.h"
#include "engine/platform/files.h"
#include "engine/testing/test_peer.h"
#include "liveops_fixture.h"

namespace liveops_testing {

namespace {

// Handed out by the token route and compared in Authorized, so the two must use the same value.
constexpr const char* kToken = "token-1";
constexpr const char* kClientEmail = "importer@tools.test";

// Restores the standard alphabet and the padding, then decodes. EVP_DecodeBlock counts padding as
// decoded zero bytes, so the number of "=" is taken off: "YQ" becomes "YQ==", decodes to 3 bytes,
// and 3 - 2 leaves the one byte "a". Undecodable text gives an empty result.
std::string FromBase64Url(std::string text) {
    std::replace(text.begin(), text.end(), '-', '+');
    std::replace(text.begin(), text.end(), '_', '/');
    while (text.size() % 4 != 0) text += '=';
    // Decoding yields three bytes for four characters, so a buffer as long as the text is large
    // enough.
    std::string bytes(text.size(), '\0');
    const int length = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                                       reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    bytes.resize(length < 0 ? 0 : static_cast<std::size_t>(length) - std::count(text.end() - 2, text.end(), '='));
    return bytes;
}

// Checks an RSA signature over SHA-256. A PEM that cannot be read gives a null key and so false.
// Results are compared with 1 because OpenSSL reports a bad signature as 0 and other errors as
// other values, some of them negative, which would count as true.
bool VerifyRs256(const std::string& publicKeyPem, const std::string& message, const std::string& signature) {
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(publicKeyPem.data(), -1), &BIO_free);
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr),
                                                            &EVP_PKEY_free);
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    return key && EVP_DigestVerifyInit(context.get(), nullptr, EVP_sha256(), nullptr, key.get()) == 1 &&
           EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char*>(signature.data()), signature.size(),
                            reinterpret_cast<const unsigned char*>(message.data()), message.size()) == 1;
}

// The claims of a token request the key of the test signed, or nothing.
std::optional<nlohmann::json> VerifiedClaims(const std::string& publicKeyPem, const std::string& assertion) {
    // A token is header.claims.signature, and the signature covers the first two parts with the
    // dot between them. For "aa.bb.cc" the dots are at 2 and 5, so "aa.bb" is verified against the
    // decoded "cc".
    const auto first = assertion.find('.');
    const auto second = assertion.find('.', first + 1);
    if (first == std::string::npos || second == std::string::npos) return std::nullopt;
    if (!VerifyRs256(publicKeyPem, assertion.substr(0, second), FromBase64Url(assertion.substr(second + 1)))) {
        return std::nullopt;
    }
    // Parses without exceptions: bad JSON gives a discarded value, which the caller turns away
    // with its is_object() check.
    return nlohmann::json::parse(FromBase64Url(assertion.substr(first + 1, second - first - 1)), nullptr, false);
}

// Answers with the error object of Google's APIs, the status both in the response and in its
// "code".
void Refuse(httplib::Response& response, int status, const std::string& message) {
    response.status = status;
    response.set_content(nlohmann::json{{"error", {{"code", status}, {"message", message}}}}.dump(),
                         "application/json");
}

}  // namespace

// The server must already be bound to a port and must outlive the returned thread. The caller ends
// it with stop() and then join(). The wait lasts about two seconds at most and lets callers send
// requests, or stop the server, once it is really running.
std::thread ServeInBackground(httplib::Server& server) {
    std::thread serving([&server] { server.listen_after_bind(); });
    // Bounded: a server that cannot listen ends its thread at once and never runs.
    for (int i = 0; i < 2000 && !server.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return serving;
}

SpreadsheetPeer::SpreadsheetPeer() : m_Folder(MakeFolder("sheets")) {
    const auto privateKey = m_Folder / "key.pem";
    m_PublicKey = m_Folder / "public.pem";
    // If either command fails, no server is started and no key file is written, so tests check
    // running() first.
    if (engine::testing::RunProgram({"openssl", "genpkey", "-algorithm", "RSA", "-pkeyopt", "rsa_keygen_bits:2048",
                                     "-out", privateKey.string()}) != 0 ||
        engine::testing::RunProgram({"openssl", "pkey", "-in", privateKey.string(), "-pubout", "-out",
                                     m_PublicKey.string()}) != 0) {
        return;
    }
    m_PublicKeyPem = engine::Files::ReadText(m_PublicKey).value_or("");
    // One request per connection, so the destructor's join does not wait for an idle client.
    m_Server.set_keep_alive_max_count(1);
    // Handlers are registered before the server listens. They read m_Port only when a request
    // arrives, so it may be set on the next line.
    Route();
    m_Port = m_Server.bind_to_any_port("127.0.0.1");
    m_Serving = ServeInBackground(m_Server);
    m_KeyFile = engine::AppFolders::UserConfigPath() / "sheets_service_account.json";
    // Written after binding, because token_uri holds the port the system chose.
    WriteFile(m_KeyFile, nlohmann::json{{"type", "service_account"},
                                        {"client_email", kClientEmail},
                                        {"private_key", engine::Files::ReadText(privateKey).value_or("")},
                                        {"token_uri", "http://127.0.0.1:" + std::to_string(m_Port) + "/token"}}
                             .dump());
}

// The server thread has to end before the members its handlers use are destroyed. It was never
// started if key generation failed, hence the joinable() check. The error code keeps a failed
// removal from throwing out of the destructor.
SpreadsheetPeer::~SpreadsheetPeer() {
    m_Server.stop();
    if (m_Serving.joinable()) m_Serving.join();
    std::error_code ignored;
    std::filesystem::remove_all(m_Folder, ignored);
}

std::string SpreadsheetPeer::Address() const { return "http://127.0.0.1:" + std::to_string(m_Port) + "/v4/spreadsheets"; }

// Replaces the rows of a known title in place and appends a new one, so sheets are listed in the
// order they were first set. The lock allows a change while the server is running.
void SpreadsheetPeer::SetSheet(const std::string& title, Rows rows) {
    std::lock_guard lock(m_Mutex);
    for (auto& [existing, content] : m_Sheets) {
        if (existing == title) {
            content = std::move(rows);
            return;
        }
    }
    m_Sheets.emplace_back(title, std::move(rows));
}

// Returns a copy made under the lock, so later requests do not alter what a test is looking at.
std::vector<nlohmann::json> SpreadsheetPeer::Writes() const {
    std::lock_guard lock(m_Mutex);
    return m_Writes;
}

int SpreadsheetPeer::Logins() const {
    std::lock_guard lock(m_Mutex);
    return m_Logins;
}

std::string SpreadsheetPeer::LastAssertion() const {
    std::lock_guard lock(m_Mutex);
    return m_LastAssertion;
}

// Writes the 401 answer itself on a mismatch, so a handler just returns when this is false.
bool SpreadsheetPeer::Authorized(const httplib::Request& request, httplib::Response& response) const {
    if (request.get_header_value("Authorization") == std::string("Bearer ") + kToken) return true;
    Refuse(response, 401, "Request had invalid authentication credentials.");
    return false;
}

void SpreadsheetPeer::Route() {
    m_Server.Post("/token", [this](const httplib::Request& request, httplib::Response& response) {
        const auto claims = VerifiedClaims(m_PublicKeyPem, request.get_param_value("assertion"));
        const std::string audience = "http://127.0.0.1:" + std::to_string(m_Port) + "/token";
        // The order matters: claims must be known to exist before they are dereferenced, and to be
        // an object before value() is called, which throws on other JSON types.
        if (request.get_param_value("grant_type") != "urn:ietf:params:oauth:grant-type:jwt-bearer" || !claims ||
            !claims->is_object() || claims->value("iss", "") != kClientEmail || claims->value("aud", "") != audience ||
            claims->value("scope", "") != "https://www.googleapis.com/auth/spreadsheets") {
            Refuse(response, 400, "invalid_grant");
            return;
        }
        std::lock_guard lock(m_Mutex);
        // Reached only by accepted requests, so refused ones neither count as sign-ins nor replace
        // the last assertion.
        ++m_Logins;
        m_LastAssertion = request.get_param_value("assertion");
        response.set_content(nlohmann::json{{"access_token", kToken}, {"expires_in", 3599}}.dump(), "application/json");
    });
    m_Server.Get(R"(/v4/spreadsheets/sheet-id)", [this](const httplib::Request& request, httplib::Response& response) {
        if (!Authorized(request, response)) return;
        std::lock_guard lock(m_Mutex);
        nlohmann::json sheets = nlohmann::json::array();
        for (const auto& [title, rows] : m_Sheets) sheets.push_back({{"properties", {{"title", title}}}});
        response.set_content(nlohmann::json{{"sheets", sheets}}.dump(), "application/json");
    });
    m_Server.Get(R"(/v4/spreadsheets/sheet-id/values/(.+))",
                 [this](const httplib::Request& request, httplib::Response& response) {
                     if (!Authorized(request, response)) return;
                     const std::string range = request.matches[1];
                     // "ShopItem!A1:ZZ" gives "ShopItem"; a range without "!" is taken whole as
                     // the title.
                     const std::string title = range.substr(0, range.find('!'));
                     std::lock_guard lock(m_Mutex);
                     for (const auto& [existing, rows] : m_Sheets) {
                         if (existing != title) continue;
                         nlohmann::json answer = {{"range", range}, {"majorDimension", "ROWS"}};
                         // An empty sheet is answered without "values", as the Sheets API does, so
                         // clients have to cope with the missing key.
                         if (!rows.empty()) answer["values"] = rows;
                         response.set_content(answer.dump(), "application/json");
                         return;
                     }
                     Refuse(response, 400, "Unable to parse range: " + range);
                 });
    // Records the request and answers with an empty object. The sheets themselves do not change,
    // so a later read still returns what SetSheet put there.
    const auto recordWrite = [this](const httplib::Request& request, httplib::Response& response) {
        if (!Authorized(request, response)) return;
        std::lock_guard lock(m_Mutex);
        // A body that is not JSON is stored as a discarded value and does not throw. "query" is
        // empty for requests without valueInputOption, such as a batch update.
        m_Writes.push_back({{"method", request.method},
                            {"path", request.path},
                            {"query", request.get_param_value("valueInputOption")},
                            {"body", nlohmann::json::parse(request.body, nullptr, false)}});
        response.set_content("{}", "application/json");
    };
    m_Server.Put(R"(/v4/spreadsheets/sheet-id/values/(.+))", recordWrite);
    m_Server.Post(R"(/v4/spreadsheets/sheet-id:batchUpdate)", recordWrite);
}

}  // namespace liveops_testing
