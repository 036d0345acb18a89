#pragma once
// The race director. So far: the race's settings by race number (bots, track length, obstacles, boosters) and
// whether the race gets a new layout.

#include "flow/singleton_mb.h"
#include "flow/track_peers.h"

class RaceManager : public SingletonMB<RaceManager>, public TrackRaceDirector {
public:
    int m_RaceNum = 0;                  // the current race, from 0
    bool m_GenerateNewScene = false;    // the race number differs from the last generated one
    bool m_OverwriteHardness = false;   // designer-set: replace the table's length and bot count by these two
    float m_SceneLengthOverwrite = 2000.0f;
    int m_BotsAmountOverwrite = 20;

    float SceneLength = 0.0f;  // target track length, world units
    int BotsAmount = 0;
    bool ObstaclesEnabled = false;
    bool BoostersEnabled = false;

    // Reads the race number of the saved race record.
    void GetRaceSettings();
    // The race's settings from its race number and mode.
    void CalculateRaceHardness();

    int CurrentRaceNum() const override { return m_RaceNum; }
    float TargetSceneLength() const override { return SceneLength; }
    bool AreBoostersEnabled() const override { return BoostersEnabled; }
    bool GeneratesNewScene() const override { return m_GenerateNewScene; }

private:
    PeerRef<TrackCoordinator> m_GameManager;
};
