/*
 * Tests the news popup, its rows and the menu button against the static NewsfeedManager.
 * NewsViewsTest puts settings and a list into the cache, so that a load succeeds although its
 * addresses refuse connections, and it records the analytics events. PopupFixture builds the
 * objects that a layout would bind. A typical test loads the list, creates the popup, shows it and
 * presses rows, then checks texts, active states, events and the unread count.
 */
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/platform/services.h"
#include "engine/testing/recording_analytics_service.h"
#include "liveops/Newsfeed/list_item_newsfeeed_thumb_view.h"
#include "liveops/Newsfeed/news_button_pulse.h"
#include "liveops/Newsfeed/news_menu_button.h"
#include "liveops/Newsfeed/news_popup_view.h"
#include "liveops/Newsfeed/newsfeed_manager.h"
#include "liveops/Newsfeed/newsfeed_utils.h"
#include "newsfeed_fixture.h"

namespace {

using namespace liveops_testing;
using engine::Files;
using Pelmak::Newsfeed::NewsfeedManager;
using Pelmak::Newsfeed::NewsfeedUtils;
using Pelmak::Newsfeed::TextureType;
using Pelmak::Newsfeed::UI::NewsButtonPulse;
using Pelmak::Newsfeed::UI::View::ListItemNewsfeeedThumbView;
using Pelmak::Newsfeed::UI::View::NewsMenuButton;
using Pelmak::Newsfeed::UI::View::NewsPopupView;

// The fixture's clock stands at 10 May 2026, between these two dates, so an item that starts at
// one and ends at the other is current.
constexpr const char* kLongAgo = "2026-01-01T00:00:00Z";
constexpr const char* kFarAhead = "2027-01-01T00:00:00Z";

// The popup with every field bound, as the game's layout has it.
struct PopupFixture {
    // Members are initialised in the order of declaration: root comes first because the popup
    // component and the child objects are made on it. These are references, and the struct
    // destroys none of the objects.
    engine::Object& root = *engine::Object::Create("NewsPopupView");
    NewsPopupView& popup = *root.AddComponent<NewsPopupView>();
    engine::Image& blocker = *engine::Object::Create("Blocker")->AddComponent<engine::Image>();
    engine::Text& title = *engine::Object::Create("Title", &root)->AddComponent<engine::Text>();
    engine::Text& content = *engine::Object::Create("Content", &root)->AddComponent<engine::Text>();
    engine::Image& mainImage = *engine::Object::Create("Main", &root)->AddComponent<engine::Image>();
    engine::Object& rows = *engine::Object::Create("Rows", &root);
    engine::Button& action = *engine::Object::Create("Action", &root)->AddComponent<engine::Button>();

    PopupFixture() {
        popup.blocker = &blocker;
        popup.titleText = &title;
        popup.contentText = &content;
        popup.mainImage = &mainImage;
        popup.thumbNewsItemContainer = &rows;
        popup.cTAButton = &action;
        // The popup gets a factory, not a finished row: each call builds new objects and binds the
        // view's three fields before it returns, so rows share nothing.
        popup.listItemNewsfeedthumbPrefab = engine::Prefab("Row", [] {
            engine::Object& row = *engine::Object::Create("Row");
            auto* view = row.AddComponent<ListItemNewsfeeedThumbView>();
            view->thumbImage = engine::Object::Create("Thumb", &row)->AddComponent<engine::Image>();
            view->titleText = engine::Object::Create("Title", &row)->AddComponent<engine::Text>();
            view->rooster = engine::Object::Create("Rooster", &row);
            return &row;
        });
        // Starts hidden, so that a test can see Show turn the root active.
        popup.Hide();
    }
    ListItemNewsfeeedThumbView& Row(std::size_t index) { return *popup.newsViews.at(index); }
    // Gives 0 when there is no sprite or the sprite has no texture. Otherwise the width tells
    // which image is shown, because the image test uses a different width for each source.
    int MainImageWidth() const {
        return mainImage.sprite() && mainImage.sprite()->texture ? mainImage.sprite()->texture->width() : 0;
    }
};

class NewsViewsTest : public NewsfeedTest {
protected:
    // The analytics member is declared last in the class but is still initialised before this body
    // runs.
    NewsViewsTest() { engine::Services::UseAnalytics(analytics); }
    ~NewsViewsTest() override { engine::Services::Reset(); }

