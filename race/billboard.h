#pragma once
// Keeps its object turned the way the main camera looks, upright in the camera's frame, so a flat label or disc
// always shows its face. It looks for the camera every frame until it finds one, then keeps it.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

class Billboard : public engine::Component {
public:
    engine::Ref<engine::Object> mainCameraTransform;
    bool hasCamera = false;

protected:
    void Update() override;

private:
    void FaceCamera(const engine::Transform& cameraTransform);
};
