/*
 * Checks the chest screen in two halves: the static ChestManager, which keeps key and chest counts
 * in the preferences, and the ChestPanelView, which spends its own keys on a shared pool of
 * prizes. The Panel helper wires a view by hand and records what OnComplete reports. A typical
 * test opens it with a number of keys and a pool, clicks chests, closes it and steps the world
 * past the delay before completion.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/find.h"
#include "engine/core/object.h"
#include "engine/platform/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/default_controls.h"
#include "liveops/chest/chest_manager.h"
#include "liveops/chest/chest_panel_view.h"
#include "tests/edition/edition_fixture.h"

namespace {

using engine::DefaultControls;
using engine::Preferences;
using namespace Pelmak::Chest;

class ChestTest : public ::testing::Test, public EditionFixture {
protected:
    // The manager's state is static, so it is cleared on both sides: nothing comes in from an
    // earlier test and nothing is left for the next.
    ChestTest() { ChestManager::ResetState(); }
    ~ChestTest() override { ChestManager::ResetState(); }
};

TEST_F(ChestTest, TheKeyStoreStartsEmptyAndFlushesEveryKey) {
    EXPECT_EQ(ChestManager::LastKeyLevel(), -1);
    EXPECT_EQ(ChestManager::ChestsOpenedCount(), 0);
    EXPECT_FALSE(ChestManager::HasKeyBeenRewarded);

    ChestManager::ResetState();
    // Written straight to the preferences after a reset, so RewardKey has to build on the stored
    // count: 2 becomes 3.
    Preferences::SetInt("pelmak:chest:keys", 2);
    ChestManager::RewardKey();
    EXPECT_TRUE(ChestManager::HasKeyBeenRewarded);
    // Reopening drops what was not flushed, so the 3 read below must have been written out by
    // RewardKey itself.
    world.ReopenPreferences();
    EXPECT_EQ(Preferences::GetInt("pelmak:chest:keys"), 3);
    // Takes back the rewarded key, 3 to 2, and clears the flag with it.
    ChestManager::RemoveLastKey();
    EXPECT_FALSE(ChestManager::HasKeyBeenRewarded);
    EXPECT_EQ(ChestManager::Keys(), 2);
    ChestManager::ChestOpened();
    ChestManager::SetLastKeyLevel(4);
    EXPECT_EQ(ChestManager::ChestsOpenedCount(), 1);
    EXPECT_EQ(ChestManager::LastKeyLevel(), 4);
}

// A panel of `buttons` chest buttons with its counter and key templates, on a canvas.
struct Panel {
    // Members are initialised in the order they are declared, and root needs canvas as panel needs
    // root, so these lines must keep their order.
    engine::Object& canvas = DefaultControls::CreateCanvas("Canvas").object();
    engine::Object& root = DefaultControls::CreateUIObject("ChestPanelView", &canvas).object();
    ChestPanelView& panel = *root.AddComponent<ChestPanelView>();
    std::vector<std::vector<ChestPtr>> completes;

    explicit Panel(int buttons) {
        panel.counterParent = &root;
        // The counter is built without a parent; the tests read its amountText through CounterOf
        // to see what the player is shown.
        panel.counterTemplate = engine::Prefab("Counter", [] {
            engine::Object& counter = DefaultControls::CreateUIObject("Counter", nullptr).object();
            auto* view = counter.AddComponent<ChestCurrencyView>();
            view->iconImage = &DefaultControls::CreateImage(counter);
            view->amountText = &DefaultControls::CreateText(counter, "");
            return &counter;
        });
        panel.keyRow = &DefaultControls::CreateUIObject("KeyRow", &root).object();
        panel.keyTemplate = engine::Prefab("Key", [] { return &DefaultControls::CreateUIObject("Key", nullptr).object(); });
        panel.keyText = &DefaultControls::CreateUIObject("KeyText", &root).object();
        panel.rvButton = &DefaultControls::CreateUIObject("Video", &root).object();
        panel.closeButton = &DefaultControls::CreateUIObject("Close", &root).object();
        panel.topPrize = &DefaultControls::CreateUIObject("Top", &root).object();
        panel.currencyExplosion =
            DefaultControls::CreateUIObject("Burst", &root).object().AddComponent<Pelmak::UI::PonCurrencyExplosion>();
        for (int i = 0; i < buttons; ++i) {
            engine::Button& button = DefaultControls::CreateButton(root, "");
            auto* view = button.object().AddComponent<ChestItemView>();
            view->button = &button;
            view->rewardIconImage = &DefaultControls::CreateImage(button.object());
            view->rewardIconBigImage = &DefaultControls::CreateImage(button.object());
            view->rewardText = &DefaultControls::CreateText(button.object(), "");
            view->closedChest = &DefaultControls::CreateImage(button.object()).object();
            panel.chestItemViews.push_back(view);
        }
        // The callback keeps a pointer to this Panel, so a Panel must not be copied or moved. It
        // stores a copy of the list, which later openings cannot change.
        panel.OnComplete.Add([this](const std::vector<ChestPtr>& rewarded) { completes.push_back(rewarded); });
    }

    ChestItemView& Button(int i) { return *panel.chestItemViews[i]; }
    // Calls the handler directly and so gets past the button's interactable flag; a click on a
    // chest that may not open has to be ignored by the view itself.
    void Click(int i) { Button(i).OnButtonClick(); }
    void Open(int keys, const ChestList& pool) {
        panel.Init(keys, {coins}, pool, nullptr);
        // Needed for a second opening, since the panel switches its root off when it completes.
        root.SetActive(true);
    }

    ChestCurrencyPtr coins = std::make_shared<ChestCurrency>(true, nullptr, nullptr);
};

// The list is shared with the panel, which removes each prize it draws, so a test can look at the
// pool to see what is left.
ChestList Pool(const std::vector<ChestPtr>& prizes) { return std::make_shared<std::vector<ChestPtr>>(prizes); }

// The weight defaults to 0, which makes draws predictable: with all weights zero the front of the
// pool is taken.
ChestPtr Coins(const Panel& panel, int value, float weight = 0.0f) {
    return std::make_shared<Chest>(panel.coins, value, std::to_string(value), weight);
}

TEST_F(ChestTest, CoinsFlyAtMostFiftyAndCountAtOnce) {
    Panel p(6);
    const ChestPtr big = Coins(p, 120), small = Coins(p, 7);
    p.Open(3, Pool({big, small}));
    // Button 1 gets the 120 because the pool's order decides, not the button's. The burst stops at
    // 50 coins while the counter shows the full 120; the 7 that follow fly in full and bring the
    // total to 127. Two of three keys are spent, leaving one icon.
    p.Click(1);
    EXPECT_EQ(p.panel.currencyExplosion->count(), 50);
    EXPECT_EQ(p.panel.CounterOf(p.coins)->amountText->text(), "120");
    EXPECT_EQ(p.Button(1).rewardText->text(), "120");
    p.Click(0);
    EXPECT_EQ(p.panel.currencyExplosion->count(), 7);
    EXPECT_EQ(p.panel.AmountOf(p.coins), 127);
    EXPECT_EQ(p.panel.KeyIconCount(), 1u);
}

TEST_F(ChestTest, AllWeightsZeroDrawTheFirstAndClosingRevealsFromTheBack) {
    Panel p(5);
    const ChestPtr a = Coins(p, 1), b = Coins(p, 2), e = Coins(p, 3), c = Coins(p, 4), d = Coins(p, 5);
    const ChestList pool = Pool({a, b, e, c, d});
    p.Open(3, pool);
    // Three draws take a, b and e from the front, whichever buttons are clicked, and leave c and
    // d. With the keys gone, the two unopened chests are locked as well.
    p.Click(0);
    p.Click(2);
    p.Click(3);
    EXPECT_EQ(*pool, (std::vector<ChestPtr>{c, d}));
    EXPECT_TRUE(p.panel.closeButton->activeSelf());
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(p.Button(i).button->interactable());

    // Closing shows what the unopened chests held, taking from the back of the pool: button 1 gets
    // d with 5, then button 4 gets c with 4.
    p.panel.OnCloseButtonClick();
    EXPECT_EQ(p.Button(1).rewardText->text(), "5");  // D
    EXPECT_EQ(p.Button(4).rewardText->text(), "4");  // C
    EXPECT_TRUE(p.completes.empty());
    // Completion follows the reveal after a delay that 1.6 seconds covers. The report lists the
    // three opened prizes and not the two merely shown.
    world.StepSeconds(1.6);
    ASSERT_EQ(p.completes.size(), 1u);
    EXPECT_EQ(p.completes[0], (std::vector<ChestPtr>{a, b, e}));
    EXPECT_FALSE(p.root.activeSelf());
}

TEST_F(ChestTest, OneVideoAnOpeningGrantsThreeKeysAndASecondOpeningStartsAfresh) {
    Panel p(6);
    // The offer depends on a video being ready for this placement.
    channel->readyAds.insert("Video_Chest");
    std::vector<ChestPtr> prizes;
    for (int i = 0; i < 6; ++i) prizes.push_back(Coins(p, 10));
    p.Open(1, Pool(prizes));
    p.Click(0);
    EXPECT_TRUE(p.panel.rvButton->activeSelf());
    EXPECT_FALSE(p.panel.keyRow->activeSelf());
    p.panel.OnRVButtonClick();
    // An unsuccessful video grants nothing and does not use up the offer, so the button can be
    // pressed again.
    ASSERT_TRUE(channel->AnswerVideo(false));
    EXPECT_EQ(p.panel.keys(), 0);
    p.panel.OnRVButtonClick();
    ASSERT_TRUE(channel->AnswerVideo(true));
    EXPECT_EQ(p.panel.keys(), 3);
    EXPECT_EQ(p.panel.KeyIconCount(), 3u);
    EXPECT_FALSE(p.panel.closeButton->activeSelf());
    // These clicks spend the three granted keys. The video is still ready and two chests are
    // unopened, yet the offer stays away because this opening has had its one.
    p.Click(1);
    p.Click(2);
    p.Click(3);
    EXPECT_FALSE(p.panel.rvButton->activeSelf());  // once an opening
    EXPECT_TRUE(p.panel.closeButton->activeSelf());
    p.panel.OnCloseButtonClick();
    world.StepSeconds(1.6);

    p.Open(3, Pool({Coins(p, 10), Coins(p, 10), Coins(p, 10), Coins(p, 10)}));
    // One frame carries out the destruction of the first opening's counter and key icons, so the
    // counts below cover the new ones.
    world.Step();
    EXPECT_EQ(engine::FindObjectsOfType<ChestCurrencyView>().size(), 1u);
    EXPECT_EQ(p.panel.CounterOf(p.coins)->amountText->text(), "0");
    EXPECT_EQ(p.panel.KeyIconCount(), 3u);
    EXPECT_TRUE(p.panel.rewardedChests().empty());
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(p.Button(i).Opened());
        EXPECT_TRUE(p.Button(i).closedChest->activeSelf());
        EXPECT_FALSE(p.Button(i).rewardText->object().activeSelf());
    }
    // Four prizes fill buttons 0 to 3, so button 5 has none and the click must not cost a key.
    p.Click(5);  // beyond this pool: not bound
    EXPECT_EQ(p.panel.keys(), 3);
    p.Click(0);
    p.Click(1);
    p.Click(2);
    // Three of the four prizes are drawn and the keys are gone, so a chest is left for a video to
    // open.
    EXPECT_TRUE(p.panel.rvButton->activeSelf());  // the offer is back
}

TEST_F(ChestTest, KeysLeftWithNothingToOpenOfferTheCloseButton) {
    Panel p(6);
    const ChestList pool = Pool({Coins(p, 1), Coins(p, 2)});
    p.Open(3, pool);
    p.Click(0);
    // Two keys and one chest remain, so the player can still open something and closing is not
    // offered yet.
    EXPECT_FALSE(p.panel.closeButton->activeSelf());
    p.Click(1);
    // Three keys less two chests leaves one key with nothing to spend it on. The close button has
    // to appear all the same, and a video for more keys would be pointless.
    EXPECT_EQ(p.panel.keys(), 1);
    EXPECT_TRUE(p.panel.closeButton->activeSelf());
    EXPECT_FALSE(p.panel.rvButton->activeSelf());
}

TEST_F(ChestTest, APoolLargerThanTheButtonsBindsOnlyTheButtons) {
    Panel p(2);
    std::vector<ChestPtr> prizes;
    // Equal weights above zero make the draw random, so the test checks how many prizes are taken
    // and not which.
    for (int i = 0; i < 5; ++i) prizes.push_back(Coins(p, i + 1, 1.0f));
    const ChestList pool = Pool(prizes);
    p.Open(5, pool);
    p.Click(0);
    p.Click(1);
    // Two buttons open two of the five prizes, leaving three in the pool; closing is offered
    // although three keys remain.
    EXPECT_EQ(pool->size(), 3u);
    EXPECT_TRUE(p.panel.closeButton->activeSelf());
    p.panel.OnCloseButtonClick();
    world.StepSeconds(1.6);
    ASSERT_EQ(p.completes.size(), 1u);
    EXPECT_EQ(p.completes[0].size(), 2u);
    EXPECT_EQ(Preferences::HasKey("pelmak:chest:keys"), false);  // an opening spends only its own keys
}

}  // namespace
