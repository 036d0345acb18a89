#pragma once
// What the score keeper and the result screens read of the game coordinator, and ask of it; it lives above the
// screens and implements this. While none is loaded the bonus modes are off and the game runs its only variant, 0.

class ScoreCoordinator {
public:
    virtual ~ScoreCoordinator() = default;
    virtual bool IsBonusModeEnabled() const = 0;
    // The A/B variant of the game; the kill combo runs only in variant 5.
    virtual int CurrentGameABMode() const = 0;
    // The environment map opens when the menu is next built.
    virtual void ShowMapOnNextMenu() = 0;
    // The race-won view's way on: an interstitial, then the menu.
    virtual void LeaveResultScreen() = 0;
};
