// The glider, opened in flight. Its input: the finger's offset steers the open glider and vertical drags set its pitch, which decides how
// fast it sinks.

#include "engine/math/mathf.h"
#include "race/char_controller.h"
#include "race/char_rigid_controller.h"
#include "race/char_visual_controller.h"
#include "race/glider_controller.h"

// Opening switches the body to glider physics and, where they exist, starts the glider and the
// racer's pose. From then on steering only stores the finger's offset on the rigid controller.
// Pitch changes go through one helper that limits the angle and sets the fall gravity from it.
void CharController::OpenGlider() {
    Show(CollectGliderEffects, false);
    Show(CollectGliderEffects, true);
    isGliderOpened = true;
    charRigidController->GliderPhysics();
    if (gliderController) gliderController->OpenGlider(true);
    if (charVisualController) charVisualController->CharacterAnimationGlider();
}

void CharController::ControlCharacterGlider(engine::Vector2 deltaFromStart) {
    charRigidController->doGlider = true;
    charRigidController->doGliderOffset = deltaFromStart;
}

void CharController::RotateGlider(float xRot) {
    engine::Transform& body = charRigidContainer->transform();
    const engine::Vector3 angles = body.eulerAngles();
    body.SetRotation(engine::Euler(GliderPitch(xRot), angles.y, angles.z));
}

void CharController::RotateGliderTargetMode(float xRot, engine::Vector2 deltaFromStart) {
    // The returned pitch is dropped: here a drag changes only the sinking, and the body is not
    // turned.
    GliderPitch(xRot);
    charRigidController->doGliderOffset = deltaFromStart;
}

float CharController::GliderPitch(float xRot) {
    float pitch = charRigidContainer->transform().eulerAngles().x + xRot;
    // Angles past a half turn count as negative: 350 becomes -10 and clamps to 0 instead of
    // passing for a steep dive.
    if (pitch > 180.0f) pitch -= 360.0f;
    const float clamped = engine::Mathf::Clamp(pitch, 0.0f, m_MaxGliderRotation);
    // At either limit the gravity set last stays in force.
    if (clamped > 0.0f && clamped < m_MaxGliderRotation) {
        charRigidController->ChangeGlideControlGravity(clamped / m_MaxGliderRotation * m_MaxGliderFallSpeed);
    }
    return clamped;
}
