// The coordinator's reward handlers on the real game scene: the time service on a loopback server of the test's
// own, the daily reward it dates, the chest panel's pool and payment, and the rewarded boost.

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>

#include "engine/math/random.h"
#include "engine/math/random_source.h"
#include "engine/platform/preferences.h"
#include "engine/testing/test_peer.h"
#include "liveops/Config/config_manager.h"
#include "liveops/Config/config_model_manager.h"
#include "liveops/chest/chest_panel_view.h"
#include "liveops/daily_reward/daily_reward_manager.h"
#include "liveops/daily_reward/daily_reward_popup_view.h"
#include "liveops/tickets/ticket_manager.h"
#include "screens/shop_manager.h"
#include "tests/flow/race_flow_fixture.h"
#include "tests/flow/time_server.h"

namespace {

using Pelmak::Chest::ChestPanelView;
using Pelmak::Config::ConfigManager;
using Pelmak::Config::ConfigModelManager;
using Pelmak::DailyReward::DailyRewardManager;
using Pelmak::DailyReward::DailyRewardPopupView;

// Every draw is 0: the first available skin.
class FixedSource final : public engine::RandomSource {
public:
    uint32_t NextUInt() override { return 0; }
};

// Four rows for four situations: coins, a list of skins tried in order, a type that is not a day,
// and the fallback that pays 200 coins when the listed skins are owned.
constexpr const char* kDays = R"({"name": "DailyReward",
    "structure": {"id": "string", "type": "int", "value": "int", "items": "int[]"},
    "items": [{"id": "day_1", "type": 0, "value": 50}, {"id": "day_2", "type": 1, "value": 0, "items": [3, 2]},
              {"id": "odd", "type": 7, "value": 1},
              {"id": "daily_reward_fallback", "type": 0, "value": 200}]})";
// Two rows are found by their id: skin_reward gives way to an unowned skin, and
// chest_reward_fallback replaces it when none is left. The coins_small row is in the pool either
// way.
constexpr const char* kChests = R"({"name": "ChestReward",
    "structure": {"id": "string", "type": "int", "amount": "int", "weight": "float"},
    "items": [{"id": "skin_reward", "type": 1, "amount": 0, "weight": 1.0},
              {"id": "chest_reward_fallback", "type": 0, "amount": 150, "weight": 1.0},
              {"id": "coins_small", "type": 0, "amount": 50, "weight": 3.0}]})";

class RewardsTest : public RaceFlowFixture {
protected:
    // Waits in real time until the configuration models are set up, so that a test's own tables go
    // in after them. The check is an EXPECT because GoogleTest's fatal assertions cannot be used
    // in a constructor. The daily reward state left by the menu's opening is then dropped.
    RewardsTest() {
        OpenMenu();
        EXPECT_TRUE(world.StepUntilReal([] { return ConfigModelManager::Initialised(); }, 15.0));
        DailyRewardManager::ResetForTests();
    }
    // The random source, configuration and daily reward state are static and outlive the fixture,
    // so they are reset here to keep one test from changing the next.
    ~RewardsTest() override {
        engine::Random::ResetSource();
        ConfigManager::ResetForTests();
        ConfigModelManager::ResetForTests();
        DailyRewardManager::ResetForTests();
    }

    static void UseModel(const std::string& tables) {
        // A fatal failure here leaves just this helper; the test itself goes on.
        ASSERT_TRUE(ConfigModelManager::ProcessConfigModel("[" + tables + "]"));
    }
    // Replaces the whole list of owned skins, so nothing carries over from an earlier case.
    static void Own(std::vector<int> items) {
        ShopSettings record = DataManager::GetShopSettings();
        record.purchasedSkins = std::move(items);
        DataManager::SetShopSettings(record);
    }
    // Asks the time service at `address` and waits for the routine's end.
    void AskTheTime(const std::string& address) {
        ConfigManager::SetConfigProperty("time_server_uri", address);
        const engine::RoutineHandle asking = coordinator().StartCoroutine(coordinator().GetDateFromServer());
        // Waits on the wall clock, because the answer comes over a real socket and stepped frames
        // alone would not bring it.
        ASSERT_TRUE(world.StepUntilReal([&asking] { return !asking.IsRunning(); }, 10.0));
    }
    static bool PopupShown() { return DailyRewardPopupView::Instance()->object().activeSelf(); }
    // Stores the date and index, then resets the manager so that the next check works from the
    // stored values. An index of -1 means no day is claimed yet, which makes the first day the
    // next one.
    static void StoreLastClaim(engine::DateTime date, int index) {
        DailyRewardManager::SetLastRewardDate(date);
        engine::Preferences::SetInt(DailyRewardManager::LastRewardIndexPlayerPrefKey, index);
        DailyRewardManager::ResetForTests();
    }

