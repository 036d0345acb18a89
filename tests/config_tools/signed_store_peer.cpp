/*
 * Starts the object store and then the signature gate in front of it, and writes credential files
 * that carry the store's access key.
 */
#include "signed_store_peer.h"

#include <cstdlib>

#include <fmt/format.h>

#include "engine/platform/app_folders.h"
#include "engine/platform/http_client.h"

namespace liveops_testing {

// The last argument replaces a NODE_OPTIONS value that is already set.
SignedStorePeer::LegacyCiphers::LegacyCiphers() { setenv("NODE_OPTIONS", "--openssl-legacy-provider", 1); }

SignedStorePeer::SignedStorePeer(std::string bucket) : m_Store(std::move(bucket)) {
    // Leaves m_Gate null, so running() is false; Address() must not be called then.
    if (!m_Store.running()) return;
    // Debian's interpreter by its path: another python3 first on PATH may not reach Debian's botocore.
    m_Gate = engine::testing::TestPeer::Start({"/usr/bin/python3", "-u",
                                               std::string(KESTRUNE_PEERS_DIR) + "/s3_signature_gate.py",
                                               m_Store.Address(), engine::HttpClient::ExtraCaFile().string(),
                                               kAccessKey, kSecretKey},
                                              R"(gate listening on 127\.0\.0\.1:(\d+))");
}

// The doubled braces are fmt's escape for literal ones. Values go in unescaped, so a secret with a
// quote or backslash would not give valid JSON.
std::filesystem::path WriteCredentialFile(const std::string& name, const std::string& secretKey) {
    const auto path = engine::AppFolders::UserConfigPath() / name;
    WriteFile(path, fmt::format(R"({{"accessKeyId": "{}", "secretAccessKey": "{}"}})", SignedStorePeer::kAccessKey,
                                secretKey));
    return path;
}

}  // namespace liveops_testing
