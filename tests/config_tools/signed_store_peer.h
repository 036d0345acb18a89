#pragma once
// The object store behind a signature gate: s3rver accepts any secret with its access key, so the gate
// (botocore's signer under Debian's python3) recomputes every signature from the store's test keys and forwards
// only matches. Clients talk plain HTTP to the gate on 127.0.0.1.

#include <memory>
#include <string>

#include "liveops_fixture.h"

namespace liveops_testing {

class SignedStorePeer {
public:
    // s3rver's published test keys.
    static constexpr const char* kAccessKey = "S3RVER";
    static constexpr const char* kSecretKey = "S3RVER";

    explicit SignedStorePeer(std::string bucket = "bucket");
    bool running() const { return m_Store.running() && m_Gate != nullptr; }
    // The gate's address, the endpoint the client is given.
    std::string Address() const { return m_Gate->Address(); }
    ObjectStorePeer& store() { return m_Store; }

private:
    // s3rver makes its listing continuation tokens with a cipher Node's OpenSSL 3 keeps in its legacy provider;
    // set before the store starts, which inherits it.
    struct LegacyCiphers {
        LegacyCiphers();
    } m_LegacyCiphers;
    ObjectStorePeer m_Store;
    std::unique_ptr<engine::testing::TestPeer> m_Gate;
};

// A credential file in the user's configuration folder, returning its path.
std::filesystem::path WriteCredentialFile(const std::string& name, const std::string& secretKey);

}  // namespace liveops_testing
