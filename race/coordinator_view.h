#pragma once
// How the race simulation reads the game coordinator: while none is loaded it reads a normal race that has not
// started, touch not initialised, haptics on and no marketing build.

#include "engine/platform/services.h"
#include "flow/base/game_mode.h"
#include "flow/base/peer_ref.h"
#include "race/race_coordinator.h"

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
    bool IsMarketingBuild() {
        const RaceCoordinator* coordinator = m_Coordinator.get();
        return coordinator && coordinator->IsMarketingBuild();
    }
    void EnteredPool() {
        if (RaceCoordinator* coordinator = m_Coordinator.get()) coordinator->enteredPool();
    }
    void ExitedPool() {
        if (RaceCoordinator* coordinator = m_Coordinator.get()) coordinator->exitedPool();
    }
    void RaceFinished(bool isRaceFinishedWithTrigger) {
        if (RaceCoordinator* coordinator = m_Coordinator.get()) coordinator->RaceFinished(isRaceFinishedWithTrigger);
    }
    // Touch off, the completed share stored and the race stopped, then the knock-out's view.
    void KnockOut() {
        StopRace();
        GameOver();
    }
    // The first two steps of a knock-out, for an outcome that stops the racer before the last.
    void StopRace() {
        RaceCoordinator* coordinator = m_Coordinator.get();
        if (!coordinator) return;
        coordinator->DisableTouch();
        coordinator->PreGameOver();
    }
    void GameOver() {
        if (RaceCoordinator* coordinator = m_Coordinator.get()) coordinator->GameOver();
    }
    void SizeUp(int size) {
        if (RaceCoordinator* coordinator = m_Coordinator.get()) coordinator->SizeUp(size);
    }
    void BowlingModeOver() {
        if (RaceCoordinator* coordinator = m_Coordinator.get()) coordinator->BowlingModeOver();
    }
    void WinEndlessMode() {
        if (RaceCoordinator* coordinator = m_Coordinator.get()) coordinator->WinEndlessMode();
    }
    void WinTargetMode() {
        if (RaceCoordinator* coordinator = m_Coordinator.get()) coordinator->WinTargetMode();
    }
    void RegisterPin() {
        if (RaceCoordinator* coordinator = m_Coordinator.get()) coordinator->RegisterPin();
    }
    void PinDown() {
        if (RaceCoordinator* coordinator = m_Coordinator.get()) coordinator->PinDown();
    }
    // Haptics play only while the player has them on.
    void PlayHaptic(engine::HapticKind kind) {
        if (IsTapticEnabled()) engine::Services::Haptics().Play(kind);
    }

private:
    PeerRef<RaceCoordinator> m_Coordinator;
};
