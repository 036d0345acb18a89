// The coordinator's newsfeed chain on the real game scene: the menu's newsfeed button after each way the chain
// can end, and the calls to action it runs. The feed comes from the caches of the test's own data folder; the
// settings' addresses refuse at once.

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/platform/app_folders.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "liveops/Config/config_manager.h"
#include "liveops/Config/config_model_manager.h"
#include "liveops/Newsfeed/newsfeed_config_manager.h"
#include "liveops/Newsfeed/newsfeed_manager.h"
#include "liveops/Newsfeed/newsfeed_utils.h"
#include "liveops/tickets/ticket_manager.h"
#include "liveops/tickets/ticket_popup_view.h"
#include "screens/shop_view.h"
#include "tests/flow/race_flow_fixture.h"

namespace {

namespace fs = std::filesystem;
using engine::Files;
using Pelmak::Newsfeed::NewsfeedConfigManager;
using Pelmak::Newsfeed::NewsfeedManager;
using Pelmak::Newsfeed::NewsfeedUtils;
using Pelmak::Tickets::TicketManager;
using Pelmak::Tickets::TicketPopupView;

// The default dates enclose the day the fixture sets on the clock, 10 May 2026, so the item is
// current. A case passes its own start to spoil the list. The resource goes into the JSON without
// escaping, so it must hold no quotes or backslashes.
std::string Item(int id, const std::string& resource, const std::string& start = "2026-01-01T00:00:00Z") {
    return R"({"Id": )" + std::to_string(id) + R"(, "TitleEn": "News", "Resource": ")" + resource +
           R"(", "StartDate": ")" + start + R"(", "EndDate": "2099-01-01T00:00:00Z"})";
}

