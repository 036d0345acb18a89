/*
 * Keeps the player's progress in static values and mirrors it in the preferences: numbers and the
 * nickname under their own keys, and five records as JSON texts. Awake has to run before the
 * values are used. It loads the scalars, then reads each record, fills in missing parts and saves
 * it back. After that the setters update memory and storage together, so the two stay in step. A
 * record that cannot be read is copied aside and replaced by a new one.
 */
#include "flow/data_manager.h"

#include <algorithm>
#include <string_view>

#include "engine/core/find.h"
#include "engine/core/log.h"
#include "engine/math/mathf.h"
#include "engine/platform/preferences.h"
#include "flow/environment_manager.h"
#include "flow/record_fields.h"

using engine::Preferences;

namespace {

constexpr int kDefaultRacesPerEnvironment = 5;
constexpr const char* kRaceSettingsKey = "RaceSettings";
// Unreadable copies kept per record: the first, and the latest few after it.
constexpr int kKeptUnreadableCopies = 5;

template <typename Record>
void Save(const char* key, Record record) {
    Preferences::SetString(key, records::ToJson(record));
}

// "RaceSettings.unreadable", then "RaceSettings.unreadable.2", ...
std::string UnreadableKey(const char* key, int copy) {
    std::string kept = std::string(key) + ".unreadable";
    return copy == 1 ? kept : kept + "." + std::to_string(copy);
}

// The first copy is never replaced: it holds what the player had before anything went wrong. Once every key is
// taken, the numbered copies move down one and the oldest of them gives way.
std::string KeepUnreadableCopy(const char* key) {
    int copy = 1;
    while (copy < kKeptUnreadableCopies && Preferences::HasKey(UnreadableKey(key, copy))) ++copy;
    // Reached with every key taken only when copy is 5. Copy 3 then moves to 2, 4 to 3 and 5 to 4,
    // and the new one goes to 5. The loop must run upwards, or a copy would be overwritten before
    // it had moved.
    if (Preferences::HasKey(UnreadableKey(key, copy))) {
        for (int older = 2; older < copy; ++older) {
            Preferences::CopyKey(UnreadableKey(key, older + 1), UnreadableKey(key, older));
        }
    }
    const std::string kept = UnreadableKey(key, copy);
    Preferences::CopyKey(key, kept);
    return kept;
}

// An unreadable record is kept as it was stored, under a key of its own, so nothing the player had is lost, and
// a new one is used.
template <typename Record>
Record Unreadable(const char* key, std::string_view reason) {
    // The copy has to be made now: LoadRecords saves the new record under the same key right after
    // the read.
    const std::string kept = KeepUnreadableCopy(key);
    engine::Log::Error("<color=red>[DataManager:Load] {} could not be read ({}); kept as {}</color>", key, reason,
                       kept);
    return Record{};
}

template <typename Record>
Record Read(const char* key, Record current) {
    // A value of another kind is caught before it is read as a text. Otherwise it could pass for
    // an empty record and be overwritten without a copy.
    const engine::PreferenceStore::Kind kind = Preferences::KindOf(key);
    if (kind != engine::PreferenceStore::Kind::Absent && kind != engine::PreferenceStore::Kind::String) {
        return Unreadable<Record>(key, "it is not stored as a text");
    }
    const std::string text = Preferences::GetString(key, "");
    // Nothing stored yet: the record held in memory is saved and becomes the first one.
    if (text.empty()) {
        Save(key, current);
        return current;
    }
    try {
        return records::FromJson<Record>(text);
    } catch (const std::exception& error) {
        return Unreadable<Record>(key, error.what());
    }
}

// -1 means not loaded yet. A value already in memory is kept, so a second Awake does not undo it,
// and a key that was never stored gives 0.
void LoadScalar(const char* key, int& value) {
    if (value == -1) value = Preferences::GetInt(key, 0);
}

}  // namespace

void DataManager::Awake() {
    LoadScalars();
    LoadRecords();
}

void DataManager::LoadScalars() {
    LoadScalar("BonusPoints", BonusPoints);
    LoadScalar("BestScore", BestScore);
    LoadScalar("Gems", Gems);
    if (NickName.empty()) {
        NickName = Preferences::GetString("NickName", "");
        // The default name goes through the setter, so it is stored too and the next start finds
        // it.
        if (NickName.empty()) SetNickName(kDefaultNickName);
    }
}

