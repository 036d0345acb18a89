/*
 * Caches the main camera once it is found, then copies its viewing direction and up vector onto
 * the object in each update.
 */
#include "race/billboard.h"

#include "race/camera_utils.h"

void Billboard::Update() {
    if (!hasCamera) {
        engine::Transform* found = nullptr;
        hasCamera = CameraUtils::TryGetMainCameraTransform(found);
        mainCameraTransform = found ? &found->object() : nullptr;
    }
    if (!hasCamera || !mainCameraTransform) return;
    FaceCamera(mainCameraTransform->transform());
}

void Billboard::FaceCamera(const engine::Transform& cameraTransform) {
    const engine::Quaternion rotation = cameraTransform.rotation();
    // Aims along the camera's forward, not at its position, so labels across the screen stay
    // parallel.
    transform().LookAt(transform().position() + rotation * engine::Vectors::forward, rotation * engine::Vectors::up);
}
