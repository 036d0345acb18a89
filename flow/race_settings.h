/*
 * Keeps race progress and the last layout in one record, whose field list lets a visitor write or
 * read it.
 */
#pragma once

#include <optional>
#include <vector>

// Progress through the races and environments, and the last generated track.
struct RaceSettings {
    int RaceNum = 0;
    int EnvironmentProgress = 0;
    int CurrentEnvironment = 0;
    int CompletedEnvironment = 0;
    int LastGeneratedRaceNum = -1;
    int LastSavedColor = -1;
    // An absent list differs from an empty one: it is saved as null, and the scene manager creates
    // an empty list when it needs one.
    std::optional<std::vector<int>> lastSavedScene = std::vector<int>{};  // tube index per chain position
    std::optional<std::vector<bool>> last10Plays = std::vector<bool>{};   // true for a won race
    // Set to 1 by an endless run; the next race on the saved layout then generates a new one and
    // resets it to 0.
    int isPrevTube360 = 0;
    bool isOldLayout = false;
    bool HasCompletedAllEnvironments = false;

    template <typename Visitor>
    void VisitFields(Visitor&& v) {
        // These names are the saved JSON members, so renaming one makes existing records fall back
        // to the default.
        v("RaceNum", RaceNum);
        v("EnvironmentProgress", EnvironmentProgress);
        v("CurrentEnvironment", CurrentEnvironment);
        v("CompletedEnvironment", CompletedEnvironment);
        v("LastGeneratedRaceNum", LastGeneratedRaceNum);
        v("LastSavedColor", LastSavedColor);
        v("lastSavedScene", lastSavedScene);
        v("last10Plays", last10Plays);
        v("isPrevTube360", isPrevTube360);
        v("isOldLayout", isOldLayout);
        v("HasCompletedAllEnvironments", HasCompletedAllEnvironments);
    }
};
