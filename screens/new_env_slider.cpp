/*
 * Both setters run the percentage through SteppedFill with the designer's stops; without a fill
 * image they do nothing.
 */
#include "screens/new_env_slider.h"

#include "engine/ui/ui_tweens.h"
#include "screens/stepped_fill.h"

void NewEnvSlider::SetFilling(float percent) {
    if (m_Filling) m_Filling->SetFillAmount(SteppedFill(percent, m_Steps));
}

void NewEnvSlider::SetFillingAnimated(float percent, float duration) {
    if (m_Filling) engine::DOFillAmount(*m_Filling, SteppedFill(percent, m_Steps), duration);
}
