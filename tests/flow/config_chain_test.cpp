// The coordinator's configuration chain on the real game scene, from documents in the test's own packaged folder;
// the remote addresses are a closed loopback port, or a socket that never answers where the chain must be slow.

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>

#include <nlohmann/json.hpp>

#include "edition/halvex.h"
#include "engine/core/find.h"
#include "engine/platform/app_folders.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/testing/test_peer.h"
#include "engine/time/time.h"
#include "flow/base/tags.h"
#include "liveops/Config/abt_manager.h"
#include "liveops/Config/config_manager.h"
#include "liveops/Config/config_model_manager.h"
#include "liveops/Config/config_utils.h"
#include "liveops/tickets/ticket_manager.h"
#include "screens/achievements_manager.h"
#include "screens/buy_coins_manager.h"
#include "screens/shop_manager.h"
#include "screens/totalizer_data.h"
#include "tests/flow/race_flow_fixture.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Pelmak::Config::ConfigManager;
using Pelmak::Config::ConfigModelManager;
using Pelmak::Tickets::TicketManager;

constexpr const char* kClosed = "http://127.0.0.1:1";
constexpr const char* kRebuilt = "[GameManager.RunConfigSceneReset] rebuilding";
constexpr const char* kStoodFor = "stands for the configuration's";

class ConfigChainTest : public RaceFlowFixture {
protected:
    ConfigChainTest() {
        ResetLiveops();
        world.clock().Set(engine::DateTime(2026, 5, 10, 12, 0, 0));
        fs::copy(engine::testing::TestWorld::PackagedFolder(), packaged, fs::copy_options::recursive);
        config = json::parse(engine::Files::ReadText(packaged / "Config/config_1.json").value());
        model = json::parse(engine::Files::ReadText(packaged / "ConfigModel/config_model_1.json").value());
        SetItem("config_model_uri", std::string(kClosed) + "/model/");
        SetItem("use_config_model", false);
        SetItem("ticket_enabled", false);
        SetItem("totaliser_enabled", false);
        UseConfigAddresses(std::string(kClosed) + "/{0}/config_{1}.dat");
        engine::AppFolders::SetPackagedPath(packaged);
    }
    ~ConfigChainTest() override {
        ResetLiveops();
        engine::AppFolders::ResetForTests();
    }

    // Also forgets the copies and the model version an earlier run kept, which the chain would read before the
    // packaged and remote ones.
    static void ResetLiveops() {
        std::error_code ignored;
        fs::remove_all(Pelmak::Config::ConfigUtils::ConfigCachePath(), ignored);
        fs::remove_all(Pelmak::Config::ConfigUtils::ConfigModelCachePath(), ignored);
        engine::Preferences::DeleteKey(std::string(ConfigModelManager::VersionPlayerPrefKey));
        ConfigManager::ResetForTests();
        ConfigModelManager::ResetForTests();
        Pelmak::Config::ABTManager::ResetForTests();
        TicketManager::ResetForTests();
        GameManager::TicketEnabled = GameManager::TotalizerEnabled = GameManager::BonusModeEnabled = false;
    }

    void SetItem(const std::string& name, json value, const char* type = nullptr) {
        config["items"][name] = std::move(value);
        if (type) config["structure"][name] = type;
    }
    void RemoveItem(const std::string& name) { config["items"].erase(name); }
    json& Table(const std::string& name) {
        for (json& table : model) {
            if (table["name"] == name) return table["items"];
        }
        throw std::out_of_range(name);
    }
    void UseConfigAddresses(const std::string& address) {
        json admin = json::parse(engine::Files::ReadText(packaged / "Resources/ConfigAdminModel.json").value());
        admin["ConfigUri"] = admin["ConfigFallbackUri"] = address;
        engine::Files::WriteAtomic(packaged / "Resources/ConfigAdminModel.json", admin.dump());
    }

    // Writes the documents (a null one is left out), loads the game scene afresh and waits for the chain's last
    // step.
    bool RunChain() {
        LoadGame();
        return WaitForChainEnd();
    }
    void LoadGame() {
        WriteOrRemove(packaged / "Config/config_1.json", config);
        WriteOrRemove(packaged / "ConfigModel/config_model_1.json", model);
        ResetLiveops();
        analytics->calls.clear();
        world.log().Clear();
        content::RegisterGameScenes();
        world.LoadScene("game");
    }
    static void WriteOrRemove(const fs::path& path, const json& document) {
        if (document.is_null()) {
            fs::remove(path);
        } else {
            engine::Files::WriteAtomic(path, document.dump());
        }
    }
    bool WaitForChainEnd(double realSeconds = 15.0) {
        return world.StepUntilReal([this] { return ConfigurationChainEnded(); }, realSeconds);
    }
    int Resets() { return world.log().Count(kRebuilt) + world.log().Count(kStoodFor); }

