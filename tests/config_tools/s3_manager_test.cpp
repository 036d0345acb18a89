/*
 * Runs the S3 client against a local store whose gate checks each request's signature, and against
 * a canned server for one listing the store would not give. Asynchronous calls finish while the
 * test steps its world, so tests start a call, step until the callback has set a local, and then
 * look at the result. Blocking uploads report by throwing instead. The last test needs no server
 * and covers credential files and regions.
 */
#include "liveops/Config/AWS/s3_manager.h"

#include <optional>
#include <stdexcept>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include "engine/core/log.h"
#include "engine/platform/app_folders.h"
#include "engine/platform/http_client.h"
#include "signed_store_peer.h"
#include "spreadsheet_peer.h"

namespace liveops_testing {
namespace {

using Pelmak::Config::AWS::S3Manager;
using ::testing::ElementsAre;

std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// Supplies clients for the gated store and turns the callback calls into blocking ones. The
// callbacks write to locals of the helper, so a helper must not return while its call can still
// answer.
class S3ManagerTest : public LiveopsTest {
protected:
    // The default secret is the one the gate signs with; passing another gives a client whose
    // requests it refuses.
    S3Manager Client(const std::string& secret = SignedStorePeer::kSecretKey) {
        return S3Manager(SignedStorePeer::kAccessKey, secret, "us-east-1", m_Peer.Address());
    }
    std::vector<std::string> List(S3Manager& client, const std::string& prefix) {
        // An optional tells an empty listing from one that never arrived; the second fails the
        // wait and returns an empty list.
        std::optional<std::vector<std::string>> files;
        client.ListFiles("bucket", prefix, [&](const std::string& error, const std::vector<std::string>& found) {
            EXPECT_EQ(error, "");
            files = found;
        });
        EXPECT_TRUE(StepUntil([&] { return files.has_value(); }));
        return files.value_or(std::vector<std::string>{});
    }
    // Folds failure into the returned text with an "error: " prefix, so one string comparison
    // covers both outcomes.
    std::string Get(S3Manager& client, const std::string& key) {
        std::optional<std::string> text;
        client.GetFile("bucket", key, [&](const std::string& error, const std::vector<std::uint8_t>& bytes) {
            text = error.empty() ? std::string(bytes.begin(), bytes.end()) : "error: " + error;
        });
        EXPECT_TRUE(StepUntil([&] { return text.has_value(); }));
        return text.value_or("");
    }

