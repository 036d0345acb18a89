// The coordinator's side of the remote configuration: the chain from the configuration to the model, and what it
// switches on (tickets, the model's tables, interstitial pacing, the milestone track and the bonus modes) before
// the scene is rebuilt on the new values.

#include <fmt/format.h>

#include <string>
#include <utility>

#include "edition/halvex.h"
#include "engine/core/log.h"
#include "engine/platform/clock.h"
#include "flow/coordinator/game_manager.h"
#include "flow/data_manager.h"
#include "liveops/Config/abt_manager.h"
#include "liveops/Config/cm_achievement.h"
#include "liveops/Config/cm_config_value.h"
#include "liveops/Config/cm_environments.h"
#include "liveops/Config/cm_shop_item.h"
#include "liveops/Config/cm_shop_item_incremental_cost.h"
#include "liveops/Config/config_manager.h"
#include "liveops/Config/config_model_manager.h"
#include "liveops/tickets/ticket_manager.h"
#include "screens/achievements_manager.h"
#include "screens/buy_coins_manager.h"
#include "screens/main_menu_view.h"
#include "screens/score_manager.h"
#include "screens/shop_manager.h"
#include "screens/totalizer.h"
#include "screens/totalizer_data.h"

namespace {

namespace Log = engine::Log;
using Pelmak::Config::ConfigManager;
using Pelmak::Config::ConfigModelManager;
using Pelmak::Config::Model::CMConfigValue;

// These four stand in one by one, not as a set. A configuration that gives only max_ticket_count =
// 8 yields 1 initial ticket, a maximum of 8 and a refill value of 3600.
constexpr int kDefaultInitialTickets = 1;
constexpr int kDefaultMaxTickets = 5;
constexpr int kDefaultRefillSeconds = 3600;
constexpr int kDefaultTotaliserVersion = 1;
constexpr const char* kConfigRow = "config";

// The lookup's own result decides, not the value it wrote, so a configured false or 0 wins over
// the fallback. T is deduced from the fallback, so the fallback's type also picks the type the
// property is read as.
template <typename T>
T PropertyOr(std::string_view name, T fallback) {
    T value{};
    return ConfigManager::GetConfigProperty(name, value) ? value : fallback;
}

// "Within" a list: 0 <= index < count.
template <typename List>
bool Within(int index, const List& list) {
    // The sign is tested before the cast to an unsigned type. For a list of 3, indexes 0 to 2 pass
    // while -1 and 3 fail; an empty list refuses every index.
    return index >= 0 && static_cast<std::size_t>(index) < list.size();
}

// The result can be null, so callers test it before they read a field.
std::shared_ptr<CMConfigValue> ConfigRow() { return ConfigModelManager::GetConfigModelObject<CMConfigValue>(kConfigRow); }

// A table the model does not have becomes an empty list, so the loops over it run zero times and
// the values already in place stay.
template <typename Row>
std::vector<std::shared_ptr<Row>> TableRows() {
    const auto table = ConfigModelManager::GetConfigModel<Row>();
    return table ? table->template Rows<Row>() : std::vector<std::shared_ptr<Row>>{};
}

}  // namespace

// Starts a two-stage chain: the configuration first, then the model whose address it holds.
// Success and failure handlers of both stages lead on to the next stage or to RunConfigSceneReset.
void GameManager::InitializeConfig() {
    // A second chain would end in a second scene reset.
    if (m_ConfigChainStarted) {
        Log::Warning("[GameManager.InitializeConfig] the configuration chain has already started, ignored");
        return;
    }
    // Set before anything is subscribed, so a call made from inside one of the handlers is turned
    // away as well.
    m_ConfigChainStarted = true;
    // The handlers capture a Ref instead of the bare this and test it on every call, so an event
    // that finds the Ref empty does nothing.
    const engine::Ref<GameManager> self = this;
    m_ConfigInitHandler = ConfigManager::OnInit.Add([self] {
        if (self) self->OnConfigManagerInit();
    });
    m_ConfigErrorHandler = ConfigManager::OnError.Add([self](const std::string& message) {
        if (self) self->OnConfigManagerError(message);
    });
    // Last on purpose: an event raised from within Init already finds both handlers in place.
    ConfigManager::Init();
}