    TimeServer time;
};

TEST_F(RewardsTest, OnlyAReadableDateHeaderDatesTheLaunch) {
    struct Case {
        const char* name;
        int status;
        std::string date;
        bool dated;
    };
    const Case cases[] = {
        {"no header", 200, "", false},
        {"garbage", 200, "garbage", false},
        {"an ISO date", 200, "2026-05-10T08:00:00Z", false},
        {"status 500", 500, "Sun, 10 May 2026 08:00:00 GMT", false},
        {"a good date", 200, "Sun, 10 May 2026 08:00:00 GMT", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without the reset, a date accepted in an earlier case could still be there and hide a
        // failure.
        DailyRewardManager::ResetForTests();
        time.Answer(c.status, c.date);
        AskTheTime(time.Address());
        // One comparison serves both outcomes: the good date has to be stored exactly, and the
        // others must not produce it. The status 500 case carries the same valid date, so the
        // status alone has to reject it.
        EXPECT_EQ(DailyRewardManager::LastLaunchDate() == engine::DateTime(2026, 5, 10, 8, 0, 0), c.dated);
    }
    // With a peer that sends no answer, the request can end only by its own time-out. The limit of
    // 9 seconds leaves room above the 3 and stays below the helper's 10.
    engine::testing::SilentSocket silent;
    DailyRewardManager::ResetForTests();
    const auto started = std::chrono::steady_clock::now();
    AskTheTime("http://127.0.0.1:" + std::to_string(silent.port()) + "/time");
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(9)) << "the time-out is 3 s";
    EXPECT_EQ(DailyRewardManager::LastLaunchDate(), engine::DateTime());

    // Clears the earlier entries, so the count covers the last request alone.
    world.log().Clear();
    AskTheTime("");
    EXPECT_EQ(world.log().Count(engine::LogLevel::Warning, "no time_server_uri"), 1);
}

TEST_F(RewardsTest, TheDailyPopupOpensOnADayOfTheYearOtherThanTheLastClaims) {
    // The table goes in before the time is asked, since the popup check follows within the same
    // request.
    UseModel(kDays);
    time.Answer(200, "Sun, 10 May 2026 08:00:00 GMT");
    AskTheTime(time.Address());
    EXPECT_FALSE(PopupShown()) << "the first check ever";
    // The first check stores the server's date as the starting point instead of opening the popup.
    EXPECT_EQ(DailyRewardManager::LastRewardDate(), engine::DateTime(2026, 5, 10, 8, 0, 0));

    // 10 May is day 130 in both 2025 and 2026, so the two dates count as equal although a year
    // lies between them.
    StoreLastClaim(engine::DateTime(2025, 5, 10, 23, 0, 0), 0);
    AskTheTime(time.Address());
    EXPECT_FALSE(PopupShown()) << "the same day of the year, a year before";

    // Just nine hours before the server's time, but day 129 against day 130, which is enough to
    // open the popup.
    StoreLastClaim(engine::DateTime(2026, 5, 9, 23, 0, 0), -1);
    AskTheTime(time.Address());
    ASSERT_TRUE(PopupShown());
    EXPECT_EQ(DailyRewardManager::TotalDays(), 2) << "the day of another type and the fallback are no days";
    EXPECT_EQ(DailyRewardPopupView::Instance()->RewardViews().size(), 2u);
}

