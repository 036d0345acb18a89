#pragma once
// The platform's game service: the local player and the leaderboards.

#include <functional>
#include <string>

namespace engine {

class GameService {
public:
    virtual ~GameService() = default;
    // The callback learns whether the local player is signed in.
    virtual void Authenticate(std::function<void(bool success)> onDone = {}) = 0;
    virtual bool IsAuthenticated() const = 0;
    // The callback learns whether the score reached the leaderboard.
    virtual void ReportScore(const std::string& leaderboardId, long long score,
                             std::function<void(bool success)> onDone = {}) = 0;
    virtual void ShowLeaderboard(const std::string& leaderboardId) = 0;
};

}  // namespace engine
