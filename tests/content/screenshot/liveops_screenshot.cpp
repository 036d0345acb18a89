// The game scene drawn through the GL backend in a virtual X server with the live-ops views open, each picture
// written as a PNG into the build folder: the menu's ticket counter under the daily-reward calendar, the chest
// panel with two chests opened, the news popup with three items over the menu's newsfeed button, and the
// out-of-tickets popup.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "content/game_scenes.h"
#include "engine/core/find.h"
#include "engine/input/input.h"
#include "engine/platform/app_folders.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/render/gl/gl_renderer.h"
#include "engine/render/gl/window.h"
#include "engine/testing/test_world.h"
#include "engine/ui/rect_transform.h"
#include "liveops/chest/chest_panel_view.h"
#include "liveops/daily_reward/daily_reward_manager.h"
#include "liveops/daily_reward/daily_reward_popup_view.h"
#include "liveops/Newsfeed/newsfeed_config_manager.h"
#include "liveops/Newsfeed/newsfeed_manager.h"
#include "liveops/Newsfeed/newsfeed_utils.h"
#include "screens/main_menu_view.h"
#include "liveops/tickets/ticket_manager.h"
#include "liveops/tickets/ticket_popup_view.h"
#include "tests/pictures/picture.h"

namespace {

// Checks live-ops views by the colours they leave on a real rendered frame. The fixture makes a
// hidden window and renderer, gives the screen that window's size, clears the static managers and
// loads the game scene. A test then feeds a manager or view with data of its own, opens the view
// and calls Draw, which returns the frame's pixels. RectOf turns an object's name into its screen
// rectangle, and the test counts the pixels near an expected colour inside it. The managers are
// static and outlive a test, so their data must be set before the view that reads it is drawn.
constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kTolerance = 12;
const engine::Color32 kCellBlue(51, 115, 204, 255);  // a calendar day and a coin counter
const engine::Color32 kChestWood(165, 95, 40, 255);  // a closed chest
const engine::Color32 kCoinGold(255, 205, 60, 255);
const engine::Color32 kTicketOrange(255, 150, 40, 255);

class LiveopsScreenshot : public ::testing::Test {
protected:
    void SetUp() override {
        window = engine::Window::Create({.width = kWidth, .height = kHeight, .hidden = true});
        // A fatal failure here ends SetUp and gtest skips the test body, so no test runs with a
        // null window or renderer. TearDown still runs.
        ASSERT_NE(window, nullptr) << "no OpenGL ES 3.0 context";
        renderer = std::make_unique<engine::GLRenderer>(*window);
        // Must come before LoadScene, so that layouts are built for the window's size and the
        // rectangles match the pixels read back.
        engine::Screen::SetSize(window->drawableWidth(), window->drawableHeight());
        Pelmak::Tickets::TicketManager::ResetForTests();
        Pelmak::DailyReward::DailyRewardManager::ResetForTests();
        content::RegisterGameScenes();
        world.LoadScene("game");
        world.Step(3);
    }
    void TearDown() override { Pelmak::Tickets::TicketManager::ResetForTests(); }

    // Steps two frames first, so changes made just before the call reach the picture. The file and
    // the returned pixels show the same state, because the world is not stepped between them.
    Picture Draw(const std::string& name) {
        world.Step(2);
        const std::filesystem::path path = std::filesystem::current_path() / (name + ".png");
        EXPECT_TRUE(renderer->Screenshot(path));
        return Picture(renderer->ReadPixels());
    }

    // A missing name is recorded as a failure and gives an empty rectangle. ASSERT_NE cannot be
    // used here because the function returns a value.
    static engine::Rect RectOf(const std::string& name) {
        engine::Object* object = engine::FindObject(name);
        EXPECT_NE(object, nullptr) << name;
        return object ? Picture::ScreenRect(engine::RectTransform::On(*object)) : engine::Rect();
    }