TEST_F(RewardsTest, ACollectPaysTheSelectedDay) {
    struct Case {
        const char* name;
        std::vector<int> owned;
        // The index of the last claimed day; the popup offers the one after it, so -1 leads to the
        // coins and 0 to the skins.
        int lastClaim;
        // Empty means that the multiplier is missing from the configuration.
        std::optional<int> multiplier;
        bool watch;
        int coinsAdded;
        std::optional<int> skinOwned;
    };
    // Watching with a multiplier of 2 pays 50 * 2 = 100 coins, and without a multiplier the plain
    // 50. Day two tries skin 3, then skin 2, and pays the fallback's 200 coins when both are
    // owned.
    const Case cases[] = {
        {"coins watched with 2", {0}, -1, 2, true, 100, {}},
        {"coins watched, no multiplier", {0}, -1, {}, true, 50, {}},
        {"coins not watched", {0}, -1, 2, false, 50, {}},
        {"the first listed skin still unowned", {0}, 0, 2, false, 0, 3},
        {"the second when the first is owned", {0, 3}, 0, 2, false, 0, 2},
        {"the fallback when both are owned", {0, 2, 3}, 0, 2, false, 200, {}},
    };
    UseModel(kDays);
    time.Answer(200, "Sun, 10 May 2026 08:00:00 GMT");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Own(c.owned);
        if (c.multiplier) {
            ConfigManager::SetConfigProperty("daily_reward_rv_multiplier", *c.multiplier);
        } else {
            // Overwrites the value left by the case before, because the configuration is not reset
            // inside the loop.
            ConfigManager::SetConfigProperty("daily_reward_rv_multiplier", Pelmak::Records::Value());
        }
        // Puts the last claim one day before the server's date, so the popup is due in each round.
        StoreLastClaim(engine::DateTime(2026, 5, 9), c.lastClaim);
        DataManager::SetGems(1000);
        AskTheTime(time.Address());
        ASSERT_TRUE(PopupShown());
        DailyRewardPopupView& popup = *DailyRewardPopupView::Instance();
        if (c.watch) {
            channel->readyAds.insert("DialyReward");
            // Gives the popup a little over a second to notice the ready video before its button
            // is used.
            world.StepSeconds(1.1);
            popup.OnCollectRVButtonClicked();
            ASSERT_TRUE(channel->AnswerVideo(true));
        } else {
            popup.OnCollectButtonClicked();
        }
        world.Step();
        EXPECT_FALSE(PopupShown());
        EXPECT_EQ(DataManager::Gems, 1000 + c.coinsAdded);
        if (c.skinOwned) {
            EXPECT_TRUE(ShopManager::Instance()->IsOwned(*c.skinOwned));
        }
        // A claim moves the index on by one, whichever kind of reward was paid, and takes its date
        // from the server's answer.
        EXPECT_EQ(DailyRewardManager::LastRewardIndex(), c.lastClaim + 1);
        EXPECT_EQ(DailyRewardManager::LastRewardDate(), engine::DateTime(2026, 5, 10, 8, 0, 0));
        // Takes the video away again, so the next case begins without one.
        channel->readyAds.clear();
    }
}

TEST_F(RewardsTest, WithoutTheFallbackRowNoPopupOpens) {
    // The day itself is valid, so the missing fallback row is the one reason left for the popup to
    // stay closed.
    UseModel(R"({"name": "DailyReward", "structure": {"id": "string", "type": "int", "value": "int"},
                 "items": [{"id": "day_1", "type": 0, "value": 50}]})");
    // A claim from the day before makes a popup due, which rules out the date as the reason.
    StoreLastClaim(engine::DateTime(2026, 5, 9), -1);
    time.Answer(200, "Sun, 10 May 2026 08:00:00 GMT");
    AskTheTime(time.Address());
    EXPECT_FALSE(PopupShown());
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error, "no daily_reward_fallback row"), 1);
}

