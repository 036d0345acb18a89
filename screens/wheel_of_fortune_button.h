#pragma once
// The menu's wheel button: a ready look while a free spin waits, otherwise a countdown to the next one, checked
// once a second while the button is enabled.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/time/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class WheelOfFortuneButton : public engine::Component {
public:
    engine::Ref<engine::Text> timerLabel;
    engine::Ref<engine::Image> backgroundReady;
    engine::Ref<engine::Image> backgroundWaiting;

    // Shows the look for now: the countdown while the interval runs, the ready look otherwise.
    void Check();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine CheckRoutine();
    void ShowWaiting(bool waiting);

    engine::RoutineHandle m_CheckC;
};
