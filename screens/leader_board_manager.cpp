/*
 * Signs the player in to the platform game service when the component starts and forwards scores
 * to it. Both answers arrive through callbacks that only write to the log, so a failure reaches no
 * caller.
 */
#include "screens/leader_board_manager.h"

#include "engine/core/log.h"
#include "engine/platform/services.h"

void LeaderBoardManager::Start() {
    engine::Services::Game().Authenticate([](bool success) {
        engine::Log::Info(success ? "Authenticated, checking achievements" : "Failed to authenticate leaderboard");
    });
}

void LeaderBoardManager::ReportScore(int score, const std::string& leaderboardId) {
    engine::Log::Info("Reporting score " + std::to_string(score) + " on leaderboard " + leaderboardId);
    engine::Services::Game().ReportScore(leaderboardId, score, ReportScoreCompleted);
}

void LeaderBoardManager::ReportScoreCompleted(bool success) {
    engine::Log::Info(success ? "Reported score successfully" : "Failed to report score");
}