TEST_F(RewardsTest, TheChestPoolOffersAnUnownedSkinElseTheFallbackCoins) {
    struct Case {
        const char* name;
        std::string table;
        std::vector<int> owned;
        std::vector<int> values;  // of the pool, in order; a skin's is its item index
        bool skinOnTop;
    };
    const std::string noRoles = R"({"name": "ChestReward",
        "structure": {"id": "string", "type": "int", "amount": "int", "weight": "float"},
        "items": [{"id": "coins_small", "type": 0, "amount": 50, "weight": 3.0}]})";
    std::vector<int> all;
    for (int i = 0; i < ShopManager::Instance()->ShopItemCount(); ++i) all.push_back(i);
    // Removes the value 5, not the element at position 5, leaving skin 5 as the single one to
    // offer.
    const std::vector<int> allButFive = [&all] {
        std::vector<int> owned = all;
        std::erase(owned, 5);
        return owned;
    }();
    // The pool lists the 50 coins first and the special prize last: 150 coins when no skin is
    // left, otherwise skin index 5. Without the two special rows it holds the 50 coins alone, even
    // if a skin is unowned.
    const Case cases[] = {
        {"all skins owned", kChests, all, {50, 150}, false},
        {"one skin unowned", kChests, allButFive, {50, 5}, true},
        {"roles missing, all owned", noRoles, all, {50}, false},
        {"roles missing, one unowned", noRoles, allButFive, {50}, false},
    };
    // Fixes the draw, so the pool's content and order can be compared exactly.
    engine::Random::SetSource(std::make_unique<FixedSource>());
    ChestPanelView& panel = *ChestPanelView::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseModel(c.table);
        Own(c.owned);
        // The pool is built on opening, so the table and the owned skins have to be in place
        // first.
        coordinator().OpenChestPanel();
        ASSERT_TRUE(panel.object().activeSelf());
        std::vector<int> values;
        for (const auto& chest : *panel.chests()) values.push_back(chest->Value);
        EXPECT_EQ(values, c.values);
        EXPECT_EQ(panel.keys(), 3);
        EXPECT_EQ(panel.topPrize->activeSelf(), c.skinOnTop);
        // Closed between cases, so the visibility check of the next case cannot pass on a panel
        // left open.
        panel.object().SetActive(false);
    }
}

TEST_F(RewardsTest, AnEmptyPoolOpensNoPanelAndTheClosedPanelPaysCoinsAndSkins) {
    // The one row wants an unowned skin and there is no fallback row, so with each skin owned the
    // pool ends up empty.
    UseModel(R"({"name": "ChestReward",
        "structure": {"id": "string", "type": "int", "amount": "int", "weight": "float"},
        "items": [{"id": "skin_reward", "type": 1, "amount": 0, "weight": 1.0}]})");
    std::vector<int> all;
    for (int i = 0; i < ShopManager::Instance()->ShopItemCount(); ++i) all.push_back(i);
    Own(all);
    ChestPanelView& panel = *ChestPanelView::Instance();
    coordinator().OpenChestPanel();
    EXPECT_FALSE(panel.object().activeSelf());
    EXPECT_EQ(world.log().Count(engine::LogLevel::Warning, "offers nothing to open"), 1);

    UseModel(kChests);
    Own({0});
    DataManager::SetGems(10);
    coordinator().OpenChestPanel();
    ASSERT_TRUE(panel.object().activeSelf());
    // The first argument tells the two kinds apart: true pays the chest's value in coins, false
    // grants the skin with that index.
    const auto coins = std::make_shared<const Pelmak::Chest::ChestCurrency>(true, nullptr, nullptr);
    const auto skin = std::make_shared<const Pelmak::Chest::ChestCurrency>(false, nullptr, nullptr);
    // The completion is raised by hand with chosen chests, so no keys have to be played. The
    // payment is 10 + 120 + 30 = 160, and the value 4 of the middle chest must not be added as
    // coins.
    panel.OnComplete.Invoke({std::make_shared<Pelmak::Chest::Chest>(coins, 120, "120", 1.0f),
                             std::make_shared<Pelmak::Chest::Chest>(skin, 4, "4", 1.0f),
                             std::make_shared<Pelmak::Chest::Chest>(coins, 30, "30", 1.0f)});
    EXPECT_EQ(DataManager::Gems, 160);
    EXPECT_TRUE(ShopManager::Instance()->IsOwned(4));
    // If the coordinator were still listening, this would raise the balance to 280.
    panel.OnComplete.Invoke({std::make_shared<Pelmak::Chest::Chest>(coins, 120, "120", 1.0f)});
    EXPECT_EQ(DataManager::Gems, 160) << "the coordinator listens to one completion an opening";
}

