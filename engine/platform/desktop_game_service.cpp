/*
 * Keeps the leaderboards as JSON arrays of integers in the preference store, one key per
 * leaderboard. ReportScore reads the list through Scores, adds the new value and writes the whole
 * list back; ShowLeaderboard reads it the same way and passes it on. Callbacks run before the
 * reporting call returns.
 */
#include "engine/platform/desktop_game_service.h"

#include <algorithm>
#include <functional>

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/platform/json_reader.h"
#include "engine/platform/preferences.h"

namespace engine {

void DesktopGameService::Authenticate(std::function<void(bool success)> onDone) {
    m_Authenticated = true;
    Log::Debug("[DesktopGameService] local player signed in");
    if (onDone) onDone(true);
}

void DesktopGameService::ReportScore(const std::string& leaderboardId, long long score,
                                     std::function<void(bool success)> onDone) {
    std::vector<long long> scores = Scores(leaderboardId);
    scores.push_back(score);
    // Sorting comes before the cut, so the lowest score is the one dropped: with 100, 90 down to
    // 10 stored, reporting 55 makes eleven entries and the 10 goes.
    std::sort(scores.begin(), scores.end(), std::greater<>());
    if (scores.size() > kMaxScores) scores.resize(kMaxScores);
    Preferences::SetString(kKeyPrefix + leaderboardId, nlohmann::json(scores).dump());
    Log::Debug("[DesktopGameService] {} reported to {}", score, leaderboardId);
    if (onDone) onDone(true);
}

void DesktopGameService::ShowLeaderboard(const std::string& leaderboardId) {
    const std::vector<long long> scores = Scores(leaderboardId);
    if (m_Presenter) {
        m_Presenter->ShowList(leaderboardId, scores);
    } else {
        Log::Info("[DesktopGameService] leaderboard {}: {}", leaderboardId, fmt::join(scores, ", "));
    }
}

// A stored list that is not a list of numbers reads as empty: the next report writes a good one.
std::vector<long long> DesktopGameService::Scores(const std::string& leaderboardId) const {
    const auto stored = ParseJson(Preferences::GetString(kKeyPrefix + leaderboardId, "[]"));
    std::vector<long long> scores;
    if (!stored || !stored->is_array()) return scores;
    for (const auto& entry : *stored) {
        // Entries are judged one by one: [50, "x", 40.5, 30] gives 50 and 30.
        if (entry.is_number_integer()) scores.push_back(entry.get<long long>());
    }
    return scores;
}

// A null presenter sends later lists to the log.
void DesktopGameService::UsePresenter(std::shared_ptr<LeaderboardPresenter> presenter) {
    m_Presenter = std::move(presenter);
}

}  // namespace engine
