#pragma once

#include <functional>

#include "flow/base/game_phase.h"
#include "flow/base/singleton_mb.h"

// Holds the game phase; the views are shown and hidden by direct calls, so nobody waits for a change.
class FSMManager : public SingletonMB<FSMManager> {
public:
    GamePhase CurrentPhase() const { return m_CurrentPhase; }
    void ChangePhase(GamePhase phase);

    std::function<void(GamePhase)> OnGamePhaseChanged;

protected:
    void Awake() override;
    void Start() override;

private:
    GamePhase m_CurrentPhase = GamePhase::MAIN_MENU;
};