    // A race object the scene reset destroys.
    engine::Ref<engine::Object> PlaceRaceObject() {
        engine::World::BuildScope build(world.world());
        engine::Object* object = engine::Object::Create("marker");
        object->SetTag(Tags::kBoosterContainer);
        return object;
    }

    const fs::path packaged = world.persistentFolder() / "packaged";
    json config;
    json model;
};

TEST_F(ConfigChainTest, TheModelTablesFollowTheirSwitchesAndSkipRowsOutsideTheirLists) {
    SetItem("use_config_model", true);
    SetItem("process_shop_model", true);
    SetItem("process_achievement_model", true);
    SetItem("process_currency_product_model", true, "bool");
    SetItem("process_score_model", false);
    const int shopItems = static_cast<int>(ShopManager::Instance()->shopItemsSettings.size());
    Table("ShopItem") = json::array({
        {{"id", "first"}, {"index", 0}, {"sellType", 1}, {"achievementIndex", 2}, {"cost", 77}},
        {{"id", "past_the_end"}, {"index", shopItems}, {"sellType", 0}, {"achievementIndex", 0}, {"cost", 5}},
        {{"id", "negative"}, {"index", -1}, {"sellType", 0}, {"achievementIndex", 0}, {"cost", 5}},
    });
    Table("ShopItemIncrementalCost") = json::array({{{"id", "c0"}, {"index", 0}, {"cost", 9}}});
    Table("Achievement") = json::array({{{"id", "a0"}, {"index", 0}, {"type", 2}, {"value", 33}},
                                        {{"id", "a8"}, {"index", 8}, {"type", 2}, {"value", 1}}});
    Table("ConfigValue")[0]["rewardedVideoCoins"] = 321;
    // A packaged model asks for pacing it may not give.
    Table("ConfigValue")[0]["overrideAdDisplayConditions"] = true;
    Table("ConfigValue")[0]["delayInSecondsBeforeFirstInterstitialAdAd"] = 99;

    const ShopItemSettings lastItem = ShopManager::Instance()->shopItemsSettings.back();
    const int pacingBefore = Halvex::DisplayConditions().delayInSecondsBeforeFirstInterstitialAd;
    ASSERT_TRUE(RunChain());
    EXPECT_EQ(world.log().Count("[GameManager.OnConfigManagerInit]"), 1);
    EXPECT_EQ(world.log().Count("[GameManager.OnConfigModelManagerInit]"), 1);

    const ShopItemSettings& first = ShopManager::Instance()->shopItemsSettings[0];
    EXPECT_EQ(first.shopItemSellType, ShopItemSellType::Achievement);
    EXPECT_EQ(first.achievementIndex, 2);
    EXPECT_EQ(first.cost, 77);
    EXPECT_EQ(ShopManager::Instance()->shopItemsSettings.back().cost, lastItem.cost);
    EXPECT_EQ(ShopManager::Instance()->shopItemsSettings_IncrementalCost.at(0), 9);
    const AchievementItem& achievement = AchievementsManager::Instance()->achievements.at(0);
    EXPECT_EQ(achievement.Type, AchievementTypes::JumpXTimes);
    EXPECT_EQ(achievement.XValue, 33);
    EXPECT_EQ(BuyCoinsManager::Instance()->m_CoinsForRewardedVideo, 321);
    EXPECT_EQ(Halvex::DisplayConditions().delayInSecondsBeforeFirstInterstitialAd, pacingBefore);
    EXPECT_EQ(Resets(), 1);

    coordinator().InitializeConfig();
    world.Step(5);
    EXPECT_EQ(world.log().Count(engine::LogLevel::Warning, "[GameManager.InitializeConfig]"), 1);
    EXPECT_EQ(Resets(), 1);
}

TEST_F(ConfigChainTest, SwitchedOffTablesAreLeftAsDesigned) {
    SetItem("use_config_model", true);
    SetItem("process_shop_model", false);
    SetItem("process_achievement_model", false);
    SetItem("process_score_model", false);
    RemoveItem("process_currency_product_model");
    Table("ShopItem")[0]["cost"] = 77;
    Table("ConfigValue")[0]["rewardedVideoCoins"] = 321;
    const int designedCost = ShopManager::Instance()->shopItemsSettings[0].cost;
    const int designedCoins = BuyCoinsManager::Instance()->m_CoinsForRewardedVideo;
    ASSERT_TRUE(RunChain());
    EXPECT_EQ(ShopManager::Instance()->shopItemsSettings[0].cost, designedCost);
    EXPECT_EQ(BuyCoinsManager::Instance()->m_CoinsForRewardedVideo, designedCoins);
    EXPECT_EQ(world.log().Count("[ConfigManager.GetConfigProperty] missing config property "
                                "process_currency_product_model"),
              1);
}