    SignedStorePeer m_Peer;
    engine::LogCapture m_Log;
};

TEST_F(S3ManagerTest, ListsTheVariantsWithoutTheirFolderAndFollowsPages) {
    ASSERT_TRUE(m_Peer.running());
    // The first key is the folder's own placeholder and the last lies outside the prefix. Neither
    // may appear in the listing, and the other two lose the prefix.
    for (const char* key : {"config_model/variants/", "config_model/variants/a.dat", "config_model/variants/b.dat",
                            "config_model/config_model_1.dat"}) {
        ASSERT_EQ(m_Peer.store().Put(key, Bytes("x")), 200);
    }
    for (int i = 0; i < 5; ++i) ASSERT_EQ(m_Peer.store().Put("paged/key_" + std::to_string(i), Bytes("x")), 200);
    S3Manager client = Client();
    EXPECT_THAT(List(client, "config_model/variants/"), ElementsAre("a.dat", "b.dat"));
    // Five keys at two a page take three requests, 2 + 2 + 1, so the full list proves that
    // continuation is followed to the end.
    client.SetListPageSize(2);
    EXPECT_THAT(List(client, "paged/"), ElementsAre("key_0", "key_1", "key_2", "key_3", "key_4"));
}

TEST_F(S3ManagerTest, UploadsPubliclyReadableFilesAndFoldersThroughTheGate) {
    ASSERT_TRUE(m_Peer.running());
    const auto folder = m_World.persistentFolder() / "upload";
    WriteFile(folder / "one.json", "1");
    WriteFile(folder / "deep/two.json", "22");
    S3Manager client = Client();
    // Keys are signed as encoded, segment by segment.
    client.UploadFile(folder / "one.json", "bucket", "single/one file+1.json");
    // Keys are the paths below the folder joined to the given prefix, so deep/two.json is stored
    // as tree/deep/two.json.
    client.UploadDirectory(folder, "bucket", "tree");
    std::optional<std::string> uploaded;
    client.UploadFileAsync(folder / "deep/two.json", "bucket", "async/two.json",
                           [&](const std::string& error) { uploaded = error; });
    ASSERT_TRUE(StepUntil([&] { return uploaded.has_value(); }));
    EXPECT_EQ(*uploaded, "");
    // The key holds a space and a plus sign, so reading it back shows that upload and download
    // encode and sign it the same way.
    EXPECT_EQ(Get(client, "single/one file+1.json"), "1");
    EXPECT_EQ(Get(client, "tree/deep/two.json"), "22");
    EXPECT_EQ(Get(client, "async/two.json"), "22");
    EXPECT_THAT(List(client, "tree/"), ElementsAre("deep/two.json", "one.json"));

    // Readable without any credential: the game downloads this way.
    auto anonymous = engine::HttpClient::Get(m_Peer.store().Address() + "/bucket/single/one%20file%2B1.json");
    ASSERT_TRUE(StepUntil([&] { return anonymous->isDone(); }));
    // This request went to the store's own address and not to the gate, with the space as %20 and
    // the plus as %2B.
    EXPECT_EQ(anonymous->BodyText(), "1");

    std::optional<std::string> deleted;
    client.DeleteFile("bucket", "single/one file+1.json", [&](const std::string& error) { deleted = error; });
    ASSERT_TRUE(StepUntil([&] { return deleted.has_value(); }));
    EXPECT_EQ(*deleted, "");
    EXPECT_THAT(Get(client, "single/one file+1.json"), ::testing::StartsWith("error: "));
    // Resolved as a path, this key would name tree/one.json, which exists. The error shows that
    // the dot segment is refused and not resolved.
    EXPECT_THAT(Get(client, "single/../tree/one.json"), ::testing::StartsWith("error: invalid key"));
}

// Tries the asynchronous upload, then the two blocking ones, with a secret the gate does not
// accept.
TEST_F(S3ManagerTest, AWrongSecretIsRefusedOnceAndNeverLogged) {
    ASSERT_TRUE(m_Peer.running());
    const auto file = m_World.persistentFolder() / "variant.dat";
    WriteFile(file, "model");
    const std::string secret = "not-the-store-secret";
    S3Manager client = Client(secret);
    int calls = 0;
    std::string refusal;
    client.UploadFileAsync(file, "bucket", "config_model/variants/spring.dat", [&](const std::string& error) {
        ++calls;
        refusal = error;
    });
    ASSERT_TRUE(StepUntil([&] { return calls > 0; }));
    // Extra steps give a second callback or a retry the chance to show itself before the count is
    // checked.
    m_World.Step(3);
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(refusal, ::testing::HasSubstr("signature"));
    // Counted before the blocking uploads below, so it covers the asynchronous call alone.
    EXPECT_EQ(m_Log.Count(engine::LogLevel::Error, "[S3Manager.UploadFile] "), 1);
    EXPECT_THROW(client.UploadFile(file, "bucket", "x.dat"), std::runtime_error);
    EXPECT_THROW(client.UploadDirectory(m_World.persistentFolder(), "bucket", "folder"), std::runtime_error);
    EXPECT_EQ(m_Log.Count(engine::LogLevel::Error, "[S3Manager.UploadDirectory] "), 1);
    // Runs last, so it searches the log lines of all three refused uploads.
    for (const auto& line : m_Log.Lines()) EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
}

TEST_F(S3ManagerTest, AThrowingCallbackIsLoggedOnceAndNotCalledAgain) {
    ASSERT_TRUE(m_Peer.running());
    ASSERT_EQ(m_Peer.store().Put("list/a", Bytes("x")), 200);
    S3Manager client = Client();
    int calls = 0;
    std::thread::id caller;
    // The callback counts its call before throwing, so a repeated call would be seen even though
    // each one fails.
    client.ListFiles("bucket", "list/", [&](const std::string&, const std::vector<std::string>&) {
        ++calls;
        caller = std::this_thread::get_id();
        throw std::runtime_error("callback failed");
    });
    ASSERT_TRUE(StepUntil([&] { return calls > 0; }));
    m_World.Step(3);
    EXPECT_EQ(calls, 1);
    // The callback ran on the thread that steps the world, which is why it can touch the test's
    // locals without a lock.
    EXPECT_EQ(caller, std::this_thread::get_id());
    EXPECT_EQ(m_Log.Count(engine::LogLevel::Error, "[S3Manager.ListFilesAsync] callback failed"), 1);
}

// Serves a fixed listing with a key that does not start with the requested prefix, to see what the
// client does with it.
TEST(S3ListingTest, AKeyOutsideThePrefixIsListedWhole) {
    engine::testing::TestWorld world;
    httplib::Server canned;
    // Closes each connection after one request, so an idle one does not hold up the stop and join
    // below.
    canned.set_keep_alive_max_count(1);
    canned.Get("/bucket", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(
            "<?xml version=\"1.0\"?><ListBucketResult xmlns=\"http://s3.amazonaws.com/doc/2006-03-01/\">"
            "<Contents><Key>folder/</Key></Contents><Contents><Key>folder/a.dat</Key></Contents>"
            "<Contents><Key>elsewhere/b.dat</Key></Contents><IsTruncated>false</IsTruncated></ListBucketResult>",
            "application/xml");
    });
    // Binding comes before serving because the client's endpoint needs the port.
    const int port = canned.bind_to_any_port("127.0.0.1");
    std::thread serving = ServeInBackground(canned);
    S3Manager client("key", "secret", "eu-west-1", "http://127.0.0.1:" + std::to_string(port));
    std::vector<std::string> files;
    bool done = false;
    client.ListFiles("bucket", "folder/", [&](const std::string&, const std::vector<std::string>& found) {
        files = found;
        done = true;
    });
    // Expects and does not assert: an early return would skip stop and join, and destroying a
    // running std::thread ends the program.
    EXPECT_TRUE(world.StepUntilReal([&] { return done; }, 10.0));
    canned.stop();
    serving.join();
    // The folder's own entry is dropped, "folder/a.dat" loses its prefix, and the key outside
    // stays whole where cutting seven characters would have mangled it.
    EXPECT_THAT(files, ElementsAre("a.dat", "elsewhere/b.dat"));
}

TEST(S3CredentialTest, TheFileIsCheckedInOrder) {
    engine::testing::TestWorld world;
    const auto folder = engine::AppFolders::UserConfigPath();
    const auto missing = folder / "absent.json";
    struct Case {
        std::string content;  // none: no file
        std::string region;
        std::string message;
    };
    // The first case has both a missing file and an unknown region, and the file is what gets
    // named. The second has a good file, which leaves the region. The rest have a known region and
    // differ in content: a missing key, a secret that is not a string, and text that is not JSON.
    const std::vector<Case> cases = {
        {"", "nowhere-1", "missing S3 credential file uri " + missing.string()},
        {R"({"accessKeyId": "a", "secretAccessKey": "b"})", "nowhere-1", "unknown S3 bucket region endpoint"},
        {R"({"accessKeyId": "a"})", "eu-west-1", "malformed S3 credential file content"},
        {R"({"accessKeyId": "a", "secretAccessKey": 7})", "eu-west-1", "malformed S3 credential file content"},
        {R"(secretAccessKey=hidden)", "eu-west-1", "malformed S3 credential file content"},
    };
    for (const auto& c : cases) {
        // Empty content selects the path that is never written; the other cases overwrite one
        // shared file.
        const auto path = c.content.empty() ? missing : folder / "keys.json";
        if (!c.content.empty()) WriteFile(path, c.content);
        try {
            S3Manager client(path, c.region);
            ADD_FAILURE() << c.content;
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), ::testing::StartsWith(c.message)) << c.content;
            // The last case has this word in its file, so the check fails if the message quotes
            // the content.
            EXPECT_THAT(error.what(), ::testing::Not(::testing::HasSubstr("hidden")));
        }
    }
    EXPECT_NO_THROW(S3Manager(WriteCredentialFile("good.json", "s"), "eu-west-1"));
    // Region names are matched with their case, so capitals make a known region unknown.
    EXPECT_THROW(S3Manager(std::string("a"), "b", "EU-WEST-1"), std::runtime_error);
}

}  // namespace
}  // namespace liveops_testing
