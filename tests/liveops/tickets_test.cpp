/*
 * Tests the static TicketManager, which counts seconds up to a refill rate and then adds a ticket,
 * and the counter view and popup that show its state. That state is kept in the manager and in
 * Preferences, so a restart is played by resetting the manager, storing a last run and calling
 * Init, in this order. Stepping the world moves the time, the channel supplies the video answers
 * and the analytics list records the events.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/platform/clock.h"
#include "engine/platform/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "liveops/tickets/ticket_manager.h"
#include "liveops/tickets/ticket_popup_view.h"
#include "liveops/tickets/ticket_view.h"
#include "tests/edition/edition_fixture.h"

namespace {

using engine::Preferences;
using Pelmak::Tickets::TicketManager;
using Pelmak::Tickets::TicketPopupView;
using Pelmak::Tickets::TicketView;

// The store's keys are spelled out here, so a key renamed in the game fails these tests; such a
// change would leave the tickets that players have stored unread.
constexpr const char* kCount = "pelmak:ticket:count";
constexpr const char* kRate = "pelmak:ticket:refill:rate";
constexpr const char* kCounter = "pelmak:ticket:refill:counter";
constexpr const char* kTickTime = "pelmak:ticket:tick:time";

class TicketsTest : public ::testing::Test, public EditionFixture {
protected:
    // The bases are built before this body and destroyed after the destructor's body, so both
    // resets run while the fixture's world exists.
    TicketsTest() { TicketManager::ResetForTests(); }
    ~TicketsTest() override { TicketManager::ResetForTests(); }

    // What a game that last ticked `secondsAway` ago left in the store.
    static void StoreLastRun(int count, int rate, int counter, long long secondsAway) {
        Preferences::SetInt(kCount, count);
        Preferences::SetInt(kRate, rate);
        Preferences::SetInt(kCounter, counter);
        // Ticks are written as decimal text, not through SetInt like the other values. A negative
        // secondsAway puts the last tick in the future, which plays a clock that was set back.
        Preferences::SetString(kTickTime, std::to_string(engine::Clock::LocalNow().AddSeconds(-secondsAway).Ticks()));
    }
};

TEST_F(TicketsTest, FirstStartSeedsTheStore) {
    // Init takes the first count, the maximum and the refill rate in seconds. With nothing stored,
    // the first count is used and written at once.
    TicketManager::Init(1, 5, 3600);
    EXPECT_EQ(TicketManager::TicketCount(), 1);
    EXPECT_EQ(TicketManager::TicketRefillCounter(), 0);
    EXPECT_EQ(Preferences::GetInt(kCount), 1);
    EXPECT_EQ(Preferences::GetInt(kRate), 3600);
    EXPECT_TRUE(TicketManager::Enabled());
}

TEST_F(TicketsTest, TheTickCountsRealSecondsAndTheHoursSecondAddsATicket) {
    // The stored 3580 seconds and the 10 away make 3590. Nine steps of one second reach 3599
    // without a ticket; the tenth completes the hour, adds one and starts the counter again at 0.
    StoreLastRun(1, 3600, 3580, 10);
    TicketManager::Init(1, 5, 3600);
    EXPECT_EQ(TicketManager::TicketRefillCounter(), 3590);
    world.Step(9, 1.0);
    EXPECT_EQ(TicketManager::TicketCount(), 1);
    EXPECT_EQ(Preferences::GetInt(kCounter), 3599);
    world.Step(1, 1.0);
    EXPECT_EQ(TicketManager::TicketCount(), 2);
    EXPECT_EQ(TicketManager::TicketRefillCounter(), 0);
    EXPECT_EQ(Preferences::GetInt(kCount), 2);
    // The tick time has moved along with the clock, so seconds that were already counted are not
    // granted again at the next start.
    EXPECT_EQ(Preferences::GetString(kTickTime), std::to_string(engine::Clock::LocalNow().Ticks()));
}

// One stored run, the maximum given to Init, and the count and counter expected afterwards. The
// name labels a failure in the loop.
struct Restart {
    const char* name;
    int storedCount, storedRate, storedCounter;
    long long secondsAway;
    int maxCount;
    int count, counter;
};

TEST_F(TicketsTest, ARestartGrantsTheTimeAwayWithinTheMaximum) {
    // In the first case 200 stored and 7300 away make 7500 seconds: two hours and 300 over, so 1 +
    // 2 tickets. 40000 seconds would bring eleven, so the count stops at 5 and the counter at 0. A
    // stored counter of 99999 is held at 3599, and 10 seconds more give one ticket and 9 over. A
    // count of -4 is taken as 0 before the hour away adds one.
    const Restart cases[] = {
        {"two tickets and the rest", 1, 3600, 200, 7300, 5, 3, 300},
        {"a long absence caps", 1, 3600, 200, 40000, 5, 5, 0},
        {"a clock far ahead caps", 1, 3600, 0, 300'000'000'000LL, 5, 5, 0},
        {"a new rate grants nothing", 1, 1800, 200, 7300, 5, 1, 0},
        {"above a lowered maximum", 7, 3600, 0, 7300, 5, 7, 0},
        {"the same second", 1, 3600, 200, 0, 5, 1, 0},
        {"a clock set back", 1, 3600, 200, -7300, 5, 1, 0},
        {"a counter out of range is held below the rate", 1, 3600, 99999, 10, 5, 2, 9},
        {"a negative count is none", -4, 3600, 0, 3600, 5, 1, 0},
    };
    for (const Restart& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the manager's state from the case before, so that Init has to read the run stored
        // on the next line.
        TicketManager::ResetForTests();
        StoreLastRun(c.storedCount, c.storedRate, c.storedCounter, c.secondsAway);
        TicketManager::Init(1, c.maxCount, 3600);
        EXPECT_EQ(TicketManager::TicketCount(), c.count);
        EXPECT_EQ(TicketManager::TicketRefillCounter(), c.counter);
        // The rate now in force is stored in each case, also where it differed, so the next start
        // compares against the new one.
        EXPECT_EQ(Preferences::GetInt(kRate), 3600);
    }
    // The log covers all the cases, so a count of one also shows that no other case took this
    // path.
    EXPECT_EQ(world.log().Count("[TicketManager.Init] elapsedSeconds 0 should be higher than 0"), 1);
    EXPECT_EQ(world.log().Count("[TicketManager.Init] elapsedSeconds -7300 should be higher than 0"), 1);
}

TEST_F(TicketsTest, AnUnreadableTickTimeGrantsNothingAndTheTickStillRuns) {
    // One text is no number, one is negative, and one has twenty digits, more than a 64-bit
    // integer can hold.
    for (const char* text : {"soon", "-5", "99999999999999999999"}) {
        SCOPED_TRACE(text);
        TicketManager::ResetForTests();
        StoreLastRun(1, 3600, 200, 0);
        Preferences::SetString(kTickTime, text);
        TicketManager::Init(1, 5, 3600);
        EXPECT_EQ(TicketManager::TicketCount(), 1);
        world.Step(1, 1.0);
        // The stored counter was 200, so a 1 after one second shows that it was dropped and
        // counting began again from 0.
        EXPECT_EQ(TicketManager::TicketRefillCounter(), 1);
    }
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error, "[TicketManager.Init] error "), 3);
}

TEST_F(TicketsTest, ARateBelowOneSecondFallsBackToAnHour) {
    for (int rate : {0, -5}) {
        TicketManager::ResetForTests();
        // Without this the second pass would find the count and rate that the first one stored.
        Preferences::DeleteAll();
        TicketManager::Init(1, 5, rate);
        EXPECT_EQ(TicketManager::TicketRefillRate(), 3600);
        // Ten seconds without a new ticket show that the tick itself uses the hour, not just the
        // getter.
        world.Step(10, 1.0);
        EXPECT_EQ(TicketManager::TicketCount(), 1);
    }
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error, "[TicketManager.Init] ticketRefillRate"), 2);
}

TEST_F(TicketsTest, NegativeLimitsAreNone) {
    // Both limits are held at 0, so a manager without tickets also counts as full: 0 of 0.
    TicketManager::Init(-3, -1, 3600);
    EXPECT_EQ(TicketManager::TicketCount(), 0);
    EXPECT_EQ(TicketManager::MaxTicketCount(), 0);
    EXPECT_TRUE(TicketManager::IsFull());
}

TEST_F(TicketsTest, AmountsOutOfReasonAreRefusedOrHeldAtZero) {
    TicketManager::Init(2, 5, 3600);
    int changes = 0;
    const auto id = TicketManager::OnTicketCountChange.Add([&] { ++changes; });
    // Adding nothing and consuming a negative amount are ignored, and neither raises the change
    // event.
    TicketManager::AddTickets(0);
    TicketManager::ConsumeTickets(-1);
    EXPECT_EQ(changes, 0);
    // 2 + 10 is held at the maximum of 5; consuming 7 of those 5 logs a message and ends at 0.
    // Each of the two calls raises one change.
    TicketManager::AddTickets(10);
    EXPECT_EQ(TicketManager::TicketCount(), 5);
    TicketManager::ConsumeTickets(7);
    EXPECT_TRUE(TicketManager::IsEmpty());
    EXPECT_EQ(Preferences::GetInt(kCount), 0);
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(world.log().Contains("[TicketManager.ConsumeTickets] consumedTicketAmount: 7 is higher than TicketCount: 5"));
    // The handler captures a local of this test, so it is removed before that local goes.
    TicketManager::OnTicketCountChange.Remove(id);
}

TEST_F(TicketsTest, EnableAndDisableRaiseAtEveryCallAndDisposeStopsTheTick) {
    int enabled = 0, disabled = 0;
    const auto on = TicketManager::OnEnabled.Add([&] { ++enabled; });
    const auto off = TicketManager::OnDisabled.Add([&] { ++disabled; });
    // The event is raised at both calls even before Init, while Enabled stays false until the
    // manager is initialised.
    TicketManager::Enable();
    TicketManager::Enable();
    EXPECT_EQ(enabled, 2);
    EXPECT_FALSE(TicketManager::Enabled());  // not initialised
    TicketManager::Init(1, 5, 3600);
    TicketManager::Dispose();
    EXPECT_EQ(disabled, 1);
    // Five seconds would move a running counter to 5; it stays at 0 because Dispose ended the
    // tick.
    world.Step(5, 1.0);
    EXPECT_EQ(TicketManager::TicketRefillCounter(), 0);
    TicketManager::OnEnabled.Remove(on);
    TicketManager::OnDisabled.Remove(off);
}

// Hours are those within a day: 90000 seconds are 25 hours and show as 1h. Seconds are dropped,
// not rounded, so 5399 gives 29 minutes, and the hours are left out when they are 0.
TEST_F(TicketsTest, TheNextTicketTextShowsHoursOfTheDayAndMinutes) {
    EXPECT_EQ(TicketView::NextTicketText(3600), "Next in 1h 0m");
    EXPECT_EQ(TicketView::NextTicketText(59), "Next in 0m");
    EXPECT_EQ(TicketView::NextTicketText(90000), "Next in 1h 0m");
    EXPECT_EQ(TicketView::NextTicketText(5399), "Next in 1h 29m");
}

struct CounterFixture {
    engine::Object& root = *engine::Object::Create("TicketView");
    engine::Object& container = *engine::Object::Create("Container");
    engine::Text& count = *engine::Object::Create("Count")->AddComponent<engine::Text>();
    engine::Text& time = *engine::Object::Create("Time")->AddComponent<engine::Text>();
    engine::Object& button = *engine::Object::Create("Video");

    // Call it once for each fixture, since another call would add a second view to the same root.
    TicketView& Make() {
        auto* view = root.AddComponent<TicketView>();
        view->container = &container;
        view->ticketCountText = &count;
        view->timeText = &time;
        view->rVButton = &button;
        return *view;
    }
};

TEST_F(TicketsTest, TheCounterFollowsTheTimerAndHidesItsVideoWhenFull) {
    CounterFixture widget;
    widget.Make();
    EXPECT_FALSE(widget.root.activeSelf());
    // The video is made ready before Init, so the button can show as soon as the view appears.
    channel->readyAds.insert("TicketReward");
    TicketManager::Init(1, 2, 3600);
    EXPECT_TRUE(widget.root.activeSelf());
    EXPECT_TRUE(widget.container.activeSelf());
    EXPECT_EQ(widget.count.text(), "1");
    EXPECT_EQ(widget.time.text(), "Next in 1h 0m");
    EXPECT_TRUE(widget.button.activeSelf());
    // 3600 - 60 leaves 3540 seconds, which is 59 minutes.
    world.Step(60, 1.0);
    EXPECT_EQ(widget.time.text(), "Next in 59m");

    // The second ticket reaches the maximum of 2, so there is no countdown to show and no video to
    // offer.
    TicketManager::AddTickets(1);
    EXPECT_EQ(widget.count.text(), "2");
    EXPECT_EQ(widget.time.text(), "");
    EXPECT_FALSE(widget.button.activeSelf());
    TicketManager::Disable();
    EXPECT_FALSE(widget.root.activeSelf());
    EXPECT_FALSE(widget.container.activeSelf());
}

struct PopupFixture {
    engine::Object& root = *engine::Object::Create("TicketPopupView");
    engine::Button& button = *engine::Object::Create("Video")->AddComponent<engine::Button>();
    engine::Text& label = *engine::Object::Create("Label")->AddComponent<engine::Text>();
    TicketPopupView& popup = *root.AddComponent<TicketPopupView>();
    std::vector<bool> closes;

    PopupFixture() {
        popup.button = &button;
        popup.buttonText = &label;
        // The handler captures this, so the fixture must stay where it was created and not be
        // copied. It records true for a close after a watched video and false for one by the close
        // button.
        popup.OnClose.Add([this](TicketPopupView& closed, bool complete) {
            EXPECT_EQ(&closed, &popup);
            closes.push_back(complete);
        });
    }
};

TEST_F(TicketsTest, ThePopupEndsEachOpeningInOneClose) {
    TicketManager::Init(0, 5, 3600);
    PopupFixture fixture;
    EXPECT_EQ(TicketPopupView::Instance(), &fixture.popup);
    EXPECT_FALSE(fixture.root.activeSelf());

    // No video is ready yet, so the popup opens with its button disabled.
    fixture.popup.Show();
    EXPECT_EQ(fixture.label.text(), "No ads available");
    EXPECT_FALSE(fixture.button.interactable());
    channel->readyAds.insert("TicketReward");
    // Showing the popup while it is open refreshes the label and the button, and raises the popup
    // event again.
    fixture.popup.Show();
    EXPECT_EQ(fixture.label.text(), "Get ticket");
    EXPECT_TRUE(fixture.button.interactable());

    fixture.popup.OnButtonClick();
    ASSERT_TRUE(channel->AnswerVideo(false));
    EXPECT_TRUE(fixture.root.activeSelf());  // left unwatched: the player may try again or close
    EXPECT_TRUE(fixture.closes.empty());
    fixture.popup.OnButtonClick();
    ASSERT_TRUE(channel->AnswerVideo(true));
    EXPECT_EQ(TicketManager::TicketCount(), 1);
    EXPECT_FALSE(fixture.root.activeSelf());

    fixture.popup.Show();
    fixture.popup.OnCloseButtonClick();
    // Two closes for the two openings that ended; the unwatched video added none. The second close
    // grants no ticket.
    EXPECT_EQ(fixture.closes, (std::vector<bool>{true, false}));
    EXPECT_EQ(TicketManager::TicketCount(), 1);
    // Three calls of Show and two presses of the video button, in the order they were made;
    // closing raises no event.
    EXPECT_EQ(analytics->calls, (std::vector<std::string>{"CustomEvent(ticket_popup)", "CustomEvent(ticket_popup)",
                                                          "CustomEvent(ticket_popup_rv)", "CustomEvent(ticket_popup_rv)",
                                                          "CustomEvent(ticket_popup)"}));
}

}  // namespace
