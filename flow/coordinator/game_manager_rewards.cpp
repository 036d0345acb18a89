// The coordinator's reward handlers around the menu: the key-and-chest panel and its payment, the daily reward
// with the time service that dates it, the rewarded boost at the race start and the video before a bonus mode.

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "edition/ad_names.h"
#include "edition/halvex.h"
#include "edition/my_ad.h"
#include "engine/core/log.h"
#include "engine/math/mathf.h"
#include "engine/platform/http_client.h"
#include "engine/math/random.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "flow/coordinator/game_manager.h"
#include "flow/data_manager.h"
#include "liveops/Config/cm_chest_reward.h"
#include "liveops/Config/cm_daily_reward.h"
#include "liveops/Config/config_manager.h"
#include "liveops/Config/config_model_manager.h"
#include "liveops/chest/chest_panel_view.h"
#include "liveops/daily_reward/daily_reward_manager.h"
#include "liveops/daily_reward/daily_reward_popup_view.h"
#include "screens/main_menu_view.h"
#include "screens/score_manager.h"
#include "screens/shop_item_controller.h"
#include "screens/shop_manager.h"

namespace {

namespace Log = engine::Log;
using Pelmak::Chest::Chest;
using Pelmak::Chest::ChestCurrency;
using Pelmak::Chest::ChestCurrencyPtr;
using Pelmak::Chest::ChestPtr;
using Pelmak::Config::ConfigManager;
using Pelmak::Config::ConfigModelManager;
using Pelmak::Config::Model::CMChestReward;
using Pelmak::Config::Model::CMDailyReward;
using Pelmak::DailyReward::DailyRewardManager;
using Pelmak::DailyReward::Reward;
using Pelmak::DailyReward::RewardCurrency;

constexpr int kChestPanelKeys = 3;
constexpr int kCoinRowType = 0;
constexpr int kSkinRowType = 1;
constexpr const char* kChestFallbackRow = "chest_reward_fallback";
constexpr const char* kSkinChestRow = "skin_reward";
constexpr const char* kDailyFallbackRow = "daily_reward_fallback";
constexpr double kTimeServiceTimeoutSeconds = 3.0;
// 64u << 10 is 65,536 bytes.
constexpr std::size_t kTimeServiceBodyBytes = 64u << 10;  // the body is read and ignored
constexpr float kBoostPollSeconds = 1.0f;
constexpr float kBoostSlideFromX = 200.0f;
constexpr float kBoostSlideSeconds = 0.5f;

// An unowned shop item with an image, in item order.
struct AvailableSkin {
    int index;
    engine::SpritePtr image;
};

// A skin must be unowned, have a tile and have an image on it to be listed. Without a shop the
// list is empty, which the callers treat like a shop with no skin left: they pay coins.
std::vector<AvailableSkin> AvailableSkins(const ShopManager* shop) {
    std::vector<AvailableSkin> skins;
    if (!shop) return skins;
    for (int index = 0; index < shop->ShopItemCount(); ++index) {
        const auto& item = shop->shopItemsSettings[static_cast<std::size_t>(index)];
        const ShopItemController* tile = item.shopItemController.get();
        if (!shop->IsOwned(index) && tile && tile->Image) skins.push_back({index, tile->Image});
    }
    return skins;
}

// The first of `items`, in their own order, that is an available skin.
const AvailableSkin* FirstAvailable(const std::vector<int>& items, const std::vector<AvailableSkin>& skins) {
    for (int index : items) {
        const auto found = std::ranges::find(skins, index, &AvailableSkin::index);
        // The pointer leads into the caller's vector, so that vector must stay alive and unchanged
        // while the result is in use.
        if (found != skins.end()) return &*found;
    }
    return nullptr;
}

// Works on a copy of the shop record and saves it whole. An item already in the list returns
// early, so a skin won twice is neither listed twice nor saved again.
void OwnSkin(int itemIndex) {
    ShopSettings record = DataManager::GetShopSettings();
    // The list is optional in the record; an absent one becomes an empty one before it is
    // searched.
    if (!record.purchasedSkins) record.purchasedSkins.emplace();
    if (std::ranges::find(*record.purchasedSkins, itemIndex) != record.purchasedSkins->end()) return;
    record.purchasedSkins->push_back(itemIndex);
    DataManager::SetShopSettings(record);
}

// Multiplies in 64 bits and then clamps: 100,000 times 50,000 is 5,000,000,000 and comes back as
// 2,147,483,647, where an int product would overflow.
int SaturatingProduct(int a, int b) {
    const long long product = static_cast<long long>(a) * b;
    return static_cast<int>(std::clamp<long long>(product, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

void AddGems(int amount) { DataManager::SetGems(engine::Mathf::SaturatingAdd(DataManager::Gems, amount)); }

// "%j" is the day of the year in three digits, so the first of February reads "032" and parses as
// 32. Text that is not a number leaves 0.
int DayOfYear(engine::DateTime date) {
    const std::string text = date.Format("%j");
    int day = 0;
    std::from_chars(text.data(), text.data() + text.size(), day);
    return day;
}

// The value of the answer's "date" header, in any case; empty when it has none.
std::string DateHeader(const engine::HttpRequest& request) {
    for (const auto& [name, value] : request.headers()) {
        // Header names ignore case, so each letter is lowered before it is compared. The length is
        // tested first, which keeps std::equal within the four letters of "date".
        if (name.size() == 4 && std::equal(name.begin(), name.end(), "date", [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == b;
            })) {
            return value;
        }
    }
    return {};
}

}  // namespace

// Collects the currencies and chests from the configured table and hands them to the panel. Coin
// rows come first, then either the fallback coin chest or one skin chest. The payment happens
// later, in OnChestPanelViewComplete.
void GameManager::OpenChestPanel() {
    Log::Info("<color=cyan>[GameManager:OpenChestPanel] </color>");
    Pelmak::Chest::ChestPanelView* panel = m_ChestPanelView.get();
    const auto table = ConfigModelManager::GetConfigModel<CMChestReward>();
    if (!panel || !table) return;
    // One currency object is shared by all the coin chests and is also the first entry in the list
    // of currencies.
    const auto coins =
        std::make_shared<const ChestCurrency>(true, panel->CurrencyChestSprite(), panel->CurrencyCollectSprite());
    std::vector<ChestCurrencyPtr> currencies{coins};
    auto chests = std::make_shared<std::vector<ChestPtr>>();
    const auto coinChest = [&](const CMChestReward& row) {
        chests->push_back(std::make_shared<Chest>(coins, row.Amount(), std::to_string(row.Amount()), row.Weight()));
    };
    for (const auto& row : table->Rows<CMChestReward>()) {
        // The fallback row is held back here even if it is a coin row, because it joins only when
        // no skin is left to win.
        if (row->Type() == kCoinRowType && row->Id() != kChestFallbackRow) coinChest(*row);
    }
    ChestCurrencyPtr topCurrency;
    const std::vector<AvailableSkin> skins = AvailableSkins(m_ShopManager.get());
    if (skins.empty()) {
        if (const auto fallback = table->Get<CMChestReward>(kChestFallbackRow)) coinChest(*fallback);
    } else if (const auto skinRow = table->Get<CMChestReward>(kSkinChestRow)) {
        // The draw is used as an index without a check, so it relies on Range leaving out its
        // upper end: three skins must give 0, 1 or 2.
        const auto drawn = engine::Random::Range(0, static_cast<int>(skins.size()));
        const AvailableSkin& skin = skins[static_cast<std::size_t>(drawn)];
        // The false marks the currency as not consumable. The chest then carries the shop item's
        // index where a coin chest carries its amount, and the payment uses this mark to tell the
        // two apart.
        topCurrency = std::make_shared<const ChestCurrency>(false, skin.image, skin.image);
        currencies.push_back(topCurrency);
        chests->push_back(
            std::make_shared<Chest>(topCurrency, skin.index, std::to_string(skin.index), skinRow->Weight()));
    }
    // The panel reads both rows unchecked: without them there may be nothing to open.
    if (chests->empty()) {
        Log::Warning("[GameManager:OpenChestPanel] the chest table offers nothing to open");
        return;
    }
    // The handler keeps a Ref and tests it before use, so it makes no call through an empty one.
    const engine::Ref<GameManager> self = this;
    // Takes off the handler of an earlier opening and clears its stored number in one step.
    // Without this, opening the panel twice would leave two handlers, and one completion would be
    // paid twice.
    panel->OnComplete.Remove(std::exchange(m_ChestPanelCompleteHandler, 0));
    m_ChestPanelCompleteHandler = panel->OnComplete.Add([self](const std::vector<ChestPtr>& rewardedChests) {
        if (self) self->OnChestPanelViewComplete(rewardedChests);
    });
    // The chests and currencies are moved into the panel, so they must not be used here after this
    // call. The panel is filled before it is made active.
    panel->Init(kChestPanelKeys, std::move(currencies), std::move(chests), std::move(topCurrency));
    panel->object().SetActive(true);
}

// Pays what was opened: consumable chests add their value to the gems, the others hand over the
// shop item whose index they carry.
void GameManager::OnChestPanelViewComplete(const std::vector<ChestPtr>& rewardedChests) {
    if (Pelmak::Chest::ChestPanelView* panel = m_ChestPanelView.get()) {
        // The handler comes off before anything is paid, so another completion of the same opening
        // pays nothing.
        panel->OnComplete.Remove(std::exchange(m_ChestPanelCompleteHandler, 0));
    }
    // The sum is built in a local and stored once after the loop: 100 gems with chests of 20 and
    // 30 make one write of 150.
    int gems = DataManager::Gems;
    for (const ChestPtr& chest : rewardedChests) {
        if (chest->Currency()->IsConsumable()) {
            gems = engine::Mathf::SaturatingAdd(gems, chest->Value);
        } else {
            OwnSkin(chest->Value);
        }
    }
    DataManager::SetGems(gems);
    // The text is refreshed after SetGems, so the new total is already in place.
    if (ScoreManager* score = m_ScoreManager.get()) score->RefreshCoinsAmountText();
}

// What the first menu of a run starts once the configuration has ended, and what every menu in the normal mode
// checks: the time service once, a daily popup that waited for the menu, the boost poll.
void GameManager::MenuOpenedForRewards() {
    // The flag is set before the request starts and stays set if it fails, so later menus do not
    // ask again.
    if (m_ConfigChainEnded && !m_DateRequested) {
        m_DateRequested = true;
        // A menu that starts the request does not look at the waiting flag. Reading the flag also
        // clears it, so a popup that waited is processed by one menu only.
        StartCoroutine(GetDateFromServer());
    } else if (std::exchange(m_DailyRewardWaiting, false)) {
        ProcessDailyRewardsPopup();
    }
    const MainMenuView* menu = m_MainMenuView.get();
    const engine::Object* boost = menu ? menu->m_RVBoostButton.get() : nullptr;
    // A button already shown has slid in; a second slide would start from where the first one left it.
    if (boost && !boost->activeSelf() && !m_RVBoostPollC.IsRunning()) {
        // The running test matters because the menu can open again while the poll still waits for
        // a video. A second poll would slide the same button twice.
        m_RVBoostPollC = StartCoroutine(CheckRVIsAvailable());
    }
}

// Takes the day from the time service's answer and not from the device clock. Each failure logs a
// warning and ends the routine before a launch date is set, so no daily popup follows from it.
engine::Routine GameManager::GetDateFromServer() {
    std::string uri;
    if (!ConfigManager::GetConfigProperty("time_server_uri", uri) || uri.empty()) {
        Log::Warning("[GameManager.GetDateFromServer] no time_server_uri: no daily reward in this run");
        co_return;
    }
    const auto request = engine::HttpClient::Get(
        uri, {.timeoutSeconds = kTimeServiceTimeoutSeconds, .maxBodyBytes = kTimeServiceBodyBytes});
    co_await request;
    if (!request->error().empty()) {
        Log::Warning("[GameManager.GetDateFromServer] " + request->error());
        co_return;
    }
    const std::string header = DateHeader(*request);
    // IMF-fixdate is the usual form of an HTTP date: day name, day, month, year, time and GMT. An
    // answer without the header arrives here as an empty text.
    const auto date = engine::DateTime::ParseImfFixdate(header);
    if (!date) {
        Log::Warning("[GameManager.GetDateFromServer] unreadable date \"" + header + "\"");
        co_return;
    }
    // Must come before ProcessDailyRewardsPopup, which reads the launch date back to compare the
    // days.
    DailyRewardManager::SetLaunchDate(*date);
    const MainMenuView* menu = m_MainMenuView.get();
    // The player may have left the menu while the request ran. The popup then waits for the next
    // MenuOpenedForRewards, so it does not open over a race.
    if (menu && menu->IsVisible()) {
        ProcessDailyRewardsPopup();
    } else {
        m_DailyRewardWaiting = true;
    }
}

// The day of the year alone is compared, as the calendar always has: a claim a year ago to the day counts as
// today's.
void GameManager::ProcessDailyRewardsPopup() {
    const engine::DateTime launch = DailyRewardManager::LastLaunchDate();
    // A default date means no reward was dated yet. Storing the launch date makes the comparison
    // below equal, so a new player gets no popup today and the first one on a later day.
    if (DailyRewardManager::LastRewardDate() == engine::DateTime()) DailyRewardManager::SetLastRewardDate(launch);
    if (DayOfYear(launch) == DayOfYear(DailyRewardManager::LastRewardDate())) return;
    Pelmak::DailyReward::DailyRewardPopupView* popup = m_DailyRewardPopupView.get();
    const auto table = ConfigModelManager::GetConfigModel<CMDailyReward>();
    // The fallback is demanded before any row is read, because every skin row needs its value once
    // its skins are all owned.
    const auto fallback = table ? table->Get<CMDailyReward>(kDailyFallbackRow) : nullptr;
    if (!popup || !fallback) {
        Log::Error("[GameManager.ProcessDailyRewardsPopup] no DailyReward table or no daily_reward_fallback row");
        return;
    }
    const auto coins = RewardCurrency(true, popup->CurrencySprite(), popup->CurrencySprite());
    const auto coinReward = [&coins](int value) { return Reward(coins, value, std::to_string(value), false, false); };
    const std::vector<AvailableSkin> skins = AvailableSkins(m_ShopManager.get());
    auto rewards = std::make_shared<std::vector<Reward>>();
    for (const auto& row : table->Rows<CMDailyReward>()) {
        if (row->Type() == kCoinRowType && row->Id() != kDailyFallbackRow) {
            rewards->push_back(coinReward(row->Value()));
        } else if (row->Type() == kSkinRowType) {
            // With items 4 and 7 where 4 is owned, the day offers 7. When none of the row's items
            // is available, it becomes a coin day with the fallback value, so the calendar keeps
            // its length.
            const AvailableSkin* skin = FirstAvailable(row->Items(), skins);
            rewards->push_back(skin ? Reward(RewardCurrency(false, skin->image, nullptr), skin->index,
                                             std::to_string(skin->index), false, false)
                                    : coinReward(fallback->Value()));
        }
    }
    // The days built, not the table's rows: a row of another type would count a day the calendar lacks.
    DailyRewardManager::SetTotalDays(static_cast<int>(rewards->size()));
    // The day count has already been stored as 0 at this point; an empty calendar is not shown.
    if (rewards->empty()) return;
    // The old handler goes before a new one is added, so a popup built twice still pays one
    // collect once.
    popup->OnCollect.Remove(std::exchange(m_DailyRewardCollectHandler, 0));
    popup->Clear();
    popup->Init(rewards, DailyRewardMultiplier());
    const engine::Ref<GameManager> self = this;
    m_DailyRewardCollectHandler = popup->OnCollect.Add([self](const Pelmak::DailyReward::RewardList& list, bool rv) {
        if (self) self->OnDailyRewardPopupViewCollect(list, rv);
    });
}

// Below 1 or absent counts as 1: a watched video never pays less than the plain collect.
int GameManager::DailyRewardMultiplier() {
    // Starting from 0 lets the maximum below turn a lookup that writes nothing into 1.
    int multiplier = 0;
    ConfigManager::GetConfigProperty("daily_reward_rv_multiplier", multiplier);
    return std::max(1, multiplier);
}

// Pays the reward that is due, then counts the day and closes the popup. The index is looked up
// again here and not taken from the popup.
void GameManager::OnDailyRewardPopupViewCollect(const Pelmak::DailyReward::RewardList& rewards, bool watched) {
    Pelmak::DailyReward::DailyRewardPopupView* popup = m_DailyRewardPopupView.get();
    if (popup) popup->OnCollect.Remove(std::exchange(m_DailyRewardCollectHandler, 0));
    const int next = DailyRewardManager::NextRewardIndex();
    // A missing list or an index outside it pays nothing, but the day is still counted and the
    // popup still closes.
    if (rewards && next >= 0 && next < static_cast<int>(rewards->size())) {
        const Reward& reward = (*rewards)[static_cast<std::size_t>(next)];
        if (reward.Currency.IsConsumable) {
            // Only a watched video multiplies, and only coins: 50 with a multiplier of 3 pays 150,
            // while a skin is handed over once either way.
            const int multiplier = watched ? DailyRewardMultiplier() : 1;
            AddGems(SaturatingProduct(reward.Value, multiplier));
            if (ScoreManager* score = m_ScoreManager.get()) score->RefreshCoinsAmountText();
        } else {
            OwnSkin(reward.Value);
        }
    }
    // Comes after the payment, because the index of the reward due has to be read before the day
    // is counted.
    DailyRewardManager::RewardDay();
    if (popup) popup->Hide();
}

// Asks once a second until a boost video is ready, then shows the button and ends. The menu and
// button are looked up after the wait, since pointers taken before it could be out of date.
engine::Routine GameManager::CheckRVIsAvailable() {
    while (!MyAD::IsVideoReady(AdNames::Video_RVBoost, false)) co_await engine::WaitSeconds(kBoostPollSeconds);
    MainMenuView* menu = m_MainMenuView.get();
    engine::Object* button = menu ? menu->m_RVBoostButton.get() : nullptr;
    if (!button) co_return;
    button->SetActive(true);
    engine::RectTransform& rect = engine::RectTransform::On(*button);
    // The laid-out position is kept before the button is moved, as it is where the slide ends. A
    // button laid out at x 40 jumps to 200 and glides back to 40 in half a second, with y
    // unchanged.
    const engine::Vector2 laidOut = rect.anchoredPosition();
    rect.SetAnchoredPosition(engine::Vector2(kBoostSlideFromX, laidOut.y));
    engine::DOAnchorPosX(rect, laidOut.x, kBoostSlideSeconds).SetEase(engine::Ease::OutQuart);
}

// The boost is given only if the video was watched to its reward. Without a ready video, developer
// mode gives it directly and other players get nothing. The button is hidden in each case, without
// waiting for the video's answer.
void GameManager::RVBoostButtonClick() {
    if (MyAD::IsVideoReady(AdNames::Video_RVBoost, false)) {
        Halvex::TrackCustomEvent("RVBoostAtStart");
        const engine::Ref<GameManager> self = this;
        Halvex::ShowRewardedVideo(AdNames::Video_RVBoost, [self](bool watched) {
            if (self && watched) self->GiveSharkAtStart();
        });
    } else if (isDevMode) {
        GiveSharkAtStart();
    }
    m_MainMenuView->HideRVBoostButton();
}

// Unlike the boost, the result of the video does not matter here: the bonus mode starts once the
// callback comes, watched or not.
void GameManager::LaunchPreBonusModeRV() {
    const engine::Ref<GameManager> self = this;
    Halvex::ShowRewardedVideo(AdNames::Video_LaunchPreBonusModeRV, [self](bool /*watched*/) {
        if (self) self->LaunchTargetMode();
    });
}