class NewsfeedChainTest : public RaceFlowFixture {
protected:
    // The configuration is read afresh too, so that each test's chain reports when it has set tickets up.
    NewsfeedChainTest() {
        // The base constructor has already loaded the scene, but the chain starts only with its
        // first frame. Everything in this constructor is therefore still in time, as long as no
        // step of the world comes before it.
        Pelmak::Config::ConfigManager::ResetForTests();
        Pelmak::Config::ConfigModelManager::ResetForTests();
        NewsfeedConfigManager::ResetForTests();
        NewsfeedManager::ResetForTests();
        world.clock().Set(engine::DateTime(2026, 5, 10));
        // The packaged data is copied into the test's own folder because one of its files is
        // replaced below; writing to the shared folder would change the data of other tests.
        const fs::path packaged = world.persistentFolder() / "Data";
        fs::copy(engine::testing::TestWorld::PackagedFolder(), packaged, fs::copy_options::recursive);
        Files::WriteAtomic(packaged / "Resources/NewsfeedAdminModel.json",
                           std::string_view(R"({"NewsfeedUri": "http://127.0.0.1:1/a", "Enable": true})"));
        engine::AppFolders::SetPackagedPath(packaged);
        // Agrees with the version in the settings of kOn and with the version under which
        // CacheFeed stores the list.
        engine::Preferences::SetInt("newsfeed:version", 1);
    }
    // These managers and switches are static and outlive the test, so they are put back here for
    // whichever test runs next in the process.
    ~NewsfeedChainTest() override {
        Pelmak::Config::ConfigManager::ResetForTests();
        Pelmak::Config::ConfigModelManager::ResetForTests();
        TicketManager::ResetForTests();
        GameManager::TicketEnabled = false;
        NewsfeedConfigManager::ResetForTests();
        NewsfeedManager::ResetForTests();
        engine::AppFolders::ResetForTests();
    }

    // Writes the two files the chain falls back on, the settings and the list for version 1. Call
    // it before the first step, since the chain may read them from then on.
    void CacheFeed(const std::string& settings, const std::vector<std::string>& items) {
        Files::WriteAtomic(NewsfeedUtils::GetCachedConfigFileUri(), settings);
        std::string list = R"({"S3BaseUri": "http://127.0.0.1:1", "News": [)";
        // A comma goes before each item except the first, so no items give an empty array and
        // three items give two commas.
        for (std::size_t i = 0; i < items.size(); ++i) list += (i ? "," : "") + items[i];
        Files::WriteAtomic(NewsfeedUtils::GetCachedNewsfeedFileUri(1), list + "]}");
    }
    // The coordinator starts the chain on its first frame; true once the chain has ended.
    bool RunChain() {
        // Steps in real time, for up to ten seconds. The recorded calls are searched from the
        // beginning, so a test that runs the chain again must clear them first, or an old event
        // would end the wait at once.
        return world.StepUntilReal(
            [this] {
                for (const std::string& call : analytics->calls) {
                    if (call == "CustomEvent(newsfeed_init)" || call == "CustomEvent(newsfeed_error)" ||
                        call == "CustomEvent(newsfeed_config_error)")
                        return true;
                }
                // A feed that is switched off also counts as an end, with no need for one of the
                // events above.
                return NewsfeedConfigManager::Initialised() && !NewsfeedConfigManager::Enabled();
            },
            10.0);
    }
    bool ButtonShown() { return menu().m_NewsfeedButton->activeSelf(); }
};

// The list's address refuses, so a chain with these settings takes the list from the cache.
constexpr const char* kOn = R"({"Enabled": true, "Version": 1, "FileURL": "http://127.0.0.1:1/list"})";

TEST_F(NewsfeedChainTest, TheButtonIsHiddenWheneverThereIsNothingToRead) {
    struct Case {
        const char* name;
        std::string settings;
        std::vector<std::string> items;
        bool disabledAfter;
    };
    const Case cases[] = {
        {"feed off", R"({"Enabled": false, "Version": 1})", {Item(1, "")}, false},
        {"settings error", "", {}, false},
        {"empty list", kOn, {}, false},
        {"list failed", kOn, {Item(1, "", "not a date")}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The managers keep the result of the previous case, and the recorded calls keep its
        // closing event, so both are cleared before the new caches are written and the scene is
        // loaded.
        NewsfeedConfigManager::ResetForTests();
        NewsfeedManager::ResetForTests();
        analytics->calls.clear();
        CacheFeed(c.settings, c.items);
        content::RegisterGameScenes();
        // Loading the scene again gives a new coordinator, whose first frame starts the chain for
        // this case.
        world.LoadScene("game");
        ASSERT_TRUE(RunChain());
        // One more frame lets the coordinator act on the end of the chain before the button is
        // read.
        world.Step();
        EXPECT_FALSE(ButtonShown());
        if (c.disabledAfter) EXPECT_FALSE(NewsfeedConfigManager::Enabled()) << "the failed list left the feed on";
    }
}

TEST_F(NewsfeedChainTest, ALoadedListKeepsTheButtonAndItsCallsToActionReachTheCoordinator) {
    // One item of each kind: a call to action the coordinator knows, a resource with another
    // prefix, and a call to action it does not know.
    CacheFeed(kOn, {Item(1, "cta:openshop"), Item(2, "dls:pack"), Item(3, "cta:unknown")});
    ASSERT_TRUE(RunChain());
    OpenMenu();
    EXPECT_TRUE(ButtonShown());
    // Asserted rather than expected, because the code below indexes the list up to 2.
    ASSERT_EQ(NewsfeedManager::News().size(), 3u);

    // The coordinator has already started the chain itself. Exactly one warning means that this
    // second call was refused and that the first one passed without complaint.
    coordinator().InitializeNewsfeed();
    EXPECT_EQ(world.log().Count(engine::LogLevel::Warning, "[GameManager.InitializeNewsfeed]"), 1);

    for (std::size_t ignored : {1u, 2u}) {
        NewsfeedManager::RunAction(NewsfeedManager::News()[ignored]);
        world.Step();
        EXPECT_TRUE(menu().IsVisible()) << NewsfeedManager::News()[ignored].Resource;
    }
    // The shop action comes last because it hides the menu, which the two ignored actions need to
    // find visible.
    NewsfeedManager::RunAction(NewsfeedManager::News()[0]);
    // Half a second, not one frame, gives the views time to change over.
    world.StepSeconds(0.5);
    EXPECT_FALSE(menu().IsVisible());
    EXPECT_TRUE(ShopView::Instance()->IsVisible());
}

// A play action asks for the "Newsfeed" video first; only a watched one goes on to the launch, and the launch
// passes the ticket gate like any other.
TEST_F(NewsfeedChainTest, APlayActionLaunchesAfterAWatchedVideoThroughTheTicketGate) {
    struct Case {
        const char* name;
        bool watched;
        int tickets;
        bool launched;
        bool popupShown;
    };
    const Case cases[] = {
        {"not watched", false, 1, false, false},
        {"watched without a ticket", true, 0, false, true},
        {"watched with a ticket", true, 1, true, false},  // last: the launch leaves the menu
    };
    CacheFeed(kOn, {Item(1, "cta:playtarget")});
    ASSERT_TRUE(RunChain());
    OpenMenu();
    // The configuration chain sets tickets up when it ends; each case arranges its own after that.
    ASSERT_TRUE(world.StepUntilReal(
        [this] {
            return std::ranges::any_of(analytics->calls, [](const std::string& call) {
                return call == "CustomEvent(config_init)" || call == "CustomEvent(config_error)";
            });
        },
        15.0));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The manager's state and the stored count are both cleared before Init, so that the case
        // starts with its own number of tickets and not with what the previous case left.
        TicketManager::ResetForTests();
        engine::Preferences::DeleteKey(TicketManager::kCountKey);
        GameManager::TicketEnabled = true;
        TicketManager::Init(c.tickets, 5, 3600);
        // Cleared for each case, so that the launch event counted below can only come from this
        // one.
        analytics->calls.clear();
        NewsfeedManager::RunAction(NewsfeedManager::News()[0]);
        world.Step();
        EXPECT_EQ(ChannelCalls("OpenAd(Newsfeed"), 1);
        EXPECT_EQ(TicketManager::TicketCount(), c.tickets) << "nothing is spent before the video ends";
        // Asserts that a video was waiting for an answer; without one the rest of the case would
        // prove nothing.
        ASSERT_TRUE(channel->AnswerVideo(c.watched));
        world.Step();
        const bool launched =
            std::ranges::count(analytics->calls, std::string("CustomEvent(start_game_target)")) == 1;
        EXPECT_EQ(launched, c.launched);
        // Only a launch costs a ticket: with one ticket, a watched video leaves 0 and an unwatched
        // one leaves 1. With none, the count stays at 0 and the popup appears instead.
        EXPECT_EQ(TicketManager::TicketCount(), c.launched ? c.tickets - 1 : c.tickets);
        TicketPopupView& popup = *TicketPopupView::Instance();
        EXPECT_EQ(popup.object().activeSelf(), c.popupShown);
        // The popup holds the action that the gate stopped.
        if (c.popupShown) EXPECT_EQ(popup.Action, "playtarget");
        // Hidden after each case, so that a popup left open cannot pass for one the next case
        // raised.
        popup.Hide();
        channel->calls.clear();
    }
}

}  // namespace