void GameManager::OnConfigManagerInit() {
    Halvex::TrackCustomEvent("config_init");
    Log::Info("[GameManager.OnConfigManagerInit]");
    // One outcome ends this stage, so both handlers go at once; a repeated event cannot start the
    // model a second time.
    RemoveConfigHandlers();
    const auto uri = ConfigManager::GetConfigProperty<std::string>("config_model_uri");
    const int version = ConfigManager::GetConfigProperty<int>("config_model_version");
    // Stored before the model manager starts, because OnConfigModelManagerInit reads it to decide
    // whether the model's tables are applied. The model is loaded either way.
    UseConfigModel = ConfigManager::GetConfigProperty<bool>("use_config_model");
    const engine::Ref<GameManager> self = this;
    m_ConfigModelInitHandler = ConfigModelManager::OnInit.Add([self] {
        if (self) self->OnConfigModelManagerInit();
    });
    m_ConfigModelErrorHandler = ConfigModelManager::OnError.Add([self](const std::string& message) {
        if (self) self->OnConfigModelManagerError(message);
    });
    ConfigModelManager::Init(uri, version);
    // Tickets read plain configuration properties and nothing from the model, so they do not
    // depend on the model stage succeeding.
    InitTicketsFromConfig();
}

void GameManager::InitTicketsFromConfig() {
    // Without the property tickets are off, and the manager is not initialised from here.
    TicketEnabled = PropertyOr("ticket_enabled", false);
    if (!TicketEnabled) return;
    Pelmak::Tickets::TicketManager::Init(PropertyOr("initial_ticket_count", kDefaultInitialTickets),
                                         PropertyOr("max_ticket_count", kDefaultMaxTickets),
                                         PropertyOr("ticket_refill_rate", kDefaultRefillSeconds));
    // The counter belongs to the menu: shown with it, not over a race the chain ended in.
    const MainMenuView* menu = m_MainMenuView.get();
    // A missing menu counts as a hidden one.
    if (!menu || !menu->IsVisible()) Pelmak::Tickets::TicketManager::Disable();
}

// The chain stops here: the model is not requested, and tickets and the milestone track are not
// configured. The scene is still reset, so the chain ends the same way as on success.
void GameManager::OnConfigManagerError(const std::string& message) {
    Halvex::TrackCustomEvent("config_error", {{"error", message}});
    Log::Error("[GameManager.OnConfigManagerError] " + message);
    RemoveConfigHandlers();
    RunConfigSceneReset();
}

// Everything is written before the reset at the end, since the rebuild reads it: BuildTrack calls
// InitShop, for one. Moving the reset up would build the scene on the old values.
void GameManager::OnConfigModelManagerInit() {
    Halvex::TrackCustomEvent("config_model_init");
    Log::Info("[GameManager.OnConfigModelManagerInit]");
    RemoveConfigModelHandlers();
    Pelmak::Config::ABTManager::Init(false);
    // Each table has its own switch besides this one, so a model may change the achievements and
    // leave the shop alone. The track and the bonus modes below depend on configuration properties
    // and are set up even when this is false.
    if (UseConfigModel) {
        ApplyInterstitialPacing();
        if (ConfigManager::GetConfigProperty<bool>("process_shop_model")) ProcessShopModel();
        if (ConfigManager::GetConfigProperty<bool>("process_achievement_model")) ProcessAchievementModel();
        if (ConfigManager::GetConfigProperty<bool>("process_currency_product_model")) ProcessCurrencyProductModel();
        if (ConfigManager::GetConfigProperty<bool>("process_score_model")) ProcessScoreModel();
    }
    ConfigureTotalizer();
    // Has to follow ConfigureTotalizer, which sets TotalizerEnabled. With enable_bonus_mode true
    // but the track's end already past, the result is false.
    BonusModeEnabled = TotalizerEnabled && PropertyOr("enable_bonus_mode", false);
    RunConfigSceneReset();
}

// None of the model's tables is applied and the track is not configured, but tickets set up in the
// first stage stay as they are.
void GameManager::OnConfigModelManagerError(const std::string& message) {
    Halvex::TrackCustomEvent("config_model_error", {{"error", message}});
    Log::Error("[GameManager.OnConfigModelManagerError] " + message);
    RemoveConfigModelHandlers();
    RunConfigSceneReset();
}

