#pragma once
// What the race simulation tells the race's score display. The score manager implements it; while none is
// loaded the reports go nowhere.

class RaceScore {
public:
    virtual ~RaceScore() = default;
    // Endless mode: the player lost one of its lives.
    virtual void LoseHeart() = 0;

    // The bonus modes' run score (the target's ring, the endless distance, the pins) and the target mode's coin
    // pickups, which are paid into the balance as they are taken.
    virtual void SetTargetModeScore(int score) = 0;
    virtual void AddTargetModeScore(int points) = 0;
    virtual void CollectTargetCoins(int amount) = 0;

    // The player's race events, the heads-up display and the race's end.
    virtual void PlayerJumped() = 0;
    virtual void PlayerLanded() = 0;
    virtual void CollectCoin() = 0;
    virtual void PlayerKilledSomeone() = 0;
    virtual void BonusAirCoins(float airSeconds) = 0;
    virtual void BonusPerfectLandCoin() = 0;
    virtual void BonusRideCoin() = 0;
    virtual void PoolCollectableHit() = 0;
    virtual void UpdatePlayerSliderPos() = 0;
    virtual void UpdateLeaderSliderPos(float leaderDistancePassed) = 0;
    virtual void UpdatePlayerPos() = 0;
    virtual void UpdateEndlessModeDistance() = 0;
    virtual void ShowDistanceSliders() = 0;
    virtual void HideDistanceSliders() = 0;
    virtual void HidePlayerPosition() = 0;
    virtual void ShowKillContainer() = 0;
    virtual void HideKillContainer() = 0;
    // The race total, fixed at the first call after the race build: what the player's ranking row shows.
    virtual int PlayerRacePositionBonusCoins() = 0;
    virtual void RaceFinished() = 0;
    // What the bots' ranking rows invent their coins from.
    virtual int KillCoin() const = 0;
    virtual int PlaceBonusCoins(int place) const = 0;
};
