#include "flow/mid_air_collectable_controller.h"

#include "engine/core/world.h"
#include "engine/render/camera.h"

void MidAirCollectableController::Start() { StartCoroutine(FaceCameraRoutine()); }

void MidAirCollectableController::Collect(engine::Transform& racerBody) {
    if (m_Collected) return;
    m_Collected = true;
    transform().SetPositionAndRotation(racerBody.position(), racerBody.rotation());
    if (visualContainer) visualContainer->SetActive(false);
    if (CollectEffects) CollectEffects->SetActive(true);
    engine::Destroy(&object(), kRemoveDelay);
}

// After the frame's camera moves have been made, so the disc never lags a frame behind the camera.
engine::Routine MidAirCollectableController::FaceCameraRoutine() {
    while (true) {
        co_await engine::EndOfFrame();
        FaceCamera();
    }
}

void MidAirCollectableController::FaceCamera() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera || !BackgroundSun) return;
    engine::Transform& sun = BackgroundSun->transform();
    // The disc is drawn on its -Z side, so +Z points away from the camera.
    sun.SetRotation(engine::LookRotation(sun.position() - camera->transform().position()));
}
