#include "flow/data_manager.h"

#include <algorithm>

#include "engine/core/find.h"
#include "engine/core/log.h"
#include "engine/platform/preferences.h"
#include "flow/environment_manager.h"
#include "flow/record_fields.h"

using engine::Preferences;

namespace {

constexpr int kDefaultRacesPerEnvironment = 5;

template <typename Record>
void Save(const char* key, Record record) {
    Preferences::SetString(key, records::ToJson(record));
}

// An unreadable record is kept under a second key, so nothing the player had is lost, and a new one is used.
template <typename Record>
Record Read(const char* key, Record current) {
    const std::string text = Preferences::GetString(key, "");
    if (text.empty()) {
        Save(key, current);
        return current;
    }
    try {
        return records::FromJson<Record>(text);
    } catch (const std::exception& error) {
        const std::string keptKey = std::string(key) + ".unreadable";
        engine::Log::Error("<color=red>[DataManager:Load] {} could not be read ({}); kept as {}</color>", key,
                           error.what(), keptKey);
        Preferences::SetString(keptKey, text);
        return Record{};
    }
}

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
        if (NickName.empty()) SetNickName(kDefaultNickName);
    }
}

void DataManager::LoadRecords() {
    s_RaceSettings = Read("RaceSettings", s_RaceSettings);
    if (!s_RaceSettings.last10Plays) s_RaceSettings.last10Plays = std::vector<bool>{false};
    if (!s_RaceSettings.lastSavedScene) s_RaceSettings.lastSavedScene = std::vector<int>{};
    MigrateEnvironments(s_RaceSettings);
    SetRaceSettings(s_RaceSettings);

    s_GameSettings = Read("GameSettings", s_GameSettings);
    SetGameSettings(s_GameSettings);

    s_ShopSettings = Read("ShopSettings", s_ShopSettings);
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
    if (settings.RaceNum < racesPerEnvironment || settings.CompletedEnvironment != 0) return;
    settings.EnvironmentProgress = settings.RaceNum % racesPerEnvironment;
    settings.CompletedEnvironment = std::min(settings.RaceNum / racesPerEnvironment, 3);
    settings.CurrentEnvironment = std::min(settings.CompletedEnvironment, 2);
}

void DataManager::SetGems(int gems) {
    Gems = gems;
    Preferences::SetInt("Gems", Gems);
}

void DataManager::AddBonusPoints(int points) {
    BonusPoints += points;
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
    Save("RaceSettings", settings);
    s_RaceSettings = settings;
}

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

void DataManager::ClearData() { Preferences::DeleteAll(); }

void DataManager::ResetState() {
    Gems = BonusPoints = BestScore = -1;
    NickName.clear();
    HeldBonusPoints = 0;
    s_RaceSettings = {};
    s_GameSettings = {};
    s_ShopSettings = {};
    s_AchievementSettings = {};
    s_MarketingSettings = {};
}
