/*
 * Drives the static ConfigManager through its load chain: the primary address, then the fallback
 * address, then the cached file, then the packaged copy. The fixture writes the admin settings,
 * subscribes to both outcome events, calls Init and steps the world until an outcome arrives. The
 * "source" property of the loaded document names the copy that served, and the cache file shows
 * what was kept for the next start. Because the manager's state is static, a test that loads
 * several times resets it between loads and subscribes again. The ConfigDocumentTest cases need no
 * world and hand text straight to ProcessConfigData.
 */
#include "liveops/Config/config_manager.h"

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/platform/files.h"
#include "liveops/Config/config_utils.h"
#include "liveops/support/coroutine_manager.h"
#include "liveops_fixture.h"

namespace {

using namespace liveops_testing;
using engine::LogLevel;
using Pelmak::Config::ConfigManager;
using Pelmak::Config::ConfigUtils;

// A loopback port where no test peer listens, so a load that succeeds with this address in one
// slot must have been served by something else. The peers' paths show how the placeholders are
// filled: {0} becomes "bucket" and {1} becomes 1.
constexpr const char* kDown = "http://127.0.0.1:1/{0}/config/config_{1}.dat";

// The source text is pasted into the JSON without escaping, so it must not contain quotes or
// backslashes.
std::string Document(const std::string& source) {
    return R"({"structure": {"source": "string", "count": "int"}, "items": {"source": ")" + source +
           R"(", "count": 3}})";
}

class ConfigManagerTest : public LiveopsTest {
protected:
    // Init, counting the outcomes; both events are subscribed first, as the game does.
    void Load(const std::string& configUri, const std::string& fallbackUri) {
        // The settings have to be on disk before Init, because the addresses to try come from
        // them.
        WritePackaged("Resources/ConfigAdminModel.json", AdminModelJson(configUri, fallbackUri));
        ConfigManager::OnInit.Add([this] { ++inits; });
        ConfigManager::OnError.Add([this](const std::string& error) { errors.push_back(error); });
        ConfigManager::Init();
        // Outcomes must arrive on a later step and not from within Init; a caller may still be
        // setting itself up when Init returns.
        EXPECT_EQ(inits + errors.size(), 0u) << "an outcome inside Init";
        // Either event ends the wait, so a failed load returns here as well as a good one. The
        // limit must stay longer than the time the manager gives a primary that does not answer.
        ASSERT_TRUE(StepUntil([this] { return inits + errors.size() > 0; }, 20.0));
        // The extra steps give a second, unwanted outcome time to arrive, so that the exact counts
        // in the tests would notice it.
        m_World.Step(3);
    }
    std::string Source() { return ConfigManager::GetConfigProperty<std::string>("source"); }
    // An absent file gives no value, which stays distinct from a file that exists but is empty.
    std::optional<std::string> Cached() { return engine::Files::ReadText(ConfigUtils::GetCachedConfigFileUri(1)); }
    void WriteCache(std::string_view text) { engine::Files::WriteAtomic(ConfigUtils::GetCachedConfigFileUri(1), text); }

    std::size_t inits = 0;
    std::vector<std::string> errors;
};

// The fallback is unreachable here, so the values can come from nowhere but the store.
TEST_F(ConfigManagerTest, ObjectStoreOverTlsServes) {
    ObjectStorePeer store;
    ASSERT_TRUE(store.running());
    ASSERT_EQ(store.Put("config/config_1.dat", Block(Document("store"))), 200);
    Load(store.Address() + "/{0}/config/config_{1}.dat", kDown);
    EXPECT_EQ(inits, 1u);
    EXPECT_EQ(Source(), "store");
    EXPECT_EQ(ConfigManager::GetConfigProperty<int>("count"), 3);
    // The cache holds the decoded JSON text, not the compressed block that was served.
    EXPECT_EQ(Cached(), Document("store"));
}

// The primary port is open but gives no answer, so the manager has to give up by waiting and not
// by a refused connection. The switch costs exactly one warning and is no error for the game.
TEST_F(ConfigManagerTest, FallbackServesWhenThePrimaryHangs) {
    engine::testing::SilentSocket silent;
    WebPeer web;
    ASSERT_TRUE(web.running());
    web.Put("bucket/config/config_1.dat", Block(Document("fallback")));
    Load("http://127.0.0.1:" + std::to_string(silent.port()) + "/{0}/config/config_{1}.dat",
         web.Address() + "/{0}/config/config_{1}.dat");
    EXPECT_EQ(inits, 1u);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(m_World.log().Count(LogLevel::Warning, "[ConfigManager.LoadRemoteConfig] "), 1);
    EXPECT_EQ(Source(), "fallback");
    EXPECT_EQ(Cached(), Document("fallback"));
}

