#pragma once
// The player's saved state: a few scalars under keys of their own and five records as JSON under their type
// names, loaded when the game scene starts and written back by every setter at once.

#include <string>

#include "engine/core/component.h"
#include "flow/achievement_settings.h"
#include "flow/game_settings.h"
#include "flow/marketing_settings.h"
#include "flow/race_settings.h"
#include "flow/shop_settings.h"

class DataManager : public engine::Component {
public:
    // -1 (and "" for the nickname) until loaded.
    static inline int Gems = -1;
    static inline int BonusPoints = -1;
    static inline int BestScore = -1;
    static inline std::string NickName;
    static inline int HeldBonusPoints = 0;  // won on the wheels, not saved

    static void SetGems(int gems);
    static int GetGems() { return Gems; }
    static void AddBonusPoints(int points);
    static int GetBonusPoints() { return BonusPoints; }
    static void ResetBonusPoints();
    static void SetBestScore(int score);
    static int GetBestScore() { return BestScore; }
    static void SetNickName(const std::string& nickName);
    static const std::string& GetNickName() { return NickName; }

    // The current records: callers change them in place, then call the setter.
    static void SetRaceSettings(const RaceSettings& settings);
    // Forgets the saved race record: the next load starts a new one with its defaults.
    static void DeleteRaceSettings();
    static void SetGameSettings(const GameSettings& settings);
    static void SetShopSettings(const ShopSettings& settings);
    static void SetAchievementSettings(const AchievementSettings& settings);
    static void SetMarketingSettings(const MarketingSettings& settings);
    static RaceSettings& GetRaceSettings() { return s_RaceSettings; }
    static GameSettings& GetGameSettings() { return s_GameSettings; }
    static ShopSettings& GetShopSettings() { return s_ShopSettings; }
    static AchievementSettings& GetAchievementSettings() { return s_AchievementSettings; }
    static MarketingSettings& GetMarketingSettings() { return s_MarketingSettings; }

    // Deletes every key of the preference store.
    void ClearData();

    // Back to the state of a fresh run, before anything was loaded.
    static void ResetState();

    static constexpr const char* kDefaultNickName = "玩家";

protected:
    void Awake() override;

private:
    static void LoadScalars();
    static void LoadRecords();
    static void MigrateEnvironments(RaceSettings& settings);

    static inline RaceSettings s_RaceSettings;
    static inline GameSettings s_GameSettings;
    static inline ShopSettings s_ShopSettings;
    static inline AchievementSettings s_AchievementSettings;
    static inline MarketingSettings s_MarketingSettings;
};
