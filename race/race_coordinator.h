#pragma once
// What the race simulation reads of the game coordinator's shared state. The coordinator implements it; while
// none is loaded the race reads a normal race that has not started, touch not initialised and haptics on.

#include "engine/platform/services.h"
#include "flow/base/game_mode.h"
#include "flow/track_peers.h"

// The mode and GameStarted (a race is running, between the start control and its end) come with the track's view.
class RaceCoordinator : public TrackCoordinator {
public:
    // Touch is processed only while this is set.
    virtual bool IsGameInitialized() const = 0;
    virtual bool IsTapticEnabled() const = 0;
    // The player's racer dived into the finish pool, and rose back to its surface.
    virtual void enteredPool() = 0;
    virtual void exitedPool() = 0;
};

// The loaded coordinator, found when first asked, read with the defaults above while there is none.
class CoordinatorView {
public:
    GameMode CurrentGameMode() {
        const RaceCoordinator* coordinator = m_Coordinator.get();
        return coordinator ? coordinator->CurrentGameMode() : GameMode::Normal;
    }
    bool IsGameStarted() {
        const RaceCoordinator* coordinator = m_Coordinator.get();
        return coordinator && coordinator->IsGameStarted();
    }
    bool IsGameInitialized() {
        const RaceCoordinator* coordinator = m_Coordinator.get();
        return coordinator && coordinator->IsGameInitialized();
    }
    bool IsTapticEnabled() {
        const RaceCoordinator* coordinator = m_Coordinator.get();
        return !coordinator || coordinator->IsTapticEnabled();
    }
    void EnteredPool() {
        if (RaceCoordinator* coordinator = m_Coordinator.get()) coordinator->enteredPool();
    }
    void ExitedPool() {
        if (RaceCoordinator* coordinator = m_Coordinator.get()) coordinator->exitedPool();
    }
    // Haptics play only while the player has them on.
    void PlayHaptic(engine::HapticKind kind) {
        if (IsTapticEnabled()) engine::Services::Haptics().Play(kind);
    }

private:
    PeerRef<RaceCoordinator> m_Coordinator;
};
