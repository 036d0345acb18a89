// The player's bonus-mode ends: the pins reached, the target hit and the endless run over.

#include <cmath>

#include "race/path_follower.h"
#include "race/player_controller.h"

void PlayerController::WinBowling() {
    m_GameManager.StopRace();
    CharController& racer = *characterController;
    racer.StopCharacter();
    racer.StandUp(false);
    m_GameManager.BowlingModeOver();
}

void PlayerController::WinTarget(engine::Vector3 hitPosition) {
    m_GameManager.StopRace();
    CharController& racer = *characterController;
    racer.StopCharacter();
    racer.StandUpTarget(false, hitPosition);
    m_GameManager.WinTargetMode();
}

void PlayerController::EndlessModeGameOver() {
    if (RaceScore* score = m_Score.get()) score->SetTargetModeScore(EndlessScore(characterController->pathFollower->FollowerDistancePassed));
    m_GameManager.StopRace();
    m_GameManager.WinEndlessMode();
}

// std::nearbyint rounds halves to the even neighbour in the default rounding mode, as the distance display does.
int PlayerController::EndlessScore(float distancePassed) {
    constexpr float kMetresPerUnit = 0.5f;
    constexpr int kMetresPerPoint = 4;
    return static_cast<int>(std::nearbyint(distancePassed * kMetresPerUnit)) / kMetresPerPoint;
}
