#pragma once
// How the desktop game service's leaderboard overlay looks: a list of the best scores, closed by the player.

#include <string>
#include <vector>

namespace engine {

class LeaderboardPresenter {
public:
    virtual ~LeaderboardPresenter() = default;
    // Best first.
    virtual void ShowList(const std::string& leaderboardId, const std::vector<long long>& scores) = 0;
};

}  // namespace engine