// The two remote sources fail at different stages. The first block decodes but its text is not
// JSON; the second does not decode at all. Neither may overwrite the cache, which then serves.
TEST_F(ConfigManagerTest, BadRemoteDocumentLeavesAGoodCacheAndTheNextSourceServes) {
    WebPeer web;
    ASSERT_TRUE(web.running());
    web.Put("bucket/config/config_1.dat", Block("[not a config"));
    // 0x20 asks for a reference of length 3 at offset 1 before any output exists, so the block
    // decodes to empty text and is reported as empty data.
    web.Put("bucket/bad-block/config_1.dat", {0x20, 0x00});
    WriteCache(Document("cache"));
    Load(web.Address() + "/{0}/config/config_{1}.dat", web.Address() + "/{0}/bad-block/config_{1}.dat");
    EXPECT_EQ(inits, 1u);
    EXPECT_EQ(Source(), "cache");
    EXPECT_EQ(Cached(), Document("cache"));
    EXPECT_TRUE(m_World.log().Contains("[ConfigManager.ProcessConfigData] wrong config data format"));
    EXPECT_TRUE(m_World.log().Contains("[ConfigManager.LoadRemoteConfig] null or empty remote config data"));
}

TEST_F(ConfigManagerTest, BothDownFallsToTheCacheThenThePackagedCopy) {
    struct Case {
        std::optional<std::string> cache;
        bool packaged;
        std::string expectedSource;  // empty: OnError
        std::string expectedError;
    };
    const Case cases[] = {
        {Document("cache"), true, "cache", ""},
        {std::string(), true, "packaged", ""},  // an empty cache no longer ends the chain
        {std::string("{broken"), true, "packaged", ""},
        {std::nullopt, true, "packaged", ""},
        {std::nullopt, false, "", "missing streaming assets config file"},
    };
    for (const Case& c : cases) {
        // Without the reset the second case would meet a loaded config and its Init would be
        // ignored. The handlers of the case before go too, otherwise inits would count twice.
        ConfigManager::ResetForTests();
        inits = 0;
        errors.clear();
        // Both files are removed because the case before may have left them: a load served by the
        // packaged copy also writes the cache.
        engine::Files::Delete(ConfigUtils::GetCachedConfigFileUri(1));
        engine::Files::Delete(packaged() / "Config/config_1.json");
        if (c.cache) WriteCache(*c.cache);
        if (c.packaged) WritePackaged("Config/config_1.json", Document("packaged"));
        Load(kDown, kDown);
        if (c.expectedSource.empty()) {
            EXPECT_EQ(errors, std::vector<std::string>{c.expectedError});
            EXPECT_FALSE(ConfigManager::Initialised());
        } else {
            EXPECT_EQ(inits, 1u);
            EXPECT_TRUE(errors.empty());
            EXPECT_EQ(Source(), c.expectedSource);
            // Whichever local copy served ends up in the cache, so the empty and the broken cache
            // are replaced by the packaged text.
            EXPECT_EQ(Cached(), Document(c.expectedSource));
        }
    }
}

// The three settings are no file, text that does not parse, and a profile index of 0 into an empty
// profile list. They end in the same error, reported once and after Init has returned.
TEST_F(ConfigManagerTest, MissingSettingsEndInOneErrorWithoutARequest) {
    const std::string noProfile = R"({"ConfigUri": "http://127.0.0.1:1/", "Profiles": [], "ProfileIndex": 0})";
    for (const std::string& settings : {std::string(), std::string("{]"), noProfile}) {
        ConfigManager::ResetForTests();
        errors.clear();
        inits = 0;
        engine::Files::Delete(packaged() / "Resources/ConfigAdminModel.json");
        if (!settings.empty()) WritePackaged("Resources/ConfigAdminModel.json", settings);
        ConfigManager::OnError.Add([this](const std::string& error) { errors.push_back(error); });
        ConfigManager::Init();
        EXPECT_TRUE(errors.empty());
        m_World.Step(3);
        EXPECT_EQ(errors, std::vector<std::string>{"missing config admin model"});
        EXPECT_FALSE(m_World.log().Contains("loading remote config"));
    }
}

// A repeated Init on a loaded config must not raise OnInit again, so inits stays at 1 even after
// more steps.
TEST_F(ConfigManagerTest, SecondInitIsIgnored) {
    WritePackaged("Config/config_1.json", Document("packaged"));
    Load(kDown, kDown);
    ConfigManager::Init();
    m_World.Step(3);
    EXPECT_EQ(inits, 1u);
    EXPECT_TRUE(m_World.log().Contains("[ConfigManager.Init] config is already loaded, Init ignored"));
}

