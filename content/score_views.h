#pragma once
// The race's heads-up display, the toast layer and the race-won view. Names the tests find:
//   "GameView" with "PlayerPosFirst", "PlayerPosAll", "PlayerSlider", "LeaderSlider", "KillCounter",
//   "HeartsRow"; "NotificationView", whose toasts are "Toast" (a coin icon and a label) and end with their
//   animation's "Hide" event after kToastSeconds;
//   "SuccessView" with "LeaderBoardDock" (kLeaderboardRows rows "Row0".. in place order), "CoinsCounter",
//   "CollectButtons" holding "CollectBtn" and "CollectAndRVBtn", "RestartButton", "CoinBurst", "KeyRow",
//   "MoreGames" and "EnvironmentUnlockedPopup"; "TargetSuccessView" with a banner per mode ("target_mode",
//   "endless_mode", "bowling_mode") and the lines "scoreLine", "coinsLine" and "totalLine".

#include "engine/core/object.h"

namespace content {

inline constexpr int kLeaderboardRows = 10;
inline constexpr float kToastSeconds = 1.5f;

void BuildGameView(engine::Object& canvas);
void BuildNotificationView(engine::Object& canvas);
void BuildSuccessView(engine::Object& canvas);
void BuildTargetSuccessView(engine::Object& canvas);

}  // namespace content
