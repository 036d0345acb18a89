/*
 * Hands an environment root to the manager for placing and swaps the global fog for the scene's
 * own. Start saves the four fog values before writing over them, and OnDestroy writes them back.
 */
#include "flow/environment_controller.h"

#include "engine/core/object.h"
#include "engine/render/render_settings.h"
#include "flow/environment_manager.h"
#include "flow/tube_scene_controller.h"

void EnvironmentController::SetPos(const TubeSceneController& piece) {
    const engine::Transform& pose = piece.transform();
    SetPos(pose.position(), pose.rotation());
}

void EnvironmentController::SetPos(engine::Vector3 position, engine::Quaternion rotation) {
    transform().SetPositionAndRotation(position, rotation);
}

void EnvironmentController::Start() {
    // Comes before the fog check, so a root without fog of its own is still reported.
    if (EnvironmentManager* manager = EnvironmentManager::Instance()) manager->EnvironmentLoaded(*this);
    if (!useFogRuntime) return;
    engine::RenderSettings& settings = engine::RenderSettings::current();
    prevFogEnabled = settings.fog;
    prevFogColor = settings.fogColor;
    prevFogStart = settings.fogStartDistance;
    prevFogEnd = settings.fogEndDistance;
    settings.fog = fogEnabled;
    settings.fogColor = fogColor;
    settings.fogStartDistance = fogStart;
    settings.fogEndDistance = fogEnd;
    m_FogApplied = true;
}

void EnvironmentController::OnDestroy() {
    // Without this, a root that never applied fog would overwrite the current fog with the
    // defaults in its prev fields.
    if (!m_FogApplied) return;
    engine::RenderSettings& settings = engine::RenderSettings::current();
    settings.fog = prevFogEnabled;
    settings.fogColor = prevFogColor;
    settings.fogStartDistance = prevFogStart;
    settings.fogEndDistance = prevFogEnd;
}
