/*
 * Drives one map node's images and button from values the caller passes in, skipping parts that
 * are not assigned. SetAvailable resets the node: it hides the fading trail, drops the click
 * action and disables the button, so SetAnimatedTrail and SetClickAction have to be called after
 * it.
 */
#include "screens/level_map_element.h"

#include <algorithm>

#include "engine/core/object.h"
#include "screens/stepped_fill.h"

void LevelMapElement::Awake() {
    if (m_ClickButton) m_ClickButton->onClick.Add([this] { OnEnvClicked(); });
}

void LevelMapElement::SetEnv(const EnvironmentSettings* settings) {
    if (!m_Picture) return;
    m_Picture->SetSprite(settings && settings->NewEnvironmentIcon ? settings->NewEnvironmentIcon : m_DefaultImage);
}

void LevelMapElement::SetAvailable(bool available, float accomplishPercent) {
    if (m_Clouds) m_Clouds->SetActive(!available);
    if (m_Trail) m_Trail->SetFillAmount(SteppedFill(accomplishPercent, m_trailSteps));
    if (m_FadingTrail) m_FadingTrail->object().SetActive(false);
    if (m_TrailParent) m_TrailParent->SetActive(true);
    m_onClickAction = nullptr;
    if (m_ClickButton) m_ClickButton->SetInteractable(false);
}

void LevelMapElement::SetAnimatedTrail(float accomplishPercent) {
    // With no steps, size() - 1 below would wrap round to a huge index.
    if (!m_FadingTrail || m_trailSteps.empty()) return;
    // With four steps, a current index of 1 picks step 2, while the last index, 3, stays at 3
    // instead of running past the end.
    const std::size_t next =
        std::min(m_trailSteps.size() - 1, SteppedIndex(accomplishPercent, m_trailSteps.size()) + 1);
    m_FadingTrail->SetFillAmount(m_trailSteps[next]);
    m_FadingTrail->object().SetActive(true);
}

void LevelMapElement::SetClickAction(std::function<void()> callback) {
    m_onClickAction = std::move(callback);
    if (m_ClickButton) m_ClickButton->SetInteractable(true);
}

void LevelMapElement::DisableTrail() {
    if (m_TrailParent) m_TrailParent->SetActive(false);
}

void LevelMapElement::OnEnvClicked() {
    if (m_onClickAction) m_onClickAction();
}