    // Hides the base class's LoadList, which is why the call below is qualified. The settings, the
    // cached list's name and the stored preference all use version 1, and both addresses are on
    // the closed port, so the content comes from the cache. A failed ASSERT_TRUE leaves this
    // function but not the test that called it.
    void LoadList(const std::string& baseUri, const std::vector<std::string>& items) {
        Files::WriteAtomic(NewsfeedUtils::GetCachedConfigFileUri(), SettingsJson(1, kClosedPort));
        Files::WriteAtomic(NewsfeedUtils::GetCachedNewsfeedFileUri(1), ListJson(baseUri, items));
        engine::Preferences::SetInt("newsfeed:version", 1);
        ASSERT_TRUE(LoadSettings(std::string(kClosedPort) + "/a"));
        ASSERT_TRUE(NewsfeedTest::LoadList());
    }
    // Three items in display order 11, 12, 13: a call to action, none, a web address without a main image.
    void LoadThree(const std::string& baseUri = kClosedPort) {
        LoadList(baseUri, {NewsJson(11, "2026-03-01T00:00:00Z", kFarAhead, false, "cta:playendless"),
                           NewsJson(12, "2026-02-01T00:00:00Z", kFarAhead, false, ""),
                           NewsJson(13, kLongAgo, kFarAhead, false, "https://example.com", "t13.png", "")});
    }
    // Hands over the recorded calls and leaves an empty list, so each check sees just the events
    // since the last take.
    std::vector<std::string> TakeCalls() { return std::exchange(analytics->calls, {}); }

    std::shared_ptr<engine::testing::RecordingAnalyticsService> analytics =
        std::make_shared<engine::testing::RecordingAnalyticsService>();
};

TEST_F(NewsViewsTest, FirstShowBuildsTheRowsAndOpensTheFirstItem) {
    LoadThree();
    PopupFixture fixture;
    fixture.popup.Show();
    EXPECT_TRUE(fixture.root.activeSelf());
    EXPECT_TRUE(fixture.blocker.object().activeSelf());
    // One Show raises two events: one for the popup, one for the first item, which it opens by
    // itself.
    EXPECT_EQ(TakeCalls(),
              (std::vector<std::string>{"CustomEvent(newsfeed_open_popup)", "CustomEvent(newsfeed_open_news)"}));
    ASSERT_EQ(fixture.popup.newsViews.size(), 3u);
    EXPECT_EQ(fixture.Row(1).titleText->text(), "Title 12");
    EXPECT_EQ(fixture.title.text(), "Title 11");
    EXPECT_EQ(fixture.content.text(), "Text 11");
    EXPECT_TRUE(fixture.action.object().activeSelf());
    // Opening item 11 stores its read mark, which takes the unread count from three to two and
    // clears the marker on its row. Row 1 has not been opened and keeps its marker.
    EXPECT_EQ(engine::Preferences::GetInt("news:11"), 1);
    EXPECT_EQ(NewsfeedManager::RoosterNewsCount(), 2);
    EXPECT_FALSE(fixture.Row(0).rooster->activeSelf());
    EXPECT_TRUE(fixture.Row(1).rooster->activeSelf());
}

TEST_F(NewsViewsTest, LaterShowsAndPressesOpenOnlyWhatIsNotOpen) {
    LoadThree();
    PopupFixture fixture;
    fixture.popup.Show();
    fixture.popup.Hide();
    EXPECT_FALSE(fixture.root.activeSelf());
    // Drops the events of the first opening, so that the next check covers the second alone.
    TakeCalls();

    fixture.popup.Show();
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"CustomEvent(newsfeed_open_popup)"});
    EXPECT_EQ(fixture.popup.newsViews.size(), 3u) << "rows built twice";
    fixture.Row(0).OnClick();
    EXPECT_TRUE(TakeCalls().empty()) << "the open item was opened again";

    // Item 12 has an empty resource, so the action button goes away; reading it takes the count
    // from two to one.
    fixture.Row(1).OnClick();
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"CustomEvent(newsfeed_open_news)"});
    EXPECT_FALSE(fixture.action.object().activeSelf()) << "no call to action, yet its button shows";
    EXPECT_EQ(NewsfeedManager::RoosterNewsCount(), 1);
    fixture.Row(0).OnClick();  // read before: no mark, no count
    EXPECT_EQ(NewsfeedManager::RoosterNewsCount(), 1);
    // The count did not move, so the index is what proves that the press went back to the first
    // item.
    EXPECT_EQ(fixture.popup.lastNewsIndexOpen, 0);
}

