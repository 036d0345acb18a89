#pragma once
// The race's heads-up display: countdown, race number, places, progress sliders, kill counter and combo bar,
// fever button, full-flip message, hearts row, glider timer and hints. The score keeper, the coordinator and
// the race write what it shows.

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/time/routine.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "flow/base/game_mode.h"
#include "screens/heart_container_view.h"
#include "screens/view.h"

class GameView : public View<GameView> {
public:
    engine::Ref<engine::Text> m_GameRaceNumText;
    engine::Ref<engine::Text> m_CounterText;
    engine::Ref<engine::Object> m_SizeUpContainer;
    std::vector<engine::Ref<engine::Text>> m_SizeUpTexts;
    engine::Ref<engine::Object> m_ReleaseToStopFlipping;
    engine::Ref<engine::Object> m_PlayerPosAllContainer;    // places 2 and lower
    engine::Ref<engine::Object> m_PlayerPosFirstContainer;  // first place
    std::vector<engine::Ref<engine::Text>> m_PlayerPosAll;
    engine::Ref<engine::Object> m_Countdown;
    engine::Ref<HeartContainerView> m_HeartContainerView;
    engine::Ref<engine::Text> m_KilledAmount;
    engine::Ref<engine::Animator> m_PlayerPosAnim;    // state "PlayerPos"
    engine::Ref<engine::Animator> m_KilledScoreAnim;  // state "KilledScoreAnim"; its object is the kill counter
    engine::Ref<engine::Slider> m_PlayerSlider;
    engine::Ref<engine::Slider> m_LeaderSlider;
    engine::Ref<engine::Object> m_KillComboSliderContainer;
    engine::Ref<engine::Slider> m_KillComboSlider;
    engine::Ref<engine::Object> m_FeverBtn;
    engine::Ref<engine::Object> m_PlayerTriangle;  // not leading
    engine::Ref<engine::Object> m_PlayerCrown;     // leading
    engine::Ref<engine::Object> m_FullFlipTextContainer;
    engine::Ref<engine::Object> m_FullFlipCoin;
    std::vector<engine::Ref<engine::Text>> m_FullFlipTexts;
    std::vector<engine::Ref<engine::Text>> m_BonusCoinsTexts;  // nothing writes them yet
    engine::Ref<engine::Object> m_BonusCoinsContainer;          // nothing shows it yet
    engine::Ref<engine::Object> m_DuckHitPanel;
    engine::Ref<engine::Object> m_GliderTimerContainer;
    engine::Ref<engine::Image> m_GliderTimerSlider;
    engine::Ref<engine::CanvasGroup> m_InstructionBox;  // the target mode's instructions

    // The kill counter shows in normal and bowling races.
    void Show() override;
    // In target mode the instructions show for 2 s of game time, then fade over about 1 s; elsewhere they go.
    void ShowInstr(GameMode mode);

    void ShowCountdown();
    void HideCountdown();
    // The countdown's number, or the start word once it reaches zero.
    void SetCounterText(const std::string& text);
    void SetRaceNumber(int raceNumber);
    // "BIGGER\nx2" after the first size-up: the multiplier counts the racer's start size as one.
    void SetSizeUpMultiplier(int size);
    void HideSizeUp();
    // The "release to stop flipping" hint.
    void ShowFlipHint();
    void HideFlipHint();

private:
    engine::Routine InstructionRoutine();

    engine::RoutineHandle m_InstructionC;
};
