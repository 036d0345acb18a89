/*
 * Lets a test run pickups and bonus scores through the RaceScore interface and read the totals
 * from public fields afterwards. Nothing resets the totals, so they run for the life of the
 * component.
 */
#pragma once
// A race score display that keeps only the pickups and bonus scores the race reports; every other report goes nowhere.

#include "engine/core/component.h"
#include "race/race_score.h"

namespace race_test {

class RecordingScore : public engine::Component, public RaceScore {
public:
    int coins = 0;
    int poolCollectables = 0;
    int targetModeScore = 0;
    int targetCoins = 0;

    void CollectCoin() override { ++coins; }
    void PoolCollectableHit() override { ++poolCollectables; }
    // Setting replaces the total and adding builds on it: a set of 5 followed by an add of 3
    // leaves 8.
    void SetTargetModeScore(int score) override { targetModeScore = score; }
    void AddTargetModeScore(int points) override { targetModeScore += points; }
    // Adds the amount given, unlike CollectCoin, which counts one per call.
    void CollectTargetCoins(int amount) override { targetCoins += amount; }

    void LoseHeart() override {}
    void PlayerJumped() override {}
    void PlayerLanded() override {}
    void PlayerKilledSomeone() override {}
    void BonusAirCoins(float) override {}
    void BonusPerfectLandCoin() override {}
    void BonusRideCoin() override {}
    void UpdatePlayerSliderPos() override {}
    void UpdateLeaderSliderPos(float) override {}
    void UpdatePlayerPos() override {}
    void UpdateEndlessModeDistance() override {}
    void ShowDistanceSliders() override {}
    void HideDistanceSliders() override {}
    void HidePlayerPosition() override {}
    void ShowKillContainer() override {}
    void HideKillContainer() override {}
    // Zero here and in the two coin queries below means that no bonus is paid out.
    int PlayerRacePositionBonusCoins() override { return 0; }
    void RaceFinished() override {}
    int KillCoin() const override { return 0; }
    int PlaceBonusCoins(int) const override { return 0; }
};

}  // namespace race_test
