/*
 * Targets 60 frames per second on waking, then enters the main menu phase and tells a listener if
 * one is set.
 */
#include "flow/fsm_manager.h"

#include "engine/time/time.h"

void FSMManager::Awake() { engine::Time::SetTargetFrameRate(60); }

void FSMManager::Start() { ChangePhase(GamePhase::MAIN_MENU); }

void FSMManager::ChangePhase(GamePhase phase) {
    m_CurrentPhase = phase;
    if (OnGamePhaseChanged) OnGamePhaseChanged(phase);
}