void DataManager::LoadRecords() {
    // Unlike the scalars, the records are read again on each call. The missing lists and the
    // migration come before SetRaceSettings, so the completed record is what gets stored.
    s_RaceSettings = Read(kRaceSettingsKey, s_RaceSettings);
    if (!s_RaceSettings.last10Plays) s_RaceSettings.last10Plays = std::vector<bool>{false};
    if (!s_RaceSettings.lastSavedScene) s_RaceSettings.lastSavedScene = std::vector<int>{};
    MigrateEnvironments(s_RaceSettings);
    SetRaceSettings(s_RaceSettings);

    s_GameSettings = Read("GameSettings", s_GameSettings);
    SetGameSettings(s_GameSettings);

    s_ShopSettings = Read("ShopSettings", s_ShopSettings);
    // A player without a list starts with item 0 as owned.
    if (!s_ShopSettings.purchasedSkins) s_ShopSettings.purchasedSkins = std::vector<int>{0};
    SetShopSettings(s_ShopSettings);

    s_AchievementSettings = Read("AchievementSettings", s_AchievementSettings);
    if (!s_AchievementSettings.watchedRewardedVideos) s_AchievementSettings.watchedRewardedVideos = std::vector<int>{};
    SetAchievementSettings(s_AchievementSettings);

    s_MarketingSettings = Read("MarketingSettings", s_MarketingSettings);
    SetMarketingSettings(s_MarketingSettings);
}

// Players from before environments were counted get the environments their race number has earned.
void DataManager::MigrateEnvironments(RaceSettings& settings) {
    const EnvironmentManager* environments = engine::FindObjectOfType<EnvironmentManager>();
    int racesPerEnvironment = environments ? environments->M_EnvironmentsDeltaLevels : kDefaultRacesPerEnvironment;
    if (racesPerEnvironment <= 0) racesPerEnvironment = kDefaultRacesPerEnvironment;
    // A count other than 0 means environments are already tracked, so a later load does not
    // overwrite them.
    if (settings.RaceNum < racesPerEnvironment || settings.CompletedEnvironment != 0) return;
    settings.EnvironmentProgress = settings.RaceNum % racesPerEnvironment;
    // With 5 races per environment, race 7 gives progress 2, one completed and current 1. Race 23
    // gives progress 3, and its 4 completed are capped at 3, with the current one capped at 2.
    settings.CompletedEnvironment = std::min(settings.RaceNum / racesPerEnvironment, 3);
    settings.CurrentEnvironment = std::min(settings.CompletedEnvironment, 2);
}

void DataManager::SetGems(int gems) {
    Gems = gems;
    Preferences::SetInt("Gems", Gems);
}

void DataManager::AddBonusPoints(int points) {
    // Saturates at the int limits, so a very large total stays at the top and does not turn
    // negative.
    BonusPoints = engine::Mathf::SaturatingAdd(BonusPoints, points);
    Preferences::SetInt("BonusPoints", BonusPoints);
}

void DataManager::ResetBonusPoints() {
    BonusPoints = 0;
    Preferences::SetInt("BonusPoints", BonusPoints);
}

void DataManager::SetBestScore(int score) {
    BestScore = score;
    Preferences::SetInt("BestScore", BestScore);
}

void DataManager::SetNickName(const std::string& nickName) {
    NickName = nickName;
    Preferences::SetString("NickName", NickName);
}

void DataManager::SetRaceSettings(const RaceSettings& settings) {
    Save(kRaceSettingsKey, settings);
    s_RaceSettings = settings;
}

// Removes only the stored text; the record in memory stays as it is, and the next SetRaceSettings
// stores one again.
void DataManager::DeleteRaceSettings() { Preferences::DeleteKey(kRaceSettingsKey); }

void DataManager::SetGameSettings(const GameSettings& settings) {
    Save("GameSettings", settings);
    s_GameSettings = settings;
}

void DataManager::SetShopSettings(const ShopSettings& settings) {
    Save("ShopSettings", settings);
    s_ShopSettings = settings;
}

void DataManager::SetAchievementSettings(const AchievementSettings& settings) {
    Save("AchievementSettings", settings);
    s_AchievementSettings = settings;
}

void DataManager::SetMarketingSettings(const MarketingSettings& settings) {
    Save("MarketingSettings", settings);
    s_MarketingSettings = settings;
}

// Empties the whole preference store but leaves the values in memory; ResetState does the reverse.
void DataManager::ClearData() { Preferences::DeleteAll(); }

void DataManager::ResetState() {
    // -1 and the empty nickname are the marks LoadScalars looks for, so the next Awake reads these
    // values from the store again.
    Gems = BonusPoints = BestScore = -1;
    NickName.clear();
    HeldBonusPoints = 0;
    s_RaceSettings = {};
    s_GameSettings = {};
    s_ShopSettings = {};
    s_AchievementSettings = {};
    s_MarketingSettings = {};
}
