#pragma once
// What the wheel screens ask of the game coordinator, which lives above the screens. The coordinator implements
// it; the screens find it at run time.

#include <string>

class WheelCoordinator {
public:
    virtual ~WheelCoordinator() = default;
    virtual void CloseWheelOfFortune() = 0;
    // The player's racer starts the next race with the shark boost.
    virtual void GiveSharkAtStart() = 0;
    // Leaves a result screen: an interstitial, then the menu.
    virtual void RestartContinueBtnClick() = 0;
};

// Starts a bonus mode by its newsfeed action ("playtarget", ...), ticket check included. Implemented by the
// coordinator's bonus-mode launch; a screen that finds none says so and starts nothing.
class BonusModeLauncher {
public:
    virtual ~BonusModeLauncher() = default;
    virtual void PlayGameModeWithNewsfeedAction(const std::string& action) = 0;
};
