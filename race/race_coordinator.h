#pragma once
// What the race simulation reads of the game coordinator's shared state. The coordinator implements it; the race
// reads it through a CoordinatorView.

#include "flow/track_peers.h"

// The mode and GameStarted (a race is running, between the start control and its end) come with the track's view.
class RaceCoordinator : public TrackCoordinator {
public:
    // Touch is processed only while this is set.
    virtual bool IsGameInitialized() const = 0;
    virtual bool IsTapticEnabled() const = 0;
    // The marketing capture build.
    virtual bool IsMarketingBuild() const = 0;
    // The player's racer dived into the finish pool, and rose back to its surface.
    virtual void enteredPool() = 0;
    virtual void exitedPool() = 0;

    // The player's race outcomes, called in the order the outcome needs.
    virtual void RaceFinished(bool isRaceFinishedWithTrigger) = 0;
    virtual void DisableTouch() = 0;
    virtual void PreGameOver() = 0;
    virtual void GameOver() = 0;
    // The heads-up display's bigger-racer multiplier.
    virtual void SizeUp(int size) = 0;
    // The bonus modes' ends, each after DisableTouch and PreGameOver.
    virtual void BowlingModeOver() = 0;
    virtual void WinEndlessMode() = 0;
    virtual void WinTargetMode() = 0;
    // A bowling pin counts itself standing before its first frame, and fallen once.
    virtual void RegisterPin() = 0;
    virtual void PinDown() = 0;
};