TEST_F(ConfigManagerTest, ALoadThatWentWithItsHostCanStartAgain) {
    WritePackaged("Resources/ConfigAdminModel.json", AdminModelJson(kDown, kDown));
    WritePackaged("Config/config_1.json", Document("packaged"));
    ConfigManager::Init();
    // The load runs on the coroutine host, so destroying the host's object ends it without an
    // outcome. The next Init must not take that load as still running.
    engine::Destroy(&Pelmak::Coroutines::CoroutineManager::Instance().object());
    m_World.Step(3);
    ConfigManager::OnInit.Add([this] { ++inits; });
    ConfigManager::Init();
    ASSERT_TRUE(StepUntil([this] { return inits > 0; }));
    EXPECT_EQ(Source(), "packaged");
}

// Values are converted by the type named in "structure": 7.0 passes as int 7, the number 12
// becomes the text "12", and an object under a string type is kept as compact JSON. A value that
// does not fit is left out with a warning, and the rest still loads.
TEST(ConfigDocumentTest, ValuesLoadByTheirTypeText) {
    engine::LogCapture log;
    const auto map = ConfigManager::ProcessConfigData(R"({
        "structure": {"b1": "bool", "b2": "bool", "b3": "bool", "i1": "int", "i2": "int", "i3": "int",
                      "f": "float", "s": "string", "n": "int", "o": "string"},
        "items": {"b1": true, "b2": "TRUE", "b3": 1, "i1": 7.0, "i2": 7.5, "i3": 3000000000, "f": 2.5,
                  "s": 12, "n": null, "o": {"a": [1]}, "untyped": 4}})");
    ASSERT_TRUE(map);
    using Pelmak::Records::Value;
    // The maps are compared whole, so b3, i2, i3, n and untyped must be absent and not present
    // with a default. 3000000000 is refused because a 32-bit int ends at 2147483647.
    const std::map<std::string, Value, std::less<>> expected = {{"b1", Value(true)},
                                                                {"b2", Value(true)},
                                                                {"i1", Value(7)},
                                                                {"f", Value(2.5f)},
                                                                {"s", Value(std::string("12"))},
                                                                {"o", Value(std::string(R"({"a":[1]})"))}};
    EXPECT_EQ(*map, expected);
    EXPECT_EQ(log.Count(LogLevel::Warning, "[ConfigUtils.GetConfigTypedValue] stringValue 1 is not of type bool"), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "stringValue 7.5 is not of type int"), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "stringValue 3000000000 is not of type int"), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "[ConfigManager.ProcessConfigData] config property untyped type is missing"),
              1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "config property n is null"), 1);
}

TEST(ConfigDocumentTest, NotADocument) {
    engine::LogCapture log;
    // Nesting this deep could exhaust the stack of a recursive reader, so it must be refused like
    // any other bad text.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // The others are a list at the top, a structure of the wrong kind, missing items, cut-off text
    // and 1e400, which is beyond the range of a double.
    for (const std::string& text :
         {std::string("[1, 2]"), std::string(R"({"structure": [], "items": {}})"), std::string(R"({"structure": {}})"),
          std::string("{"), deep, std::string(R"({"structure": {"a": "float"}, "items": {"a": 1e400}})")}) {
        EXPECT_FALSE(ConfigManager::ProcessConfigData(text)) << text.substr(0, 40);
    }
    EXPECT_EQ(log.Count(LogLevel::Error, "[ConfigManager.ProcessConfigData] wrong config data format"), 6);
}

TEST_F(ConfigManagerTest, TypedReads) {
    ConfigManager::SetConfigProperty("five", Pelmak::Records::Value(5));
    ConfigManager::SetConfigProperty("word", Pelmak::Records::Value(std::string("five")));
    EXPECT_EQ(ConfigManager::GetConfigProperty<std::string>("five"), "5");
    // A failed conversion gives the default with a warning, while a missing name gives the default
    // with an error.
    EXPECT_EQ(ConfigManager::GetConfigProperty<int>("word"), 0);
    EXPECT_EQ(m_World.log().Count(LogLevel::Warning, "[ConfigManager.GetConfigProperty] config property word"), 1);
    EXPECT_EQ(ConfigManager::GetConfigProperty<int>("absent"), 0);
    EXPECT_EQ(m_World.log().Count(LogLevel::Error, "[ConfigManager.GetConfigProperty] missing config property absent"),
              1);
    int value = 9;
    // ConfigProperty is the quiet probe: it returns false and overwrites the 9 with 0, but logs
    // nothing. The count of 1 below is still the entry from the earlier read.
    EXPECT_FALSE(ConfigManager::ConfigProperty("absent", value));
    EXPECT_EQ(value, 0);
    EXPECT_EQ(m_World.log().Count("absent"), 1);
    EXPECT_TRUE(ConfigManager::GetConfigProperty("five", value));
    EXPECT_EQ(value, 5);
}

}  // namespace