    engine::testing::TestWorld world;
    // The renderer is built on this window, so it is declared after it: members are destroyed in
    // reverse order and the renderer goes first.
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::GLRenderer> renderer;
};

TEST_F(LiveopsScreenshot, TheCalendarShowsItsSevenDaysOverTheMenu) {
    using namespace Pelmak::DailyReward;
    Pelmak::Tickets::TicketManager::Init(1, 5, 3600);
    DailyRewardManager::SetTotalDays(7);
    DailyRewardPopupView* popup = DailyRewardPopupView::Instance();
    ASSERT_NE(popup, nullptr);
    auto days = std::make_shared<std::vector<Reward>>();
    for (int day = 0; day < 7; ++day) {
        // The last of the seven days is a skin and carries no currency sprite; the six before it
        // are coins.
        const bool skin = day == 6;
        // Amounts rise by 100 a day, from 100 for index 0 to 700 for index 6, and the label
        // repeats the amount as text.
        days->emplace_back(RewardCurrency(!skin, skin ? nullptr : popup->CurrencySprite(), nullptr), 100 * (day + 1),
                           std::to_string(100 * (day + 1)), false, false);
    }
    popup->Clear();
    popup->Init(days, 2);
    const Picture picture = Draw("liveops-daily-reward");
    // Fatal, because with no cells the loop below would pass without checking anything.
    ASSERT_EQ(popup->RewardViews().size(), 7u);
    for (const auto& cell : popup->RewardViews()) {
        const engine::Rect box = Picture::ScreenRect(engine::RectTransform::On(cell->object()));
        // The threshold follows the cell's size: a cell of 100 by 80 pixels needs more than 2000
        // blue ones. The rest is left to its label and icon.
        EXPECT_GT(picture.CountNear(box, kCellBlue, kTolerance), static_cast<int>(box.width * box.height / 4));
    }
    EXPECT_GT(picture.CountNear(RectOf("Days"), kCoinGold, kTolerance), 0);
}

TEST_F(LiveopsScreenshot, TheChestPanelShowsItsChestsAndTheCoinsWon) {
    using namespace Pelmak::Chest;
    ChestPanelView* panel = ChestPanelView::Instance();
    ASSERT_NE(panel, nullptr);
    const auto coins = std::make_shared<ChestCurrency>(true, panel->CurrencyChestSprite(), panel->CurrencyCollectSprite());
    auto pool = std::make_shared<std::vector<ChestPtr>>();
    // Six chests worth 20, 40 and so on up to 120 coins. All of them share the one currency object
    // that is also passed to Init.
    for (int i = 0; i < 6; ++i) pool->push_back(std::make_shared<Chest>(coins, 20 * (i + 1), "", 1.0f));
    panel->Init(3, {coins}, pool, coins);
    panel->object().SetActive(true);
    // Opens two of the six, which leaves the four closed ones counted below.
    panel->chestItemViews[0]->OnButtonClick();
    panel->chestItemViews[4]->OnButtonClick();
    world.StepSeconds(2.0);  // the coins have landed
    const Picture picture = Draw("liveops-chest-panel");
    // The count is a sum over the whole panel: 1600 wood pixels in total, not 400 checked in each
    // chest.
    EXPECT_GT(picture.CountNear(RectOf("ChestPanelView"), kChestWood, kTolerance), 4 * 400);  // four closed chests
    EXPECT_GT(picture.CountNear(RectOf("Counters"), kCellBlue, kTolerance), 0);
    EXPECT_GT(picture.CountNear(RectOf("TopPrize"), kCoinGold, kTolerance), 0);
}

TEST_F(LiveopsScreenshot, TheOutOfTicketsPopupShowsATicketOverTheMenu) {
    Pelmak::Tickets::TicketManager::Init(0, 5, 3600);
    Pelmak::Tickets::TicketPopupView* popup = Pelmak::Tickets::TicketPopupView::Instance();
    ASSERT_NE(popup, nullptr);
    popup->Show();
    const Picture picture = Draw("liveops-ticket-popup");
    // Asking for 1000 pixels rather than one means a few stray orange pixels cannot pass for a
    // ticket.
    EXPECT_GT(picture.CountNear(RectOf("TicketPopupView"), kTicketOrange, kTolerance), 1000) << "no ticket drawn";
}

// Two colours of an item's pictures: the thumbnail and the main image.
engine::TexturePtr Picture2(int width, int height, engine::Color32 back, engine::Color32 stripe) {
    auto texture = std::make_shared<engine::Texture2D>(width, height, back);
    for (int x = 0; x < width; ++x) {
        // The stripe fills the middle third by integer division: for a height of 64 it covers rows
        // 21 to 41. The back colour keeps about two thirds of the picture, and that is the colour
        // the test looks for.
        for (int y = height / 3; y < 2 * height / 3; ++y) texture->SetPixel(x, y, stripe);
    }
    return texture;
}

TEST_F(LiveopsScreenshot, TheNewsPopupListsThreeItemsWithTheirPictures) {
    using namespace Pelmak::Newsfeed;
    namespace fs = std::filesystem;
    // A packaged folder of the test's own whose newsfeed settings name no live address, and the feed cached.
    const fs::path packaged = world.persistentFolder() / "Data";
    // The whole folder is copied so that the settings file can be overwritten without touching the
    // one other tests read.
    fs::copy(engine::testing::TestWorld::PackagedFolder(), packaged, fs::copy_options::recursive);
    engine::Files::WriteAtomic(packaged / "Resources/NewsfeedAdminModel.json",
                               std::string_view(R"({"NewsfeedUri": "http://127.0.0.1:1/a", "Enable": true})"));
    engine::AppFolders::SetPackagedPath(packaged);
    // Version 1 has to agree in four places: this config, the image file names, the feed's file
    // name and the stored preference.
    engine::Files::WriteAtomic(NewsfeedUtils::GetCachedConfigFileUri(),
                               std::string_view(R"({"Enabled": true, "Version": 1, "FileURL": "http://127.0.0.1:1/l"})"));
    const char* items[] = {"Endless slide", "New pool", "Thanks!"};
    const engine::Color32 colours[] = {{20, 120, 220, 255}, {30, 170, 120, 255}, {200, 60, 90, 255}};
    std::string list = R"({"S3BaseUri": "http://127.0.0.1:1", "News": [)";
    for (int i = 0; i < 3; ++i) {
        // Doubled braces come out as single ones. For i = 0 this gives Id 1, pinned, starting on 3
        // January; for i = 2 it gives Id 3, not pinned, starting on 1 January. Items after the
        // first begin with a comma.
        list += fmt::format(R"({}{{"Id": {}, "TitleEn": "{}", "ContentEn": "News number {} of the slide.",
            "ThumbImage": "t.png", "MainImage": "m.png", "Resource": "cta:playendless", "Pinned": {},
            "StartDate": "2026-01-0{}T00:00:00Z", "EndDate": "2099-01-01T00:00:00Z"}})",
                            i ? "," : "", i + 1, items[i], i + 1, i == 0, 3 - i);
        // Images are cached under the item's Id, which is i + 1, not under the file names in the
        // feed.
        engine::Files::WriteAtomic(NewsfeedUtils::GetCachedImageFileUri(1, i + 1, TextureType::Thumb),
                                   Picture2(64, 64, colours[i], engine::Color32(250, 210, 60, 255))->EncodeToPNG());
        engine::Files::WriteAtomic(NewsfeedUtils::GetCachedImageFileUri(1, i + 1, TextureType::Main),
                                   Picture2(320, 180, colours[i], engine::Color32(240, 240, 240, 255))->EncodeToPNG());
    }
    // Closes the array and the object opened before the loop; without this the feed is not valid
    // JSON.
    engine::Files::WriteAtomic(NewsfeedUtils::GetCachedNewsfeedFileUri(1), list + "]}");
    engine::Preferences::SetInt("newsfeed:version", 1);
    // Lies after all three start dates and before the end date, so each item is current whatever
    // day the test runs.
    world.clock().Set(engine::DateTime(2026, 5, 10));
    // The menu's newsfeed button follows the unread count from its first frame on.
    NewsfeedConfigManager::OnInit.Add([] { NewsfeedManager::Init(); });
    // Called after the handler is added, so the feed's own Init is run when the config reports
    // that it is ready.
    NewsfeedConfigManager::Init();
    ASSERT_TRUE(world.StepUntilReal([] { return NewsfeedManager::Initialised(); }, 10.0));
    ASSERT_EQ(NewsfeedManager::News().size(), 3u);

    MainMenuView* menu = MainMenuView::Instance();
    ASSERT_NE(menu, nullptr);
    menu->Show();
    world.StepSeconds(0.5);
    const Picture menuPicture = Draw("liveops-news-button");
    EXPECT_GT(menuPicture.CountNear(RectOf("NewsfeedButton"), engine::Color32(230, 40, 40, 255), kTolerance), 100)
        << "no unread badge";

    ASSERT_TRUE(menu->newsPopupView);
    menu->newsPopupView->Show();
    const Picture picture = Draw("liveops-news-popup");
    EXPECT_EQ(menu->newsPopupView->newsViews.size(), 3u);
    // Each item has its own back colour, so one missing thumbnail fails even when the other two
    // are drawn.
    for (const engine::Color32 colour : colours) {
        EXPECT_GT(picture.CountNear(RectOf("Rows"), colour, kTolerance), 300) << "a thumbnail is missing";
    }
    // The first item's main image is expected without any row being tapped. Its back colour fills
    // 120 of the texture's 180 rows, hence the high threshold.
    EXPECT_GT(picture.CountNear(RectOf("ImageFrame"), colours[0], kTolerance), 10000) << "no main image";
    // These managers and the packaged path are static. Left alone, the path would keep pointing
    // later tests at this test's folder.
    NewsfeedConfigManager::ResetForTests();
    NewsfeedManager::ResetForTests();
    engine::AppFolders::ResetForTests();
}

}  // namespace
