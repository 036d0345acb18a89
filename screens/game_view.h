#pragma once
// The race's heads-up display: the countdown, the race number, the size-up message and the flip hint.

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "flow/base/game_mode.h"
#include "screens/view.h"

class GameView : public View<GameView> {
public:
    engine::Ref<engine::Text> m_CounterText;
    engine::Ref<engine::Object> m_Countdown;
    engine::Ref<engine::Text> m_GameRaceNumText;
    engine::Ref<engine::Object> m_SizeUpContainer;
    std::vector<engine::Ref<engine::Text>> m_SizeUpTexts;
    engine::Ref<engine::Object> m_ReleaseToStopFlipping;
    engine::Ref<engine::CanvasGroup> m_InstructionBox;  // the target mode's instructions

    // The instructions show in target mode only; their animation comes with the heads-up display's own work.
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
};
