/*
 * Runs the bonus point track against reward tables the tests write themselves and checks the bar's
 * fill, which milestones unlock, what a press pays out and which flags outlive a rebuild. Start
 * hands a JSON table to the config model, sets the points and builds the track; a test may call it
 * again to begin over with other rows. Presses go straight to a milestone, and their results are
 * read from the gem balance, the preferences, the recorded clicks and a shop that only notes its
 * calls. A second fixture uses the game's own shop, so that item numbers are checked against the
 * real catalog.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "content/shop_catalog.h"
#include "content/shop_views.h"
#include "content/totalizer_views.h"
#include "engine/platform/files.h"
#include "engine/core/find.h"
#include "engine/platform/preferences.h"
#include "engine/ui/text.h"
#include "flow/data_manager.h"
#include "flow/game_test.h"
#include "liveops/Config/config_model_manager.h"
#include "screens/shop_manager.h"
#include "screens/skin_rewarder.h"
#include "screens/skin_unlock_popup_view.h"
#include "screens/totalizer_data.h"
#include "tests/content/wheel_fixture.h"

namespace {

using Kestrune::UI::Totalizer::TotalizerData;
using UI::Totalizer::Milestone;
using Status = Milestone::MilestoneStatus;

class RecordingSkinShop final : public engine::Component, public SkinRewarder {
public:
    void RewardCharacter(int itemIndex) override { rewarded.push_back(itemIndex); }
    void ShowSkinUnlockPopup(int itemIndex) override { popups.push_back(itemIndex); }
    std::vector<int> rewarded, popups;
};

struct RewardRow {
    int cost;
    int type;
    int rewardId;
    std::string prefab = "Blue";
};

// Doubled braces come out as single ones in the JSON, and a lone {} takes the next argument. Each
// row but the first brings its own leading comma, so an empty list still gives a table, with no
// items. The row's position supplies both the id and the index: the first row is m0.
std::string RewardModel(const std::vector<RewardRow>& rows) {
    std::string items;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const RewardRow& r = rows[i];
        items += fmt::format(R"({}{{"id": "m{}", "index": {}, "localeId": "", "cost": {}, "type": {}, "rewardId": {},
            "rewardIcon": "coins", "prefabId": "{}"}})",
                             i == 0 ? "" : ",", i, i, r.cost, r.type, r.rewardId, r.prefab);
    }
    return fmt::format(R"([{{"name": "Reward", "structure": {{"id": "string", "index": "int", "localeId": "string",
        "cost": "int", "type": "int", "rewardId": "int", "rewardIcon": "string", "prefabId": "string"}},
        "items": [{}]}}])",
                       items);
}

class TotalizerTest : public wheel_testing::WheelFixture {
protected:
    // With the game's own shop and skin-unlock popup in place of the recording shop.
    explicit TotalizerTest(bool gameShop = false) {
        GameTest::isEnabled = false;  // the test channel's grant of every skin
        engine::World::BuildScope build(world.world());
        if (gameShop) {
            content::BuildShopAndAchievements();
            content::BuildSkinUnlockPopup(Canvas());
        } else {
            // Set on this branch alone: with the game's shop the pointer stays null, so tests of
            // that fixture must not use it.
            shop = engine::Object::Create("ShopManager")->AddComponent<RecordingSkinShop>();
        }
        counter = &engine::DefaultControls::CreateText(Canvas(), "0").rectTransform();
        track = &content::BuildTotalizer(Canvas(), *counter);
        DataManager::SetGems(100);
        track->MilestoneClick.Add([this](Status status) { clicks.push_back(status); });
    }

    // The table and the points are in place before Init builds the milestones. Resetting first
    // makes `points` the total instead of an addition to the last call's, which a second Start in
    // one test relies on. A failed ASSERT_TRUE leaves only this function, and the test body goes
    // on.
    void Start(const std::vector<RewardRow>& rows, int points) {
        ASSERT_TRUE(Pelmak::Config::ConfigModelManager::ProcessConfigModel(RewardModel(rows)));
        DataManager::ResetBonusPoints();
        DataManager::AddBonusPoints(points);
        track->Init();
        world.Step();
    }
    // The flag is static and would otherwise stay off for later tests in the same process.
    ~TotalizerTest() override { GameTest::isEnabled = true; }

    std::vector<Status> Statuses() const {
        std::vector<Status> statuses;
        for (const Milestone* m : track->Milestones()) statuses.push_back(m->Status);
        return statuses;
    }
    Milestone& At(std::size_t i) const { return *track->Milestones().at(i); }
    // Searches the scene instead of the track's own list, so widgets left over from an earlier
    // build are counted too.
    int WidgetCount() const { return static_cast<int>(engine::FindObjectsOfType<Milestone>(true).size()); }

    RecordingSkinShop* shop = nullptr;
    engine::RectTransform* counter = nullptr;
    UI::Totalizer::Totalizer* track = nullptr;
    // The status after the press was handled: pressing an unlocked milestone records Collected,
    // pressing a locked one records Locked.
    std::vector<Status> clicks;
};

// Three milestones own a third of the bar each, whatever their costs. At 20 points the first third
// is full and the second is (20 - 10) / (30 - 10) = half full, so 1/3 + 1/6 = 0.5. Points past the
// last cost stay at 1.
TEST_F(TotalizerTest, EveryMilestoneOwnsAnEqualShareOfTheBar) {
    Start({{10, 0, 1}, {30, 0, 1}, {60, 0, 1}}, 0);
    struct Case {
        int points;
        float fill;
    };
    for (const Case& c : {Case{0, 0.0f}, Case{20, 0.5f}, Case{30, 2.0f / 3.0f}, Case{60, 1.0f}, Case{100, 1.0f}}) {
        EXPECT_NEAR(track->GetNormalizedFillAmount(c.points), c.fill, 1e-5f) << c.points;
    }
    // A first cost of 0 is a section of no length: reached, not a division by zero.
    Start({{0, 0, 1}, {30, 0, 1}, {60, 0, 1}}, 0);
    const float fill = track->GetNormalizedFillAmount(0);
    EXPECT_FALSE(std::isnan(fill));
    EXPECT_NEAR(fill, 1.0f / 3.0f, 1e-5f);

    Start({}, 50);
    EXPECT_EQ(track->GetNormalizedFillAmount(50), 0.0f);
    EXPECT_TRUE(track->Milestones().empty());
}

TEST_F(TotalizerTest, PointsUnlockMilestonesAndAPressCollectsOnlyAnUnlockedOne) {
    // 20 points cover the cost of 10 but not 30 or 60, so only m0 opens. Its reward of 250 on top
    // of the fixture's 100 gems gives the 350 below.
    Start({{10, 0, 250}, {30, 0, 9}, {60, 1, 5, "Gold"}}, 20);
    EXPECT_TRUE(TotalizerData::HasSave());  // a first build writes the flags
    EXPECT_TRUE(engine::Preferences::HasKey("UNLOCKED_m0"));
    EXPECT_EQ(Statuses(), (std::vector<Status>{Status::Unlocked, Status::Locked, Status::Locked}));
    EXPECT_TRUE(At(0).unlocked->activeSelf());
    EXPECT_TRUE(At(1).locked->activeSelf());

    At(1).DidPressMe();
    EXPECT_EQ(clicks, (std::vector<Status>{Status::Locked}));
    EXPECT_EQ(DataManager::Gems, 100);

    At(0).DidPressMe();
    EXPECT_EQ(clicks.back(), Status::Collected);
    EXPECT_EQ(DataManager::Gems, 350);
    EXPECT_EQ(engine::Preferences::GetInt("Gems"), 350);
    EXPECT_EQ(track->object().GetComponent<Pelmak::UI::PonCurrencyExplosion>()->count(), 25);
    EXPECT_TRUE(At(0).collected->activeSelf());
    EXPECT_TRUE(TotalizerData::GetCollected("m0"));

    // Pressed again: already collected, nothing more.
    At(0).DidPressMe();
    EXPECT_EQ(DataManager::Gems, 350);
}

TEST_F(TotalizerTest, CollectedMilestonesStayCollectedAcrossBuildsAndSmallRewardsFlyNothing) {
    Start({{10, 0, 250}, {30, 0, 9}}, 40);
    At(0).DidPressMe();
    auto* burst = track->object().GetComponent<Pelmak::UI::PonCurrencyExplosion>();
    // Ends the burst of the 250 reward, so that emit() could only be true below if the press for 9
    // had started another.
    burst->Stop();
    At(1).DidPressMe();
    EXPECT_EQ(DataManager::Gems, 100 + 250 + 9);
    EXPECT_FALSE(burst->emit());

    // Rebuilt as after a restart: the flags are read back, and one widget stands per row.
    track->Init();
    world.Step();
    EXPECT_EQ(WidgetCount(), 2);
    // 40 points alone would make both rows Unlocked; Collected shows that the saved flags win over
    // the points.
    EXPECT_EQ(Statuses(), (std::vector<Status>{Status::Collected, Status::Collected}));
}

TEST_F(TotalizerTest, SkinsGoThroughTheShopAndUnknownRowsAreLeftOut) {
    // All three rows cost the same 10 points, so they differ only by type and prefab: a skin for
    // shop item 4, a type of 7, and a prefab name without a template.
    Start({{10, 1, 4}, {10, 7, 1}, {10, 0, 1, "Green"}}, 10);
    ASSERT_EQ(track->Milestones().size(), 2u);  // the "Green" row has no template
    At(0).DidPressMe();
    EXPECT_EQ(shop->rewarded, (std::vector<int>{4}));
    EXPECT_EQ(shop->popups, (std::vector<int>{4}));
    EXPECT_EQ(At(0).Status, Status::Collected);

    At(1).DidPressMe();  // a reward type the track does not know stays unlocked
    EXPECT_EQ(At(1).Status, Status::Unlocked);
}

class GameShopTotalizerTest : public TotalizerTest {
protected:
    GameShopTotalizerTest() : TotalizerTest(true) {}

    // An item's number is its position in the catalog. Gives the first match, or -1 when no item
    // is sold that way.
    static int ItemSoldAs(ShopItemSellType type) {
        const std::vector<content::SkinEntry>& skins = content::SkinCatalog();
        for (std::size_t item = 0; item < skins.size(); ++item) {
            if (skins[item].settings.shopItemSellType == type) return static_cast<int>(item);
        }
        return -1;
    }
};

// A skin milestone owns a Reward item and announces it; one naming an item sold otherwise is collected with
// nothing granted.
TEST_F(GameShopTotalizerTest, ASkinMilestoneOwnsOnlyARewardItemAndShowsTheUnlockPopup) {
    const int reward = ItemSoldAs(ShopItemSellType::Reward);
    const int bought = ItemSoldAs(ShopItemSellType::Coins) + 2;  // items 0 and 1 cost nothing
    ASSERT_GE(reward, 0);
    ASSERT_EQ(content::SkinCatalog()[static_cast<std::size_t>(bought)].settings.shopItemSellType,
              ShopItemSellType::Coins);
    Start({{10, 1, reward, "Gold"}, {10, 1, bought, "Gold"}}, 10);
    ShopManager& shop = *ShopManager::Instance();
    Pelmak::UI::SkinUnlockPopupView& popup = *Pelmak::UI::SkinUnlockPopupView::Instance;
    ASSERT_FALSE(popup.object().activeSelf());

    At(0).DidPressMe();
    EXPECT_TRUE(shop.IsOwned(reward));
    EXPECT_TRUE(popup.object().activeSelf());
    popup.Hide();

    At(1).DidPressMe();
    EXPECT_EQ(At(1).Status, Status::Collected);
    EXPECT_FALSE(shop.IsOwned(bought));
}

// Every skin row of the packaged reward table names an item the shop sells as a milestone reward.
TEST_F(GameShopTotalizerTest, ThePackagedSkinMilestonesNameRewardItems) {
    const auto text = engine::Files::ReadText(engine::testing::TestWorld::PackagedFolder() / "ConfigModel/config_model_1.json");
    ASSERT_TRUE(text);
    ASSERT_TRUE(Pelmak::Config::ConfigModelManager::ProcessConfigModel(*text));
    track->Init();
    int skins = 0;
    for (const Milestone* milestone : track->Milestones()) {
        if (milestone->Data.Type != 1) continue;
        ++skins;
        // The cast turns a negative number into a huge one, so the one upper bound below covers
        // both ends.
        const auto item = static_cast<std::size_t>(milestone->Data.RawData);
        ASSERT_LT(item, content::SkinCatalog().size()) << milestone->Data.Id;
        EXPECT_EQ(content::SkinCatalog()[item].settings.shopItemSellType, ShopItemSellType::Reward)
            << milestone->Data.Id;
    }
    // Without this a table that has no skin rows would pass, because the loop would have checked
    // nothing.
    EXPECT_GE(skins, 1);
}

// Flags hold for the version stored with them: with 1 stored, asking for 1 keeps them and asking
// for 2 calls for a reset.
TEST_F(TotalizerTest, ARaisedVersionMakesTheFlagsInvalid) {
    EXPECT_TRUE(TotalizerData::ShouldReset(1));  // no version stored
    TotalizerData::SetVersion(1);
    EXPECT_FALSE(TotalizerData::ShouldReset(1));
    EXPECT_TRUE(TotalizerData::ShouldReset(2));

    Start({{10, 0, 50}}, 10);
    At(0).DidPressMe();
    ASSERT_TRUE(TotalizerData::GetCollected("m0"));
    TotalizerData::Reset(*track);
    EXPECT_FALSE(TotalizerData::HasSave());
    // Same row and same points again: a flag that outlived the reset would bring m0 back as
    // Collected.
    Start({{10, 0, 50}}, 10);
    EXPECT_EQ(Statuses(), (std::vector<Status>{Status::Unlocked}));
}

}  // namespace
