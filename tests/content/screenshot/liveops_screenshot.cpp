// The game scene drawn through the GL backend in a virtual X server with the live-ops views open, each picture
// written as a PNG into the build folder: the menu's ticket counter under the daily-reward calendar, and the
// chest panel with two chests opened.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/game_scenes.h"
#include "engine/core/find.h"
#include "engine/input/input.h"
#include "engine/render/gl/gl_renderer.h"
#include "engine/render/gl/window.h"
#include "engine/testing/test_world.h"
#include "engine/ui/rect_transform.h"
#include "liveops/chest/chest_panel_view.h"
#include "liveops/daily_reward/daily_reward_manager.h"
#include "liveops/daily_reward/daily_reward_popup_view.h"
#include "liveops/tickets/ticket_manager.h"
#include "tests/pictures/picture.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kTolerance = 12;
const engine::Color32 kCellBlue(51, 115, 204, 255);  // a calendar day and a coin counter
const engine::Color32 kChestWood(165, 95, 40, 255);  // a closed chest
const engine::Color32 kCoinGold(255, 205, 60, 255);

class LiveopsScreenshot : public ::testing::Test {
protected:
    void SetUp() override {
        window = engine::Window::Create({.width = kWidth, .height = kHeight, .hidden = true});
        ASSERT_NE(window, nullptr) << "no OpenGL ES 3.0 context";
        renderer = std::make_unique<engine::GLRenderer>(*window);
        engine::Screen::SetSize(window->drawableWidth(), window->drawableHeight());
        Pelmak::Tickets::TicketManager::ResetForTests();
        Pelmak::DailyReward::DailyRewardManager::ResetForTests();
        content::RegisterGameScenes();
        world.LoadScene("game");
        world.Step(3);
    }
    void TearDown() override { Pelmak::Tickets::TicketManager::ResetForTests(); }

    Picture Draw(const std::string& name) {
        world.Step(2);
        const std::filesystem::path path = std::filesystem::current_path() / (name + ".png");
        EXPECT_TRUE(renderer->Screenshot(path));
        return Picture(renderer->ReadPixels());
    }

    static engine::Rect RectOf(const std::string& name) {
        engine::Object* object = engine::FindObject(name);
        EXPECT_NE(object, nullptr) << name;
        return object ? Picture::ScreenRect(engine::RectTransform::On(*object)) : engine::Rect();
    }

    engine::testing::TestWorld world;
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
        const bool skin = day == 6;
        days->emplace_back(RewardCurrency(!skin, skin ? nullptr : popup->CurrencySprite(), nullptr), 100 * (day + 1),
                           std::to_string(100 * (day + 1)), false, false);
    }
    popup->Clear();
    popup->Init(days, 2);
    const Picture picture = Draw("liveops-daily-reward");
    ASSERT_EQ(popup->RewardViews().size(), 7u);
    for (const auto& cell : popup->RewardViews()) {
        const engine::Rect box = Picture::ScreenRect(engine::RectTransform::On(cell->object()));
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
    for (int i = 0; i < 6; ++i) pool->push_back(std::make_shared<Chest>(coins, 20 * (i + 1), "", 1.0f));
    panel->Init(3, {coins}, pool, coins);
    panel->object().SetActive(true);
    panel->chestItemViews[0]->OnButtonClick();
    panel->chestItemViews[4]->OnButtonClick();
    world.StepSeconds(2.0);  // the coins have landed
    const Picture picture = Draw("liveops-chest-panel");
    EXPECT_GT(picture.CountNear(RectOf("ChestPanelView"), kChestWood, kTolerance), 4 * 400);  // four closed chests
    EXPECT_GT(picture.CountNear(RectOf("Counters"), kCellBlue, kTolerance), 0);
    EXPECT_GT(picture.CountNear(RectOf("TopPrize"), kCoinGold, kTolerance), 0);
}

}  // namespace
