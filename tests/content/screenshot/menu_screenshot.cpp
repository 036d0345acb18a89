// The menu's screens drawn through the GL backend in a virtual X server, each written as a PNG into the build
// folder: the menu itself with its settings panel open, the skin shop with its 3D preview, the coins popup over the menu, and the message that
// an achievement unlocked a skin, over the menu.

#include <string>

#include <gtest/gtest.h>

#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "screens/achievement_view.h"
#include "screens/achievements_manager.h"
#include "screens/buy_coin_view.h"
#include "screens/news_ticker.h"
#include "screens/settings_btn.h"
#include "screens/shop_manager.h"
#include "screens/shop_view.h"
#include "tests/content/screenshot/screen_window.h"
#include "tests/flow/race_flow_fixture.h"

namespace {

class MenuScreenshot : public ScreenWindow, public RaceFlowFixture {
protected:
    void SetUp() override {
        ASSERT_NE(window, nullptr) << "no OpenGL ES 3.0 context";
        OpenMenu();
    }

    // Not one colour: a blank or half-drawn frame has far fewer differing pixels.
    static void ExpectNotBlank(const Picture& picture) {
        EXPECT_GT(picture.CountStrokes(picture.Bounds()), picture.width() * picture.height() / 50);
    }

    // The first shown text under `root` that reads `label`, drawn with glyph strokes.
    void ExpectLabel(const Picture& picture, const engine::Object& root, const std::string& label) {
        for (const engine::Text* text : root.GetComponentsInChildren<engine::Text>()) {
            if (text->text() != label) continue;
            EXPECT_GT(StrokesIn(picture, text->rectTransform()), kGlyphStrokes) << "glyph strokes inside " << label;
            return;
        }
        ADD_FAILURE() << "no text reads " << label;
    }

    void Press(engine::Object& control) {
        Tap(control);
        world.Step(30);  // the views' fades end
    }

    static constexpr int kGlyphStrokes = 40;
};

TEST_F(MenuScreenshot, TheMenuShowsItsTitleRaceAndTicker) {
    const Picture picture = Draw("menu");
    ExpectNotBlank(picture);
    ExpectLabel(picture, menu().object(), "商店");
    ExpectLabel(picture, menu().object(), "Race: #1");
    const auto* ticker = Kestrune::UI::View::NewsTicker::Instance();
    EXPECT_GT(StrokesIn(picture, *ticker->container), kGlyphStrokes) << "the ticker's text";
}

TEST_F(MenuScreenshot, TheSettingsPanelSlidesOpen) {
    settingsBtn& settings = *menu().m_SettingsBtn;
    Press(settings.object());
    world.StepSeconds(0.5);
    const Picture picture = Draw("menu-settings");
    ExpectLabel(picture, menu().object(), "振动");
    ExpectLabel(picture, menu().object(), "隐私");
}

TEST_F(MenuScreenshot, TheShopShowsItsTabsAndASkinInThePreview) {
    Press(menu().m_ShopButtonPulse->object());
    ShopView& shop = *ShopView::Instance();
    ASSERT_TRUE(shop.IsVisible());
    Press(shop.epicTabButton->object());
    Press(shop.Tile(12)->object());  // a milestone's reward
    ExpectLabel(Draw("menu-shop-epic"), shop.object(), "黄金");
    Press(shop.normalTabButton->object());
    Press(shop.Tile(0)->object());
    const Picture picture = Draw("menu-shop");
    ExpectNotBlank(picture);
    ExpectLabel(picture, shop.object(), "普通");
    ExpectLabel(picture, shop.object(), "经典");
    const engine::RawImage* preview = shop.object().GetComponentInChildren<engine::RawImage>();
    ASSERT_NE(preview, nullptr);
    const engine::Rect box = Picture::ScreenRect(preview->rectTransform());
    const engine::Rect figure(box.center().x - 20.0f, box.center().y - 60.0f, 40.0f, 120.0f);
    EXPECT_GT(picture.CountDiffering(figure, picture.At(box.xMin() + 4, box.yMax() - 4)),
              static_cast<int>(figure.width * figure.height / 3))
        << "the skin stands in the middle of the preview, unlike its corner";
}

TEST_F(MenuScreenshot, TheCoinsPopupOpensOverTheMenu) {
    channel->readyAds.insert("coin_mfzs");
    engine::Object* balance = engine::FindObject("Balance");
    ASSERT_NE(balance, nullptr);
    Press(balance->GetComponentInChildren<engine::Button>()->object());  // its "+"
    BuyCoinView& popup = *BuyCoinView::Instance();
    ASSERT_TRUE(popup.IsVisible());
    EXPECT_TRUE(menu().IsVisible()) << "the menu stays beneath";
    const Picture picture = Draw("menu-coins");
    ExpectNotBlank(picture);
    ExpectLabel(picture, popup.object(), "金币");
    ExpectLabel(picture, popup.object(), "看视频");
}

TEST_F(MenuScreenshot, TheUnlockMessageShowsOverTheMenu) {
    ShopManager& shop = *ShopManager::Instance();
    AchievementsManager::Instance()->ItemUnlockedMessage(shop.shopItemsSettings.at(5));
    world.StepSeconds(0.6);
    AchievementView& message = *AchievementView::Instance();
    const Picture picture = Draw("menu-unlock");
    ExpectNotBlank(picture);
    ExpectLabel(picture, message.object(), "达成成就");
    ExpectLabel(picture, message.object(), "新秀");
}

}  // namespace