// The exchange hands over the id and zeroes the field in one step, so a second call passes 0 and
// not an id already given back.
void GameManager::RemoveConfigHandlers() {
    ConfigManager::OnInit.Remove(std::exchange(m_ConfigInitHandler, 0));
    ConfigManager::OnError.Remove(std::exchange(m_ConfigErrorHandler, 0));
}

void GameManager::RemoveConfigModelHandlers() {
    ConfigModelManager::OnInit.Remove(std::exchange(m_ConfigModelInitHandler, 0));
    ConfigModelManager::OnError.Remove(std::exchange(m_ConfigModelErrorHandler, 0));
}

// Only a model from the remote source may pace the interstitials: a packaged or cached copy keeps the front's own.
void GameManager::ApplyInterstitialPacing() {
    if (!ConfigModelManager::IsRemote()) return;
    const auto row = ConfigRow();
    // A remote model must also ask for the override in its row; otherwise the current conditions
    // stay.
    if (!row || !row->OverrideAdDisplayConditions()) return;
    Log::Warning(fmt::format(
        "[GameManager.OnConfigModelManagerInit] setting interstitial ads display conditions with "
        "delayInSecondsBeforeFirstInterstitialAdAd: {0}, delayInSecondsBetweenInterstitialAds: {1}, "
        "maxGamesBetweenInterstitialAds: {2}",
        row->DelayInSecondsBeforeFirstInterstitialAdAd(), row->DelayInSecondsBetweenInterstitialAds(),
        row->MaxGamesBetweenInterstitialAds()));
    Halvex::SetInterstitialAdsDisplayConditions(row->DelayInSecondsBeforeFirstInterstitialAdAd(),
                                                row->DelayInSecondsBetweenInterstitialAds(),
                                                row->MaxGamesBetweenInterstitialAds());
}

// Rows patch the existing list by index and never resize it. Items without a row keep their
// settings, and of two rows with the same index the later one wins.
void GameManager::ProcessShopModel() {
    Log::Warning("[GameManager.ProcessShopModel] processing shop model");
    ShopManager* shop = m_ShopManager.get();
    if (!shop) return;
    for (const auto& row : TableRows<Pelmak::Config::Model::CMShopItem>()) {
        // Checked before the element is taken below: with 10 items, a row with index 10 is passed
        // over and the rest still apply.
        if (!Within(row->Index(), shop->shopItemsSettings)) continue;
        // A sell type the shop does not know would leave the item with no way to be obtained.
        if (row->SellType() < static_cast<int>(ShopItemSellType::Coins) ||
            row->SellType() > static_cast<int>(ShopItemSellType::Reward)) {
            Log::Warning("[GameManager.ProcessShopModel] unknown sellType {} of row {}, skipped", row->SellType(), row->Id());
            continue;
        }
        ShopItemSettings& item = shop->shopItemsSettings[static_cast<std::size_t>(row->Index())];
        item.shopItemSellType = static_cast<ShopItemSellType>(row->SellType());
        item.achievementIndex = row->AchievementIndex();
        item.cost = row->Cost();
    }
    // The incremental costs are a separate list with its own length, so the index is checked
    // against that list and not against the items.
    for (const auto& row : TableRows<Pelmak::Config::Model::CMShopItemIncrementalCost>()) {
        if (!Within(row->Index(), shop->shopItemsSettings_IncrementalCost)) continue;
        shop->shopItemsSettings_IncrementalCost[static_cast<std::size_t>(row->Index())] = row->Cost();
    }
}

// Works like the shop table: rows are matched by index, and only the type and the target value of
// an achievement are replaced.
void GameManager::ProcessAchievementModel() {
    Log::Warning("[GameManager.ProcessAchievementModel] processing achievement model");
    AchievementsManager* achievements = m_AchievementsManager.get();
    if (!achievements) return;
    for (const auto& row : TableRows<Pelmak::Config::Model::CMAchievement>()) {
        if (!Within(row->Index(), achievements->achievements)) continue;
        AchievementItem& item = achievements->achievements[static_cast<std::size_t>(row->Index())];
        item.Type = static_cast<AchievementTypes>(row->Type());
        item.XValue = row->Value();
    }
}

