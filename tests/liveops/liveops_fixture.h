#pragma once
// The live-ops tests' world: a test world with a packaged folder of the test's own (settings asset, packaged
// documents), every static package back at its start, and the peers the remote paths talk to.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/math/random.h"
#include "engine/testing/test_peer.h"
#include "engine/testing/test_world.h"

namespace liveops_testing {

// Every draw gives the same number: 0 reads as Random::Value() 0, UINT32_MAX as 1.
class FixedSource final : public engine::RandomSource {
public:
    explicit FixedSource(uint32_t number) : m_Number(number) {}
    uint32_t NextUInt() override { return m_Number; }

private:
    uint32_t m_Number;
};

std::filesystem::path MakeFolder(const std::string& name);
void WriteFile(const std::filesystem::path& path, std::string_view text);
std::vector<std::uint8_t> Block(std::string_view text);

// A settings asset whose two addresses are the given templates; bucket "bucket", version `version`.
std::string AdminModelJson(const std::string& configUri, const std::string& fallbackUri, int version = 1);

class LiveopsTest : public ::testing::Test {
protected:
    LiveopsTest();
    ~LiveopsTest() override;

    // The packaged Data folder of this test.
    const std::filesystem::path& packaged() const { return m_Packaged; }
    void WritePackaged(const std::string& relativePath, std::string_view text);
    // Frames with real pauses until the condition holds (peers answer in real time).
    bool StepUntil(const std::function<bool()>& condition, double realSeconds = 10.0);

    engine::testing::TestWorld m_World;

private:
    std::filesystem::path m_Packaged;
};

// python3's http.server on a folder of its own: files written there are served at their paths.
class WebPeer {
public:
    WebPeer();
    bool running() const { return m_Peer != nullptr; }
    std::string Address() const { return m_Peer->Address(); }
    void Put(const std::string& path, const std::vector<std::uint8_t>& bytes);

private:
    std::filesystem::path m_Root;
    std::unique_ptr<engine::testing::TestPeer> m_Peer;
};

// s3rver over TLS with a certificate for 127.0.0.1 made here; the client trusts it while the peer lives.
// Objects are seeded with plain PUTs, as the store takes them without a signature.
class ObjectStorePeer {
public:
    explicit ObjectStorePeer(std::string bucket = "bucket");
    ~ObjectStorePeer();
    bool running() const { return m_Peer != nullptr; }
    std::string Address() const { return m_Peer->Address("https"); }
    // The HTTP status of the PUT.
    long Put(const std::string& key, const std::vector<std::uint8_t>& bytes);

private:
    std::filesystem::path m_Root;
    std::string m_Bucket;
    std::unique_ptr<engine::testing::TestPeer> m_Peer;
};

}  // namespace liveops_testing
