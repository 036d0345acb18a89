/*
 * Drives the main menu through its public methods and checks what a player would see: the nickname
 * filter, the burst of bonus points, the milestone track, the settings panel and the news ticker.
 * The main fixture assembles a menu by hand, wires its parts and then publishes it, on top of the
 * coordinator and world from ShopFixture. Tests set the static data or the coordinator's switches
 * first, show the menu, and step the world for whatever is animated. The ticker tests add their
 * own window under the same menu.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/platform/preferences.h"
#include "engine/ui/canvas.h"
#include "engine/ui/default_controls.h"
#include "engine/ui/input_field.h"
#include "liveops/Newsfeed/news_popup_view.h"
#include "liveops/tickets/ticket_manager.h"
#include "screens/main_menu_view.h"
#include "screens/totalizer.h"
#include "screens/news_ticker.h"
#include "screens/settings_btn.h"
#include "tests/param_name.h"
#include "tests/screens/shop_fixture.h"
#include "uikit/pon_currency_explosion.h"

namespace {

using namespace shop_testing;
using Pelmak::Tickets::TicketManager;

// A menu on a canvas with its nickname field, its bonus-point burst and a milestone track's rectangle, published
// as the coordinator's first frame would.
class MainMenuTest : public ShopFixture, public ::testing::Test {
protected:
    MainMenuTest() {
        // Ticket state is static, so it is cleared on both sides of each test; the switch tests
        // rely on tickets that were never initialised.
        TicketManager::ResetForTests();
        engine::World::BuildScope build(world.world());
        engine::Object& canvas = engine::DefaultControls::CreateCanvas("Canvas").object();
        engine::Object& root = engine::DefaultControls::CreateUIObject("MainMenuView", &canvas).object();
        root.AddComponent<engine::CanvasGroup>();
        menu = root.AddComponent<MainMenuView>();
        menu->m_InputField = &engine::DefaultControls::CreateInputField(root, "");
        menu->totalizer =
            engine::DefaultControls::CreateUIObject("Totalizer", &root).object().AddComponent<UI::Totalizer::Totalizer>();
        engine::Object& burstArea = engine::DefaultControls::CreateUIObject("Burst", &root).object();
        burst = burstArea.AddComponent<Pelmak::UI::PonCurrencyExplosion>();
        burst->source = &engine::RectTransform::On(root);
        menu->bonusModeCurrencyExploder = burst;
        // Published last, when the input field, the track and the burst are already in place.
        MainMenuView::Publish(menu);
    }
    ~MainMenuTest() override { TicketManager::ResetForTests(); }

    MainMenuView* menu = nullptr;
    Pelmak::UI::PonCurrencyExplosion* burst = nullptr;
};

// The replacement is itself a change of text and raises the event again from within the first one.
// The filter must therefore leave its own output alone, or it would never end.
TEST_F(MainMenuTest, TheNicknameFilterRewritesAForbiddenNameOnceAndLeavesACleanOne) {
    std::vector<std::string> changes;
    menu->m_InputField->onValueChanged.Add([&](const std::string& text) { changes.push_back(text); });
    menu->m_InputField->SetText("大笨蛋");
    // Four asterisks for three characters: the mask has a fixed text and does not follow the
    // length of the name.
    EXPECT_EQ(menu->m_InputField->text(), "****");
    EXPECT_EQ(changes.size(), 2u) << "the typed text and one replacement, which is not rewritten again";
    changes.clear();
    menu->m_InputField->SetText("Speedy");
    EXPECT_EQ(changes, std::vector<std::string>{"Speedy"});
}

// The burst is only decoration and is capped, while the balance gets the full amount: 35 held
// points show 20 pieces and save 35.
TEST_F(MainMenuTest, HeldBonusPointsBurstAtMostTwentyAndAreSaved) {
    // Both values are static, so the saved points are cleared before the held ones are set.
    DataManager::ResetBonusPoints();
    DataManager::HeldBonusPoints = 35;
    menu->Show();
    // The held points are taken at once on showing, before the animation runs, so a second showing
    // finds nothing to add.
    EXPECT_EQ(DataManager::HeldBonusPoints, 0);
    world.StepSeconds(0.6);
    EXPECT_EQ(burst->count(), 20);
    EXPECT_EQ(DataManager::GetBonusPoints(), 35);
    EXPECT_EQ(engine::Preferences::GetInt("BonusPoints"), 35);
    menu->Hide();
    menu->Show();
    world.StepSeconds(1.0);
    EXPECT_EQ(DataManager::GetBonusPoints(), 35) << "nothing held, nothing added";
}

// The track collects unlocked milestones itself; only a locked one's press leads to the news.
TEST_F(MainMenuTest, OnlyALockedMilestonesPressOpensTheNewsPopup) {
    // The popup has no news, so each request to show it leaves one warning in the log. Counting
    // the warnings counts the requests.
    menu->newsPopupView =
        engine::Object::Create("NewsPopupView")->AddComponent<Pelmak::Newsfeed::UI::View::NewsPopupView>();
    using Status = UI::Totalizer::Milestone::MilestoneStatus;
    for (Status status : {Status::Unlocked, Status::Collected, Status::Locked}) menu->totalizer->MilestoneClick(status);
    EXPECT_EQ(world.log().Count(engine::LogLevel::Warning, "[NewsPopupView.Show] no news to show"), 1)
        << "the popup was asked to show once, with no news yet";
}

struct SwitchCase {
    const char* name;
    bool totalizerEnabled;
    bool ticketEnabled;
};

class MenuSwitchesTest : public MainMenuTest, public ::testing::WithParamInterface<SwitchCase> {};

// Tickets were never initialised: off is still sent when they are not in use.
TEST_P(MenuSwitchesTest, TheTrackShowsWithTheMenuOnlyWhenEnabledAndUnusedTicketsAreSwitchedOff) {
    // The switches are read when the menu is shown, so they are set before Show.
    coordinator->totalizerEnabled = GetParam().totalizerEnabled;
    coordinator->ticketEnabled = GetParam().ticketEnabled;
    int disabled = 0;
    // The event is static and the handler refers to a local counter, so it must be removed before
    // the test returns.
    const auto off = TicketManager::OnDisabled.Add([&] { ++disabled; });
    menu->Show();
    EXPECT_EQ(menu->totalizer->object().activeSelf(), GetParam().totalizerEnabled);
    // With tickets in use nothing is sent; otherwise showing the menu sends off once, even though
    // there is nothing to switch off.
    EXPECT_EQ(disabled, GetParam().ticketEnabled ? 0 : 1);
    menu->Hide();
    EXPECT_FALSE(menu->totalizer->object().activeSelf());
    EXPECT_EQ(disabled, GetParam().ticketEnabled ? 0 : 1) << "hiding switches off only initialised tickets";
    TicketManager::OnDisabled.Remove(off);
}

// All four combinations, since the track and the tickets must not influence each other.
INSTANTIATE_TEST_SUITE_P(Table, MenuSwitchesTest,
                         ::testing::Values(SwitchCase{"neither", false, false}, SwitchCase{"track", true, false},
                                           SwitchCase{"tickets", false, true}, SwitchCase{"both", true, true}),
                         test_names::ByName());

// The panel opens and closes by its width alone: 0 to 600 and back, with the height of 130 left as
// it was. Each wait of 0.6 s lets the movement finish before the size is read.
TEST_F(MainMenuTest, TogglingSettingsTwiceClosesThePanel) {
    auto* settings = menu->object().AddComponent<settingsBtn>();
    engine::RectTransform& panel = engine::DefaultControls::CreateUIObject("Panel", &menu->object());
    panel.SetSizeDelta({0.0f, 130.0f});
    settings->Container = &panel;
    settings->containerSize = 600.0f;
    world.Step();  // its first frame
    settings->ToggleSettings();
    world.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(panel.sizeDelta().x, 600.0f);
    EXPECT_FLOAT_EQ(panel.sizeDelta().y, 130.0f);
    settings->ToggleSettings();
    world.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(panel.sizeDelta().x, 0.0f);
    EXPECT_FALSE(settings->isSettingsOpened);
}

// A ticker whose text is measured against its window on its first frame.
class NewsTickerTest : public MainMenuTest {
protected:
    // Builds a ticker under the menu and returns it before its first frame, so the caller's first
    // Step is the one that measures the text. The words go into content, and the text object
    // itself starts empty.
    Kestrune::UI::View::NewsTicker& MakeTicker(const std::string& content, float windowWidth) {
        engine::World::BuildScope build(world.world());
        engine::RectTransform& window = engine::DefaultControls::CreateUIObject("Ticker", &menu->object());
        window.SetSizeDelta({windowWidth, 160.0f});
        engine::Text& text = engine::DefaultControls::CreateText(window.object(), "");
        // Anchor and pivot both sit at the left edge, so the anchored x is simply the distance
        // from the window's left side to the start of the text.
        text.rectTransform().SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
        text.rectTransform().SetPivot({0.0f, 0.5f});
        // A start away from 0 makes the two cases differ: a narrow text is moved to 0, while a
        // wide one begins to run from 30.
        text.rectTransform().SetAnchoredPosition({30.0f, 0.0f});
        auto* ticker = window.object().AddComponent<Kestrune::UI::View::NewsTicker>();
        ticker->newsText = &text;
        ticker->container = &window;
        ticker->content = content;
        return *ticker;
    }
    static float X(const engine::Text& text) { return text.rectTransform().anchoredPosition().x; }
};

// The text fits into its window, so it does not run and no second copy is made, however many
// frames pass.
TEST_F(NewsTickerTest, ANarrowTextStandsAtTheLeft) {
    auto& ticker = MakeTicker("Go", 1000.0f);
    world.Step(10);
    EXPECT_FALSE(ticker.scroll);
    EXPECT_FLOAT_EQ(X(*ticker.newsText), 0.0f);
    EXPECT_FALSE(ticker.newsText2);
}

// The copy is placed at the text's width plus 50, measured from the window's edge and not from the
// first copy, which stands at 30. The first gap is therefore 20 units instead of 50, and the full
// spacing comes only when a copy is moved behind the other.
TEST_F(NewsTickerTest, AWideTextRunsInTwoCopiesFiftyApartAtTwoUnitsAFrame) {
    auto& ticker = MakeTicker("Tap here to start the race, and knock every racer off the slide", 300.0f);
    world.Step();
    ASSERT_TRUE(ticker.scroll);
    // The rectangle is widened to the text's preferred width, and the spacing of the copies is
    // reckoned from it.
    const float width = ticker.newsText->rectTransform().sizeDelta().x;
    EXPECT_FLOAT_EQ(width, ticker.newsText->preferredWidth());
    ASSERT_TRUE(ticker.newsText2);
    EXPECT_FLOAT_EQ(X(*ticker.newsText2), width + 50.0f);
    EXPECT_FLOAT_EQ(X(*ticker.newsText), 30.0f) << "the first frame only makes the copy";
    world.Step(10);
    // Ten frames at two units each move both copies by 20, so the first goes from 30 to 10.
    EXPECT_FLOAT_EQ(X(*ticker.newsText), 30.0f - 20.0f);
    EXPECT_FLOAT_EQ(X(*ticker.newsText2), width + 50.0f - 20.0f);
    // Once the first copy has wholly left, it goes in behind the second, and then the second behind the first.
    ASSERT_TRUE(world.StepUntil([&] { return X(*ticker.newsText) > X(*ticker.newsText2); }, 10000));
    // From now on the copies are exactly one width plus 50 apart, whatever the distance was at the
    // start.
    EXPECT_FLOAT_EQ(X(*ticker.newsText) - X(*ticker.newsText2), width + 50.0f);
    ASSERT_TRUE(world.StepUntil([&] { return X(*ticker.newsText2) > X(*ticker.newsText); }, 10000));
    EXPECT_FLOAT_EQ(X(*ticker.newsText2) - X(*ticker.newsText), width + 50.0f);
}

// The click is handed straight to the ticker, so the event must be raised within the call, without
// a frame in between.
TEST_F(NewsTickerTest, ATapRaisesTheStartEvent) {
    auto& ticker = MakeTicker("Go", 1000.0f);
    int taps = 0;
    ticker.onTap.Add([&] { ++taps; });
    engine::PointerEventData click;
    ticker.OnPointerClick(click);
    EXPECT_EQ(taps, 1);
}

}  // namespace
