#pragma once
// A game service for tests: signs in at once and keeps every reported score, answering each report at once.

#include <string>
#include <utility>
#include <vector>

#include "engine/platform/game_service.h"

namespace engine::testing {

class RecordingGameService : public GameService {
public:
    void Authenticate(std::function<void(bool success)> onDone = {}) override {
        authenticated = true;
        if (onDone) onDone(true);
    }
    bool IsAuthenticated() const override { return authenticated; }
    void ReportScore(const std::string& leaderboardId, long long score,
                     std::function<void(bool success)> onDone = {}) override {
        reported.emplace_back(leaderboardId, score);
        if (onDone) onDone(reportsSucceed);
    }
    void ShowLeaderboard(const std::string& leaderboardId) override { shown.push_back(leaderboardId); }

    bool authenticated = false;
    bool reportsSucceed = true;
    std::vector<std::pair<std::string, long long>> reported;
    std::vector<std::string> shown;
};

}  // namespace engine::testing
