/*
 * Shows, hides and rescales a score label that stands in the scene. LateUpdate finds the main
 * camera once, keeps its object and then hands its transform to DoScale each frame, which rewrites
 * the label's local scale from the distance.
 */
#include "race/target_mode_score_indicator.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/math/vector_math.h"
#include "race/camera_utils.h"

namespace Kestrune::UI::View {

std::string TargetModeScoreIndicator::Text() const {
    const engine::Text* shown = label.get();
    return shown ? shown->text() : std::string();
}

void TargetModeScoreIndicator::SetText(const std::string& text) {
    if (engine::Text* shown = label.get()) shown->SetText(text);
}

void TargetModeScoreIndicator::Show() {
    object().SetActive(true);
    SetEnabled(true);
}

void TargetModeScoreIndicator::Hide() {
    object().SetActive(false);
    SetEnabled(false);
}

void TargetModeScoreIndicator::LateUpdate() {
    // The search repeats each frame until a camera turns up; until then the label keeps the scale
    // it has.
    if (!hasCamera) {
        engine::Transform* camera = nullptr;
        if (!CameraUtils::TryGetMainCameraTransform(camera)) return;
        mainCameraTransform = &camera->object();
        hasCamera = true;
    }
    if (mainCameraTransform) DoScale(mainCameraTransform->transform());
}

// The world size is the square root of the distance on every axis: the parent's scale is divided out through
// the label's own world-to-local matrix, taken upright and at unit scale.
void TargetModeScoreIndicator::DoScale(const engine::Transform& camera) {
    engine::Transform& own = object().transform();
    const float size = std::sqrt(engine::Distance(camera.position(), own.position()));
    // Kept because the measurement below overwrites the rotation; it is put back once the scale is
    // set.
    const engine::Quaternion rotation = own.rotation();
    own.SetRotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    // Without this reset the matrix would also divide by the previous frame's scale, and the
    // result would depend on it.
    own.SetLocalScale(engine::Vector3(1.0f));
    engine::Matrix4 toLocal = own.worldToLocalMatrix();
    toLocal[3] = engine::Vector4(0.0f, 0.0f, 0.0f, 1.0f);
    // At distance 16 under an unrotated parent scaled by 2, size is 4 and the matrix halves it to
    // a local scale of 2, which is 4 again in the world.
    own.SetLocalScale(engine::Vector3(toLocal * engine::Vector4(size, size, size, 0.0f)));
    own.SetRotation(rotation);
}

}  // namespace Kestrune::UI::View