// Takes a single value from the configuration row, the coins given for a rewarded video. Without
// the row or the manager the present amount stays.
void GameManager::ProcessCurrencyProductModel() {
    Log::Warning("[GameManager.ProcessCurrencyProductModel] processing currency product model");
    const auto row = ConfigRow();
    if (!row) {
        Log::Warning("[GameManager.ProcessCurrencyProductModel] the model has no row \"config\", skipped");
        return;
    }
    if (BuyCoinsManager* coins = m_BuyCoinsManager.get()) coins->m_CoinsForRewardedVideo = row->RewardedVideoCoins();
}

void GameManager::ProcessScoreModel() {
    Log::Warning("[GameManager.ProcessScoreModel] processing score model");
    if (ScoreManager* score = m_ScoreManager.get()) score->ProcessConfig();
}

// A date that does not read as "dd/MM/yyyy HH:mm:ss zzz" leaves the track off: no end would mean no end at all.
void GameManager::ConfigureTotalizer() {
    MainMenuView* menu = m_MainMenuView.get();
    // Null when there is no menu or the menu has no track; the steps below allow for both.
    UI::Totalizer::Totalizer* track = menu ? menu->totalizer.get() : nullptr;
    std::string endText;
    // The end date is looked up only when the track is enabled. If the date is absent, wanted is
    // false and the track stays off without a warning; the warning is for a date that is present
    // but unreadable.
    const bool wanted = PropertyOr("totaliser_enabled", false) &&
                        ConfigManager::GetConfigProperty("totaliser_end_date", endText);
    const auto end = wanted ? engine::DateTime::ParseDayMonthYearWithOffset(endText) : std::nullopt;
    if (wanted && !end) Log::Warning("[GameManager.ConfigureTotalizer] unreadable totaliser_end_date \"" + endText + "\"");
    // The order matters: end is tested before it is dereferenced. An end equal to the current
    // moment still counts as running, one second earlier does not.
    TotalizerEnabled = end && *end >= engine::Clock::UtcNow() && track;
    if (!TotalizerEnabled) {
        if (track) track->object().SetActive(false);
        return;
    }
    using Kestrune::UI::Totalizer::TotalizerData;
    const int version = PropertyOr("totaliser_version", kDefaultTotaliserVersion);
    // Bonus points and track data are cleared together, so points earned under another version do
    // not carry over. The check comes before SetVersion records the new number, and Init comes
    // after both so that it starts from the cleared data.
    if (TotalizerData::ShouldReset(version)) {
        DataManager::ResetBonusPoints();
        TotalizerData::Reset(*track);
    }
    TotalizerData::SetVersion(version);
    track->Init();
    // The menu shows the track whenever it opens; over a race or a result it stays hidden until then.
    if (!menu->IsVisible()) track->object().SetActive(false);
}

// The first matching row wins. No match, or no table at all, gives nullopt, which callers must
// keep apart from index 0.
std::optional<int> GameManager::EnvironmentIndexOfTubeSet(std::string_view tubeSetId) const {
    for (const auto& row : TableRows<Pelmak::Config::Model::CMEnvironments>()) {
        if (row->TubeSetId() == tubeSetId) return row->Index();
    }
    return std::nullopt;
}

void GameManager::RunConfigSceneReset() {
    // Set even when the reset is put off below: the chain itself is over.
    m_ConfigChainEnded = true;
    // GameStartBtn sets m_AwayFromMenu and TearDownRace clears it. A running menu routine also
    // counts, because StartMenuRoutine would drop a second request. The pending flag is cleared by
    // the next TearDownRace, whose rebuild then serves for this one.
    if (m_AwayFromMenu || IsMenuRoutineRunning() || IsBonusModeLaunchRunning()) {
        m_ConfigResetPending = true;
        Log::Info("[GameManager.RunConfigSceneReset] the player is away from the menu: the reset waits for the way "
                  "back");
        return;
    }
    // Through the menu routine: its loading view keeps the start control from a track being rebuilt.
    Log::Info("[GameManager.RunConfigSceneReset] rebuilding the scene on the configuration");
    StartMenuRoutine();
}