TEST_F(ConfigChainTest, TicketsComeFromTheirPropertiesOrTheDefaults) {
    struct Case {
        const char* name;
        bool withProperties;
        int count, max, rate;
    };
    for (const Case& c : {Case{"properties", true, 4, 9, 60}, Case{"defaults", false, 1, 5, 3600}}) {
        SCOPED_TRACE(c.name);
        SetItem("ticket_enabled", true);
        for (const char* name : {"initial_ticket_count", "max_ticket_count", "ticket_refill_rate"}) RemoveItem(name);
        if (c.withProperties) {
            SetItem("initial_ticket_count", 4);
            SetItem("max_ticket_count", 9);
            SetItem("ticket_refill_rate", 60);
        }
        engine::Preferences::DeleteAll();
        ASSERT_TRUE(RunChain());
        EXPECT_TRUE(GameManager::TicketEnabled);
        EXPECT_EQ(TicketManager::TicketCount(), c.count);
        EXPECT_EQ(TicketManager::MaxTicketCount(), c.max);
        EXPECT_EQ(TicketManager::TicketRefillRate(), c.rate);
        EXPECT_EQ(engine::Preferences::GetInt(TicketManager::kCountKey, -1), c.count);
    }
    SetItem("ticket_enabled", false);
    ASSERT_TRUE(RunChain());
    EXPECT_FALSE(GameManager::TicketEnabled);
    EXPECT_FALSE(TicketManager::Initialised());
}