TEST_F(NewsViewsTest, CallToActionRunsTheOpenItemsActionAndCloses) {
    LoadThree();
    PopupFixture fixture;
    std::vector<std::string> actions;
    // The handler captures a local by reference, so no action may be raised once this test body
    // has ended.
    NewsfeedManager::OnAction.Add(
        [&actions](Pelmak::Newsfeed::ActionType, const std::string& action) { actions.push_back(action); });
    fixture.popup.Show();
    fixture.action.onClick.Invoke();
    // The item's resource is "cta:playendless"; the handler receives the part after the prefix.
    EXPECT_EQ(actions, std::vector<std::string>{"playendless"});
    EXPECT_FALSE(fixture.root.activeSelf());
}

TEST_F(NewsViewsTest, NoListOnlyLogs) {
    // An empty list still ends the load with an outcome, but leaves the popup without items. Show
    // must then keep the root hidden, raise no event and log one warning.
    LoadList(kClosedPort, {});
    PopupFixture fixture;
    fixture.popup.Show();
    EXPECT_FALSE(fixture.root.activeSelf());
    EXPECT_FALSE(fixture.popup.Initialized);
    EXPECT_TRUE(analytics->calls.empty());
    EXPECT_EQ(m_World.log().Count(engine::LogLevel::Warning, "[NewsPopupView.Show] no news to show"), 1);
}

TEST_F(NewsViewsTest, AMainImageShowsOnlyWithItsItem) {
    WebPeer web;
    ASSERT_TRUE(web.running());
    // Items 11 and 12 both name main.png, so the width tells them apart: 40 from the peer, 16 from
    // the cached file.
    web.Put("static/main.png", PngBytes(40, 20));
    LoadThree(web.Address() + "/static");
    // Item 12's image is cached and comes at once; item 11's comes late from the peer.
    Files::WriteAtomic(NewsfeedUtils::GetCachedImageFileUri(1, 12, TextureType::Main), PngBytes(16, 9));
    PopupFixture fixture;
    // Show opens item 11, whose image has to come from the peer; the press on row 1 changes the
    // item before that image is handled.
    fixture.popup.Show();
    fixture.Row(1).OnClick();
    EXPECT_EQ(fixture.MainImageWidth(), 16);
    ASSERT_TRUE(
        StepUntil([] { return Files::Exists(NewsfeedUtils::GetCachedImageFileUri(1, 11, TextureType::Main)); }));
    // The file in the cache shows that the download arrived. Two more steps give the popup time to
    // react to it; without them the check could pass too early.
    m_World.Step(2);
    EXPECT_EQ(fixture.MainImageWidth(), 16) << "the late image of item 11 replaced item 12's";
    EXPECT_TRUE(fixture.mainImage.object().activeSelf());

    fixture.Row(2).OnClick();
    EXPECT_FALSE(fixture.mainImage.object().activeSelf()) << "item 13 has no main image, yet one shows";
}

// The menu's side: its pulse is only switched.
class FakePulse final : public engine::Component, public NewsButtonPulse {
public:
    // The parameter hides the member of the same name, hence the this->.
    void SetNewsButtonPulse(bool running) override { this->running = running; }
    bool running = false;
};

TEST_F(NewsViewsTest, BadgeAndPulseFollowTheUnreadCount) {
    PopupFixture fixture;
    // The test never hands the pulse to the button, so the button has to find it by itself; it
    // exists before the world first steps.
    auto* pulse = engine::Object::Create("Menu")->AddComponent<FakePulse>();
    engine::Object& holder = *engine::Object::Create("NewsMenuButton");
    auto* button = holder.AddComponent<NewsMenuButton>();
    button->roosterImage = engine::Object::Create("Badge")->AddComponent<engine::Image>();
    button->roosterText = engine::Object::Create("Count")->AddComponent<engine::Text>();
    button->newsPopupView = &fixture.popup;
    // No list is loaded in this test, so after its first step the button has hidden its own
    // object.
    m_World.Step();
    EXPECT_FALSE(holder.activeSelf());

    // Raised by hand, so the counts 2 and 0 need no news items. The button's object is inactive at
    // this point, and its handler must respond all the same.
    NewsfeedManager::OnRooterChange.Invoke(2);
    EXPECT_TRUE(pulse->running);
    EXPECT_TRUE(button->roosterImage->object().activeSelf());
    EXPECT_TRUE(button->roosterText->object().activeSelf());
    EXPECT_EQ(button->roosterText->text(), "2");
    NewsfeedManager::OnRooterChange.Invoke(0);
    EXPECT_FALSE(pulse->running);
    EXPECT_FALSE(button->roosterImage->object().activeSelf());
    EXPECT_FALSE(button->roosterText->object().activeSelf());
}

}  // namespace
