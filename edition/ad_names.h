#pragma once
// The channel's ad placements: the names are the channel's keys, so every screen that offers a video or an
// interstitial asks for it by one of these.

struct AdNames {
    // Rewarded videos.
    static constexpr const char* Video_BuyCoin = "coin_mfzs";
    static constexpr const char* Video_Revive = "level_fail_mfzs";
    static constexpr const char* Video_DoubleCoin = "double_mfzs";
    static constexpr const char* Video_UnlockSkin = "skin";
    static constexpr const char* Video_LaunchPreBonusModeRV = "LaunchPreBonusModeRV";
    static constexpr const char* Video_RVBoost = "RVBoost";
    static constexpr const char* Video_Newsfeed = "Newsfeed";
    static constexpr const char* Video_DialyReward = "DialyReward";
    static constexpr const char* Video_BounsModeMultiReward = "BounsModeMultiReward";
    static constexpr const char* Video_BounsModeSpinAgain = "BounsModeSpinAgain";
    static constexpr const char* Video_BounsModePlayAgain = "BounsModePlayAgain";
    static constexpr const char* Video_Chest = "Video_Chest";
    static constexpr const char* Video_ABTestCollect = "ABTestCollect";  // the game never asks for it
    static constexpr const char* Video_TargetModeMultiReward = "TargetModeMultiReward";
    static constexpr const char* Video_TargetModePlayAgain = "TargetModePlayAgain";
    static constexpr const char* Video_TicketReward = "TicketReward";

    // Interstitials.
    static constexpr const char* Plaque_LevelWin = "level_win";
    static constexpr const char* Plaque_LevelFail = "level_fail";
    static constexpr const char* Plaque_Exit = "exit_game";

    static constexpr const char* Splash = "splash";  // the channel shows it by itself
    static constexpr const char* Banner = "banner";
    static constexpr const char* Yuansheng = "yuans";  // the native ad
};
