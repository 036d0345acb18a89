#pragma once
// What the race simulation tells the race's score display. The score manager implements it; while none is
// loaded the reports go nowhere.

class RaceScore {
public:
    virtual ~RaceScore() = default;
    // Endless mode: the player lost one of its lives.
    virtual void LoseHeart() = 0;
    // A racer started riding another: the ride's bonus coins.
    virtual void BonusRideCoin() = 0;
};