TEST_F(RewardsTest, TheBoostButtonSlidesInOnceAVideoIsReadyAndGrantsTheShark) {
    engine::Object& boost = *menu().m_RVBoostButton;
    // Remembered before the slide starts, so the button's final position can be compared with its
    // place in the layout.
    const float laidOutX = engine::RectTransform::On(boost).anchoredPosition().x;
    world.StepSeconds(2.0);
    EXPECT_FALSE(boost.activeSelf()) << "no video is ready";
    channel->readyAds.insert("RVBoost");
    world.StepSeconds(1.1);
    ASSERT_TRUE(boost.activeSelf());
    // Allows the slide to finish before the position is read.
    world.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(engine::RectTransform::On(boost).anchoredPosition().x, laidOutX);

    coordinator().RVBoostButtonClick();
    // Hidden right on the click, before the video has ended, so it cannot be pressed a second time
    // meanwhile.
    EXPECT_FALSE(boost.activeSelf());
    ASSERT_TRUE(channel->AnswerVideo(true));
    // The reward is looked for one frame after the video's answer.
    world.Step();
    EXPECT_TRUE(player().characterController->activateSharkAtStart);
    EXPECT_EQ(std::count(analytics->calls.begin(), analytics->calls.end(), "CustomEvent(RVBoostAtStart)"), 1);
}

TEST_F(RewardsTest, InDevelopmentModeWithoutAVideoTheBoostGrantsTheSharkAtOnce) {
    coordinator().isDevMode = true;
    // Shown by hand because no video is ready to bring it in; otherwise the check that the click
    // hides it would prove nothing.
    menu().m_RVBoostButton->SetActive(true);
    coordinator().RVBoostButtonClick();
    EXPECT_TRUE(player().characterController->activateSharkAtStart);
    EXPECT_FALSE(menu().m_RVBoostButton->activeSelf());
    // Shows that the shark was granted without a video being opened.
    EXPECT_EQ(channel->WaitingVideos(), 0u);
}

// Watched or closed early, the video leads into the target mode, and this way in spends no ticket.
TEST_F(RewardsTest, TheVideoBeforeABonusModeLaunchesTheTargetModeWatchedOrNot) {
    using Pelmak::Tickets::TicketManager;
    for (const bool watched : {false, true}) {
        SCOPED_TRACE(watched ? "watched" : "closed early");
        TicketManager::ResetForTests();
        // The stored count has to go as well as the state in memory, so that both rounds start
        // from the 2 tickets passed to Init.
        engine::Preferences::DeleteKey(TicketManager::kCountKey);
        TicketManager::Init(2, 5, 3600);
        analytics->calls.clear();
        coordinator().LaunchPreBonusModeRV();
        world.Step();
        EXPECT_EQ(ChannelCalls("OpenAd(LaunchPreBonusModeRV"), 1);
        // The ad has been requested by now, yet the menu must stay until the video is answered.
        EXPECT_TRUE(menu().IsVisible()) << "nothing launches before the video ends";
        ASSERT_TRUE(channel->AnswerVideo(watched));
        ASSERT_TRUE(world.StepUntil([] { return GameManager::GameStarted; }, 600));
        EXPECT_EQ(coordinator().CurrentGameMode(), GameMode::TargetMode);
        EXPECT_EQ(std::count(analytics->calls.begin(), analytics->calls.end(), "CustomEvent(start_game_target)"), 1);
        // Still the starting count, so neither outcome of the video has taken a ticket.
        EXPECT_EQ(TicketManager::TicketCount(), 2);
        // The coordinator's call asks for the menu, and the fixture's call then waits until it is
        // open for the next round.
        coordinator().OpenMenu();
        OpenMenu();
        // Empties the recorded calls, so the second round again expects exactly one ad request.
        channel->calls.clear();
    }
    TicketManager::ResetForTests();
}

}  // namespace
