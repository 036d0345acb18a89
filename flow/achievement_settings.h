/*
 * Plain record of a player's running totals, with a visitor hook that pairs each field with its
 * name.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

struct AchievementSettings {
    int totalJumps = 0;
    int totalKills = 0;
    int totalFinishFirst = 0;
    int totalRevives = 0;
    int totalGames = 0;
    int totalConsecutive = 0;
    std::optional<std::string> lastPlayTime;  // date-time text; none and "" mean never played
    std::optional<std::vector<int>> watchedRewardedVideos;

    // Fields are passed by reference, so one visitor can read them and another fill them in; a new
    // field is skipped until listed here.
    template <typename Visitor>
    void VisitFields(Visitor&& v) {
        v("totalJumps", totalJumps);
        v("totalKills", totalKills);
        v("totalFinishFirst", totalFinishFirst);
        v("totalRevives", totalRevives);
        v("totalGames", totalGames);
        v("totalConsecutive", totalConsecutive);
        v("lastPlayTime", lastPlayTime);
        v("watchedRewardedVideos", watchedRewardedVideos);
    }
};
