/*
 * Both lookups ask the engine for the current main camera on each call and keep nothing, so a
 * changed camera is picked up next time.
 */
#include "race/camera_utils.h"

#include "engine/core/object.h"
#include "engine/render/camera.h"

bool CameraUtils::TryGetMainCameraTransform(engine::Transform*& mainCameraTransform) {
    engine::Camera* camera = nullptr;
    const bool found = TryGetMainCamera(camera);
    mainCameraTransform = found ? &camera->transform() : nullptr;
    return found;
}

bool CameraUtils::TryGetMainCamera(engine::Camera*& mainCamera) {
    mainCamera = engine::Camera::main();
    return mainCamera != nullptr;
}
