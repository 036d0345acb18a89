#include "engine/platform/http_client.h"

#include <fstream>

#include <gtest/gtest.h>

#include "engine/testing/test_peer.h"
#include "engine/testing/test_world.h"

namespace engine {
namespace {

// python3's http.server on the test world's persistent folder, which it serves.
class HttpClientTest : public ::testing::Test {
protected:
    HttpClientTest()
        : m_Peer(testing::TestPeer::Start({"python3", "-u", "-m", "http.server", "0", "--bind", "127.0.0.1"},
                                          R"(port (\d+))", m_World.persistentFolder())) {}

    void Serve(const std::string& name, const std::string& content) {
        std::filesystem::create_directories((m_World.persistentFolder() / name).parent_path());
        std::ofstream(m_World.persistentFolder() / name, std::ios::binary) << content;
    }
    std::shared_ptr<HttpRequest> Fetch(const std::string& url, HttpGetOptions options = {}) {
        auto request = HttpClient::Get(url, options);
        EXPECT_TRUE(m_World.StepUntilReal([&] { return request->isDone(); }, 10.0)) << url;
        return request;
    }
    std::string At(const std::string& path) const { return m_Peer->Address() + path; }

    testing::TestWorld m_World;
    std::unique_ptr<testing::TestPeer> m_Peer;
};

TEST_F(HttpClientTest, BodyStatusAndHeaders) {
    ASSERT_TRUE(m_Peer);
    Serve("folder/doc.txt", "hello");
    const auto request = Fetch(At("/folder/doc.txt"));
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(request->status(), 200);
    EXPECT_EQ(request->BodyText(), "hello");
    const auto& headers = request->headers();
    EXPECT_NE(std::find(headers.begin(), headers.end(), std::pair<std::string, std::string>{"Content-Length", "5"}),
              headers.end());
    // A folder without its slash is redirected to the listing.
    const auto listing = Fetch(At("/folder"));
    EXPECT_EQ(listing->status(), 200);
    EXPECT_NE(listing->BodyText().find("doc.txt"), std::string::npos);
}

TEST_F(HttpClientTest, FailuresCarryTheirReason) {
    ASSERT_TRUE(m_Peer);
    Serve("big.bin", std::string(2000, 'x'));
    EXPECT_EQ(Fetch(At("/absent"))->error(), "HTTP 404");
    EXPECT_EQ(Fetch(At("/big.bin"), {.maxBodyBytes = 1000})->error(), "body larger than 1000 bytes");
    EXPECT_NE(Fetch("http://127.0.0.1:1/")->error(), "");
}

TEST_F(HttpClientTest, RefusedAddressesFailAtOnce) {
    for (const std::string url : {"ftp://127.0.0.1/x", "file:///etc/passwd", "http://user:secret@127.0.0.1/",
                                  "http://user@127.0.0.1/", "not an address"}) {
        const auto request = HttpClient::Get(url);
        EXPECT_TRUE(request->isDone()) << url;
        EXPECT_NE(request->error(), "") << url;
    }
}

TEST_F(HttpClientTest, TimeOutAgainstAPeerThatNeverAnswers) {
    testing::SilentSocket silent;
    const auto request = Fetch("http://127.0.0.1:" + std::to_string(silent.port()) + "/", {.timeoutSeconds = 0.5});
    EXPECT_NE(request->error(), "");
    EXPECT_EQ(request->status(), 0);
}

TEST_F(HttpClientTest, RequestsBeyondTheParallelLimitWaitTheirTurn) {
    ASSERT_TRUE(m_Peer);
    Serve("doc.txt", "x");
    std::vector<std::shared_ptr<HttpRequest>> requests;
    for (int i = 0; i < 3 * HttpClient::kMaxParallelTransfers; ++i) requests.push_back(HttpClient::Get(At("/doc.txt")));
    EXPECT_TRUE(m_World.StepUntilReal(
        [&] { return std::all_of(requests.begin(), requests.end(), [](const auto& r) { return r->isDone(); }); },
        10.0));
    for (const auto& request : requests) EXPECT_EQ(request->BodyText(), "x");
}

TEST(HttpClientWorldTest, AnUnfinishedRequestEndsWithItsWorld) {
    testing::SilentSocket silent;
    std::shared_ptr<HttpRequest> request;
    {
        testing::TestWorld world;
        request = HttpClient::Get("http://127.0.0.1:" + std::to_string(silent.port()) + "/");
        world.Step();
    }
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->error(), "request abandoned");
}

}  // namespace
}  // namespace engine
