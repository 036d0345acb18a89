#pragma once

#include <memory>
#include <vector>

#include "engine/platform/game_service.h"
#include "engine/platform/leaderboard_presenter.h"

namespace engine {

// The game service on a desktop: the local player is always signed in, the best kMaxScores scores of each
// leaderboard are kept in the preference store, and the leaderboard is a list drawn by a presenter (a log
// line when there is none).
class DesktopGameService : public GameService {
public:
    static constexpr std::size_t kMaxScores = 10;
    static constexpr const char* kKeyPrefix = "desktop:leaderboard:";

    void Authenticate(std::function<void(bool success)> onDone = {}) override;
    bool IsAuthenticated() const override { return m_Authenticated; }
    void ReportScore(const std::string& leaderboardId, long long score,
                     std::function<void(bool success)> onDone = {}) override;
    void ShowLeaderboard(const std::string& leaderboardId) override;

    // Best first.
    std::vector<long long> Scores(const std::string& leaderboardId) const;
    void UsePresenter(std::shared_ptr<LeaderboardPresenter> presenter);

private:
    bool m_Authenticated = false;
    std::shared_ptr<LeaderboardPresenter> m_Presenter;
};

}  // namespace engine
