/*
 * Gives the live-ops tests their folders, packed blocks, settings text and local servers.
 * LiveopsTest points the packaged path at a folder of its own and resets the static managers
 * before and after each test. The two peers start real server processes on ports the system
 * chooses, and the tests build their addresses from what those processes report. Files and objects
 * put into a peer are what the remote loads later fetch.
 */
#include "liveops_fixture.h"

#include <fstream>
#include <random>

#include <curl/curl.h>
#include <fmt/format.h>

#include "engine/platform/app_folders.h"
#include "engine/platform/http_client.h"
#include "liveops/Config/abt_manager.h"
#include "liveops/Config/config_manager.h"
#include "liveops/Config/config_model_manager.h"
#include "liveops/support/compression_utils.h"

namespace liveops_testing {

namespace fs = std::filesystem;

fs::path MakeFolder(const std::string& name) {
    std::random_device seed;
    // The random eight hex digits keep tests that run side by side out of each other's folders.
    const fs::path folder = fs::temp_directory_path() / fmt::format("kestrune-{}-{:08x}", name, seed());
    fs::create_directories(folder);
    return folder;
}

void WriteFile(const fs::path& path, std::string_view text) {
    fs::create_directories(path.parent_path());
    // The stream is a temporary, so the file is flushed and closed at the end of this statement
    // and can be read or served right away. Binary mode keeps compressed blocks byte for byte.
    std::ofstream(path, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
}

std::vector<std::uint8_t> Block(std::string_view text) { return Pelmak::Util::CompressionUtils::Compress(text); }

std::string AdminModelJson(const std::string& configUri, const std::string& fallbackUri, int version) {
    // Doubled braces come out as single ones. The addresses are arguments, not part of the format,
    // so placeholders such as {0} inside them survive for the loader to fill in.
    return fmt::format(R"({{"ConfigUri": "{}", "ConfigFallbackUri": "{}", "ConfigVersion": {},
        "Profiles": [{{"Id": "test", "S3Bucket": "bucket"}}], "ProfileIndex": 0}})",
                       configUri, fallbackUri, version);
}

namespace {

void ResetPackages() {
    Pelmak::Config::ConfigManager::ResetForTests();
    Pelmak::Config::ConfigModelManager::ResetForTests();
    Pelmak::Config::ABTManager::ResetForTests();
}

}  // namespace

// The world is declared before the folder in the class, so both exist when this body runs.
LiveopsTest::LiveopsTest() : m_Packaged(MakeFolder("packaged")) {
    ResetPackages();
    engine::AppFolders::SetPackagedPath(m_Packaged);
}

LiveopsTest::~LiveopsTest() {
    // Members are destroyed after this body, so the managers are reset while the world is still
    // there.
    ResetPackages();
    std::error_code ignored;
    // The overload with an error code does not throw, which matters in a destructor; a folder that
    // cannot be removed is left behind.
    fs::remove_all(m_Packaged, ignored);
}

void LiveopsTest::WritePackaged(const std::string& relativePath, std::string_view text) {
    WriteFile(m_Packaged / relativePath, text);
}

bool LiveopsTest::StepUntil(const std::function<bool()>& condition, double realSeconds) {
    return m_World.StepUntilReal(condition, realSeconds);
}

WebPeer::WebPeer() : m_Root(MakeFolder("web")) {
    // Port 0 lets the system pick a free port, and the pattern takes it from the server's first
    // line, such as "port 54321". Without -u Python would buffer that line when writing to a pipe
    // and the port would not arrive.
    m_Peer = engine::testing::TestPeer::Start({"python3", "-u", "-m", "http.server", "0", "--bind", "127.0.0.1"},
                                              R"(port (\d+))", m_Root);
}

void WebPeer::Put(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    WriteFile(m_Root / path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

ObjectStorePeer::ObjectStorePeer(std::string bucket) : m_Root(MakeFolder("store")), m_Bucket(std::move(bucket)) {
    const std::string key = (m_Root / "key.pem").string();
    const std::string cert = (m_Root / "cert.pem").string();
    // The key has no passphrase, so the server can load it unattended. The alternative name
    // carries the IP address because the client connects by address and checks it against the
    // certificate.
    const std::vector<std::string> openssl = {
        "openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes",        "-keyout", key,
        "-out",    cert,  "-days", "2",       "-subj",    "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"};
    // Without a certificate there is no server to start: m_Peer stays null and running() reports
    // false.
    if (engine::testing::RunProgram(openssl) != 0) return;
    const std::string s3rver = std::string(KESTRUNE_PEERS_DIR) + "/node_modules/.bin/s3rver";
    m_Peer = engine::testing::TestPeer::Start({s3rver, "-d", (m_Root / "data").string(), "-a", "127.0.0.1", "-p", "0",
                                               "--key", key, "--cert", cert, "--configure-bucket", m_Bucket},
                                              R"(listening on 127\.0\.0\.1:(\d+))");
    engine::HttpClient::TrustExtraCaFileForTests(cert);
}

ObjectStorePeer::~ObjectStorePeer() {
    // Trust is withdrawn and the server dropped before the folder with the certificate and the
    // stored data goes.
    engine::HttpClient::TrustExtraCaFileForTests({});
    m_Peer.reset();
    std::error_code ignored;
    fs::remove_all(m_Root, ignored);
}

long ObjectStorePeer::Put(const std::string& key, const std::vector<std::uint8_t>& bytes) {
    CURL* curl = curl_easy_init();
    const std::string url = fmt::format("{}/{}/{}", Address(), m_Bucket, key);
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "PUT");
    // The body is not copied by libcurl, so the bytes must live until the transfer is done. The
    // explicit size is needed as compressed data may contain zero bytes, where a string length
    // would stop.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, bytes.data());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(bytes.size()));
    curl_easy_setopt(curl, CURLOPT_CAINFO, (m_Root / "cert.pem").c_str());
    // Swallows the response body, which libcurl would otherwise print. Returning less than the
    // full size would abort the transfer, and the plus sign turns the lambda into the plain
    // function pointer that the variadic call needs.
    curl_easy_setopt(
        curl, CURLOPT_WRITEFUNCTION, +[](char*, std::size_t size, std::size_t count, void*) { return size * count; });
    // Stays 0 when the transfer itself fails, so a caller expecting 200 fails either way.
    long status = 0;
    if (curl_easy_perform(curl) == CURLE_OK) curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);
    return status;
}

}  // namespace liveops_testing
