#pragma once
// Finding the scene's main camera for whatever turns towards it or measures its distance to it.

#include "engine/core/transform.h"

namespace engine {
class Camera;
}

class CameraUtils {
public:
    CameraUtils() = delete;

    // The node of the main camera, or null and false when there is none. The pointer is for the call at hand.
    static bool TryGetMainCameraTransform(engine::Transform*& mainCameraTransform);
    static bool TryGetMainCamera(engine::Camera*& mainCamera);
};
