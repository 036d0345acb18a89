#pragma once
// Reports scores to the platform game service's leaderboards; the local player signs in when the game scene
// starts.

#include <string>

#include "flow/base/singleton_mb.h"

class LeaderBoardManager : public SingletonMB<LeaderBoardManager> {
public:
    static constexpr const char* kBestScoreLeaderboard = "vuzodadavuvezurured";

    // The service's answer is only logged.
    void ReportScore(int score, const std::string& leaderboardId);

protected:
    void Start() override;

private:
    // Every report's answer.
    static void ReportScoreCompleted(bool success);
};
