/*
 * Lets an environment scene object set the shared fog flag and the default light's visibility
 * through the light manager.
 */
#include "flow/environment_light_manager.h"

#include "engine/core/object.h"
#include "engine/render/render_settings.h"

void EnvironmentLightManager::ToggleFog(bool enabled) { engine::RenderSettings::current().fog = enabled; }

void EnvironmentLightManager::ToggleDirectionalLight(bool visible) {
    if (m_DefaultDirectionalLight) m_DefaultDirectionalLight->SetActive(visible);
}

void EnvironmentLightToggler::Awake() { m_LightManager = EnvironmentLightManager::Instance(); }

// Writes both switches whatever their value, so true turns a default back on after an earlier
// scene turned it off.
void EnvironmentLightToggler::Start() {
    if (!m_LightManager) return;
    m_LightManager->ToggleFog(m_UseDefaultFog);
    m_LightManager->ToggleDirectionalLight(m_UseDefaultDirectionalLight);
}
