/*
 * Writes an environment's name, icon, progress and state into one map node's widgets, skipping any
 * widget that isn't set.
 */
#include "flow/environment_map_element.h"

#include "engine/core/object.h"

namespace {

void Show(const engine::Ref<engine::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

template <typename T>
void ShowComponent(const engine::Ref<T>& component, bool shown) {
    if (component) component->object().SetActive(shown);
}

}  // namespace

// Leaves the state and the slider alone; the manager sets both when it updates the map.
void EnvironmentMapElement::Init(const EnvironmentSettings& settings, const std::string& name) {
    if (m_MapName) m_MapName->SetText(name);
    if (m_MapIcon) {
        m_MapIcon->SetSprite(settings.environmentIcon);
        m_MapIcon->SetEnabled(true);
    }
}

void EnvironmentMapElement::Init() {
    if (m_MapName) m_MapName->SetText("");
    if (m_MapIcon) m_MapIcon->SetEnabled(false);
    SetMapTo(MapElementState::COMING_SOON);
}

// Sets every mark from the new state, so nothing of the previous one remains. AVAILABLE shows none
// of them, and COMING_SOON shows the inactive indicator along with the cloud and text.
void EnvironmentMapElement::SetMapTo(MapElementState state) {
    State = state;
    Show(m_Checkmark, state == MapElementState::SELECTED);
    ShowComponent(m_ActiveOutline, state == MapElementState::SELECTED);
    Show(m_InactiveIndicator, state == MapElementState::LOCKED || state == MapElementState::COMING_SOON);
    Show(m_CloudMask, state == MapElementState::COMING_SOON);
    ShowComponent(m_ComingSoonTxt, state == MapElementState::COMING_SOON);
}

void EnvironmentMapElement::Slider(float value) {
    if (m_Slider) m_Slider->SetValue(value);
}
