#pragma once
// What the score keeper reads of the game coordinator, which lives above the screens. The coordinator implements
// it; while none is loaded the bonus modes are off and the game runs its only variant, 0.

class ScoreCoordinator {
public:
    virtual ~ScoreCoordinator() = default;
    virtual bool IsBonusModeEnabled() const = 0;
    // The A/B variant of the game; the kill combo runs only in variant 5.
    virtual int CurrentGameABMode() const = 0;
};