TEST_F(ConfigChainTest, TheMilestoneTrackRunsUntilItsEndDateAndGatesTheBonusModes) {
    struct Case {
        const char* name;
        bool enabled;
        const char* endDate;  // nullptr: absent
        bool trackOn;
    };
    const Case cases[] = {
        {"passed once its offset applies", true, "10/05/2026 13:30:00 +02:00", false},  // 11:30 UTC
        {"future", true, "10/05/2026 15:30:00 +02:00", true},
        {"past", true, "09/05/2026 23:59:59 +00:00", false},
        {"absent", true, nullptr, false},
        {"unparsable", true, "2026-12-31T00:00:00Z", false},
        {"switched off", false, "31/12/2027 23:59:59 +00:00", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetItem("totaliser_enabled", c.enabled);
        SetItem("enable_bonus_mode", true);
        RemoveItem("totaliser_end_date");
        if (c.endDate) SetItem("totaliser_end_date", c.endDate);
        ASSERT_TRUE(RunChain());
        EXPECT_EQ(GameManager::TotalizerEnabled, c.trackOn);
        EXPECT_EQ(GameManager::BonusModeEnabled, c.trackOn);
        OpenMenu();
        EXPECT_EQ(menu().totalizer->object().activeSelf(), c.trackOn);
        if (std::string(c.name) == "unparsable") {
            EXPECT_EQ(world.log().Count(engine::LogLevel::Warning, "unreadable totaliser_end_date"), 1);
        }
    }
    SetItem("totaliser_enabled", true);
    SetItem("totaliser_end_date", "31/12/2027 23:59:59 +00:00");
    SetItem("enable_bonus_mode", false);
    ASSERT_TRUE(RunChain());
    EXPECT_TRUE(GameManager::TotalizerEnabled);
    EXPECT_FALSE(GameManager::BonusModeEnabled);
}

TEST_F(ConfigChainTest, ARaisedTrackVersionClearsTheBonusPoints) {
    SetItem("totaliser_enabled", true);
    SetItem("totaliser_end_date", "31/12/2027 23:59:59 +00:00");
    for (const auto& [stored, configured, pointsAfter] : {std::tuple{2, 2, 40}, std::tuple{1, 2, 0}}) {
        SCOPED_TRACE(stored);
        SetItem("totaliser_version", configured);
        Kestrune::UI::Totalizer::TotalizerData::SetVersion(stored);
        DataManager::ResetBonusPoints();
        DataManager::AddBonusPoints(40);
        ASSERT_TRUE(RunChain());
        EXPECT_EQ(DataManager::BonusPoints, pointsAfter);
        EXPECT_FALSE(Kestrune::UI::Totalizer::TotalizerData::ShouldReset(configured));
    }
}

TEST_F(ConfigChainTest, AnErrorAtEitherStepEndsInOneReset) {
    model = nullptr;
    ASSERT_TRUE(RunChain());
    world.Step(5);
    EXPECT_EQ(std::count(analytics->calls.begin(), analytics->calls.end(), "CustomEvent(config_model_error)"), 1);
    EXPECT_EQ(Resets(), 1);

    config = nullptr;
    ASSERT_TRUE(RunChain());
    world.Step(5);
    EXPECT_EQ(std::count(analytics->calls.begin(), analytics->calls.end(), "CustomEvent(config_error)"), 1);
    EXPECT_EQ(world.log().Count("[GameManager.OnConfigModelManagerInit]"), 0);
    EXPECT_EQ(Resets(), 1);
}

// The model's address takes connections and never answers: the chain ends about 3 s after the scene starts,
// while the player is wherever the test left them.
TEST_F(ConfigChainTest, TheChainsResetWaitsWhileThePlayerIsAwayFromTheMenu) {
    engine::testing::SilentSocket silent;
    SetItem("config_model_uri", "http://127.0.0.1:" + std::to_string(silent.port()) + "/model/");
    for (const bool race : {false, true}) {
        SCOPED_TRACE(race ? "in the race" : "at the menu");
        LoadGame();
        OpenMenu();
        if (race) TapStart();
        ASSERT_FALSE(ConfigurationChainEnded()) << "the chain ended before the test could leave the menu";
        const engine::Ref<engine::Object> raceObject = PlaceRaceObject();
        ASSERT_TRUE(WaitForChainEnd());
        world.Step();
        if (!race) {
            EXPECT_FALSE(raceObject) << "at the menu the reset runs at once";
            EXPECT_EQ(world.log().Count(kRebuilt), 1);
            continue;
        }
        EXPECT_TRUE(raceObject) << "the reset tore the race down";
        EXPECT_EQ(Resets(), 0);
        coordinator().OpenMenu();
        ASSERT_TRUE(world.StepUntil([this] { return !coordinator().IsMenuRoutineRunning(); }, 120));
        EXPECT_FALSE(raceObject);
        EXPECT_EQ(world.log().Count(kStoodFor), 1);
        EXPECT_EQ(world.log().Count(kRebuilt), 0);
    }
}

// A bonus launch leaves the menu from its first step: a chain that ends before the launch's own reset is stood for
// by that reset, and one that ends between that reset and the start waits for the way back. Every address takes
// connections and never answers until the test closes the socket, which ends the chain when the case wants it; game
// time stands still meanwhile, so the launch waits where it is.
TEST_F(ConfigChainTest, TheChainsResetWaitsWhileABonusModeLaunches) {
    for (const bool afterItsReset : {false, true}) {
        SCOPED_TRACE(afterItsReset ? "between the launch's reset and its start" : "before the launch's reset");
        auto silent = std::make_unique<engine::testing::SilentSocket>();
        const std::string address = "http://127.0.0.1:" + std::to_string(silent->port());
        UseConfigAddresses(address + "/{0}/config_{1}.dat");
        SetItem("config_model_uri", address + "/model/");
        LoadGame();
        OpenMenu();
        coordinator().LaunchTargetMode();
        world.Step(afterItsReset ? 70 : 5);
        ASSERT_EQ(coordinator().CurrentGameMode() == GameMode::TargetMode, afterItsReset);
        ASSERT_TRUE(coordinator().IsBonusModeLaunchRunning());
        ASSERT_FALSE(ConfigurationChainEnded());
        const int resetsBefore = Resets();
        engine::Time::SetTimeScale(0.0f);
        silent.reset();
        ASSERT_TRUE(WaitForChainEnd());
        world.Step(3);
        EXPECT_EQ(world.log().Count(kRebuilt), 0) << "the chain rebuilt the scene under the launch";
        engine::Time::SetTimeScale(1.0f);
        ASSERT_TRUE(world.StepUntil([] { return GameManager::GameStarted; }, 600));
        EXPECT_EQ(coordinator().CurrentGameMode(), GameMode::TargetMode);
        EXPECT_EQ(Resets() - resetsBefore, afterItsReset ? 0 : 1) << "the launch's reset stands for the chain's";
        if (!afterItsReset) continue;
        coordinator().OpenMenu();
        ASSERT_TRUE(world.StepUntil([this] { return !coordinator().IsMenuRoutineRunning(); }, 120));
        EXPECT_EQ(world.log().Count(kStoodFor), 1);
        EXPECT_EQ(world.log().Count(kRebuilt), 0);
    }
}

}  // namespace
