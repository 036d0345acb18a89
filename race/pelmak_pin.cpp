/*
 * Registers the pin at start, then checks its tilt each frame and reports its fall once, with
 * haptic, score and PinDown. Separately, the first character contact can bring in the pin camera.
 * Each path has its own flag, so neither waits for the other.
 */
#include "race/pelmak_pin.h"

#include "engine/core/find.h"
#include "engine/core/object.h"
#include "engine/math/random.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "flow/base/tags.h"

namespace {

constexpr const char* kPinCamName = "PinCam";

}  // namespace

void PelmakPin::Start() {
    m_GameManager.RegisterPin();
    _rigidBody = GetComponent<engine::Rigidbody>();
    if (!DoEndCam) return;
    if (engine::Object* pinCam = engine::FindObject(kPinCamName)) _pinCam = pinCam->GetComponent<engine::Camera>();
}

// The push is per rendered frame, as the designers tuned it.
void PelmakPin::Update() {
    if (engine::Rigidbody* body = _rigidBody.get()) body->AddForce({0.0f, -DownPinForce, 0.0f});
    if (_hasScored) return;
    // The dot product is the cosine of the tilt: 1 upright, 0 lying flat.
    if (glm::dot(transform().up(), engine::Vector3(0.0f, 1.0f, 0.0f)) >= kFallenUpDot) return;
    m_GameManager.PlayHaptic(engine::HapticKind::HeavyImpact);
    if (RaceScore* score = m_ScoreManager.get()) score->AddTargetModeScore(kKnockDownScore);
    // Never cleared here, so a pin set upright again cannot score twice.
    _hasScored = true;
    m_GameManager.PinDown();
}

// A pin without the pin camera in its scene keeps the race camera.
void PelmakPin::OnCollisionEnter(const engine::Collision& collision) {
    if (!DoEndCam || _haveCollided || collision.object().tag() != Tags::kCharacter) return;
    // Set even when no camera was found, so later contacts do nothing.
    _haveCollided = true;
    if (engine::Random::Value() > kContactHapticAbove) m_GameManager.PlayHaptic(engine::HapticKind::LightImpact);
    if (engine::Camera* camera = _pinCam.get()) camera->depth = kPinCamDepth;
}
