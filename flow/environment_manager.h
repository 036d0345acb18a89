#pragma once

#include "engine/core/event.h"
#include "flow/base/peer_ref.h"
#include "flow/base/singleton_mb.h"
#include "flow/data_manager.h"

// The race-won view's continue, as the environment bar reaches it: the score keeper, which lives above the flow,
// implements it.
class ContinueGate {
public:
    virtual ~ContinueGate() = default;
    virtual void EnableContinueBtn() = 0;
};

// The race-won view's environment-unlocked popup, which lives above the flow: the result screen implements it.
class EnvironmentUnlockedPopupView {
public:
    virtual ~EnvironmentUnlockedPopupView() = default;
    virtual void OpenEnvironmentUnlockedPopup() = 0;
    virtual void CloseEnvironmentUnlockedPopup() = 0;
};

// The environments that dress the slide, five races each. Loading and placing their scenes comes with the
// environment work; until then every race runs on the bare slide, so the environment is ready as soon as it is
// asked for.
class EnvironmentManager : public SingletonMB<EnvironmentManager> {
public:
    int M_EnvironmentsDeltaLevels = 5;  // races per environment (designer value)
    int m_EnvAmount = 15;               // environments before the progression starts over

    // The coordinator subscribes: the race's environment is in place.
    engine::Event<void()> onEnvironmentsReady;

    // Nothing to load yet: reports ready at once.
    void InitEnvironemnt() { onEnvironmentsReady.Invoke(); }

    // The race-won view's environment bar comes with the environment work; until then the continue is usable
    // as soon as the coins are collected.
    void LevelPassed() {
        if (ContinueGate* gate = m_ContinueGate.get()) gate->EnableContinueBtn();
    }

    // The environment-unlocked popup's button: the popup closes and the continue is usable.
    void GreatBtnClicked() {
        if (EnvironmentUnlockedPopupView* popup = m_UnlockedPopup.get()) popup->CloseEnvironmentUnlockedPopup();
        if (ContinueGate* gate = m_ContinueGate.get()) gate->EnableContinueBtn();
    }

    // The environment's name and icon come with the environment work; until then the popup opens as laid out.
    void EnvironmentUnlockedPopup() {
        if (EnvironmentUnlockedPopupView* popup = m_UnlockedPopup.get()) popup->OpenEnvironmentUnlockedPopup();
    }

    // How far the won races are through the current environment, 0 once one is completed.
    float getNextEnvironmentPercentage() const {
        if (M_EnvironmentsDeltaLevels <= 0) return 0.0f;
        const int races = DataManager::GetRaceSettings().RaceNum % M_EnvironmentsDeltaLevels;
        return static_cast<float>(races) / static_cast<float>(M_EnvironmentsDeltaLevels);
    }

private:
    PeerRef<ContinueGate> m_ContinueGate;
    PeerRef<EnvironmentUnlockedPopupView> m_UnlockedPopup;
};
