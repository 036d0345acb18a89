/*
 * Moves scenery in two ways: the rotators add a turn scaled by the frame's delta, while the crown,
 * sun and textures compute an absolute value from game time, so no error builds up.
 */
#include "flow/scenery_behaviours.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/time/time.h"

void SimpleRotator::Update() {
    transform().Rotate(engine::Vectors::up, speed * engine::Time::deltaTime(), engine::Space::World);
}

void karusselController::Start() { m_Routine = StartCoroutine(Turn()); }

engine::Routine karusselController::Turn() {
    for (;;) {
        co_await engine::EndOfFrame();
        transform().Rotate(engine::Vectors::up, Speed * engine::Time::deltaTime(), engine::Space::Self);
    }
}

// The rotation is read here, before the first wait, and passed by value, so later turns of the
// carousel can't change what the loop writes back.
void karuselCapsule::Start() { StartCoroutine(Hold(transform().rotation())); }

engine::Routine karuselCapsule::Hold(engine::Quaternion rotation) {
    for (;;) {
        co_await engine::EndOfFrame();
        transform().SetRotation(rotation);
    }
}

void crownScript::LateUpdate() {
    const engine::Vector3 angles = transform().localEulerAngles();
    // Not wrapped: at 90 degrees a second, 5 seconds give 450, the same pose as 90.
    transform().SetLocalEulerAngles({angles.x, angles.y, RotSpeed * engine::Time::time()});
}

void sunrotating::LateUpdate() { transform().SetLocalEulerAngles({0.0f, 0.0f, rotSpeed * engine::Time::time()}); }

void ScrollingTexture::Start() { m_Renderer = GetComponent<engine::Renderer>(); }

void ScrollingTexture::Update() {
    if (!m_Renderer) return;
    const float scrolled = engine::Time::time() * scrollSpeed;
    // Subtracting the floor also wraps negatives upward: speed -0.5 at 0.5 seconds gives -0.25,
    // and -0.25 - (-1) = 0.75.
    m_Renderer->material()->SetMainTextureOffset({0.0f, scrolled - std::floor(scrolled)});
}

void waterAnimation::LateUpdate() {
    if (meshRenderer) meshRenderer->material()->SetMainTextureOffset({0.0f, engine::Time::time() * speed});
}

void ProjectorController::LateUpdate() { transform().SetEulerAngles(angle); }

void OceanSwapper::Start() {
    for (const auto& item : OldOceansItems) {
        if (item) item->SetActive(true);
    }
    for (const auto& item : NewOceansItems) {
        if (item) item->SetActive(false);
    }
}

void RestartButton::OnButtonClicked() { object().SetActive(false); }
