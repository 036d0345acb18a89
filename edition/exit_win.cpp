/*
 * Watches for the back key every frame and turns an accepted press into a way out of the game. The
 * channel is asked first; without exit support there, OpenPanel stops time and onClickNo later
 * undoes each of its steps.
 */
#include "edition/exit_win.h"

#include "edition/ad_names.h"
#include "edition/my_ad.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/platform/services.h"
#include "engine/time/time.h"

void ExitWin::Start() {
    if (panel) panel->SetActive(false);
    // The handlers capture a Ref and test it, so a click that comes after this component is gone
    // does nothing.
    const engine::Ref<ExitWin> self(this);
    if (btnYes) btnYes->onClick.Add([self] {
        if (self) self->onClickYes();
    });
    if (btnNo) btnNo->onClick.Add([self] {
        if (self) self->onClickNo();
    });
    engine::Services::Channel().SetKeyEnable();
}

void ExitWin::Update() {
    delayTimeForBackKey += engine::Time::deltaTime();
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) OnBackKey();
}

void ExitWin::onClickYes() { engine::Services::Channel().ApplicationExit(); }

void ExitWin::onClickNo() {
    MyAD::ClosePlaque(AdNames::Plaque_Exit);
    if (panel) panel->SetActive(false);
    engine::Time::SetTimeScale(m_TimeScaleBeforePanel);
}

void ExitWin::OnBackKey() {
    if (delayTimeForBackKey < DELAY_FOR_BACK_KEY) {
        engine::Log::Info("频繁的按返回键");
        return;
    }
    engine::Log::Info("按返回键 - 退出游戏");
    // With time stopped the counter stays at 0, so a second press cannot reach OpenPanel and
    // overwrite the saved time scale with 0.
    delayTimeForBackKey = 0.0f;
    if (engine::Services::Channel().IsSupportExit()) {
        engine::Log::Info("按返回键 - 平台退出");
        engine::Services::Channel().OpenExitGame();
        return;
    }
    engine::Log::Info("按返回键 - UI退出");
    OpenPanel();
}

void ExitWin::OpenPanel() {
    if (panel) panel->SetActive(true);
    // Read before the scale is set to 0, or onClickNo would give back a stopped game.
    m_TimeScaleBeforePanel = engine::Time::timeScale();
    engine::Time::SetTimeScale(0.0f);
    MyAD::OpenPlaque(AdNames::Plaque_Exit);
}
