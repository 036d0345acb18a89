/*
 * Taps through the shop to check that a bought skin reaches the racer and lasts into the next
 * race, and that the shop's tiles and the racer's skins agree item by item. The item number ties
 * them together: it picks the tile, the entry in the skin list and the racer's skinIndex.
 */
#include "race/char_controller.h"
#include "race/char_visual_controller.h"
#include "race/character_visual_container.h"
#include "screens/shop_view.h"
#include "tests/flow/race_flow_fixture.h"

namespace {

class ShopFlowTest : public RaceFlowFixture {
protected:
    int PlayerSkin() { return player().characterController->skinIndex; }
};

// Item 2 costs 250 coins and sits in the first tab.
TEST_F(ShopFlowTest, ASkinBoughtInTheShopIsWornAtOnceAndInTheNextRace) {
    OpenMenu();
    // Less the price of 250, this leaves the 50 checked after the purchase.
    DataManager::SetGems(300);
    Tap(menu().m_ShopButtonPulse->object());
    // The shop takes some steps to show, so the test waits for it before it uses the view.
    ASSERT_TRUE(world.StepUntil([] { return Shown<ShopView>(); }, 60));
    ShopView& shop = *ShopView::Instance();
    Tap(shop.Tile(2)->object());
    Tap(*shop.m_BuyButton);
    EXPECT_EQ(DataManager::GetGems(), 50);
    EXPECT_EQ(PlayerSkin(), 2) << "worn at once";
    Tap(*shop.m_PlayButton);
    ASSERT_TRUE(world.StepUntil([] { return Shown<MainMenuView>(); }, 60));

    TapStart();
    ASSERT_TRUE(GameManager::GameStarted);
    coordinator().RaceFinished(false);
    coordinator().RestartContinueBtnClick();
    OpenMenu();
    EXPECT_EQ(PlayerSkin(), 2) << "the next race's racer";
    EXPECT_EQ(DataManager::GetShopSettings().currentSkin, 2);
}

// Item i's tile, its preview and the racer's skin i are one figure, named after the item's name key (the name its
// captured icon takes).
TEST_F(ShopFlowTest, EachShopItemDressesTheRacerInItsOwnFigure) {
    OpenMenu();
    ShopView& shop = *ShopView::Instance();
    const SkinTemplates& skins = *player().characterController->charVisualController->characterVisualContainer->skins;
    // The loop runs to the size of the skin list and asks the shop for the tile of the same
    // number, so the counts must match first.
    ASSERT_EQ(skins.size(), shop.m_ShopItemControllers.size());
    for (int item = 0; item < static_cast<int>(skins.size()); ++item) {
        const SkinTemplate& skin = skins[static_cast<std::size_t>(item)];
        EXPECT_EQ(skin.ItemIndex, item);
        ASSERT_EQ(shop.Tile(item)->ItemIndex, item);
        EXPECT_EQ(skin.SkinPrefab.name(), shop.Tile(item)->name) << item;
        EXPECT_EQ(shop.Tile(item)->SkinPrefab.name(), shop.Tile(item)->name) << item;
    }
}

}  // namespace
