#include "content/target_glide_steering.h"

#include <algorithm>
#include <cmath>

#include "engine/core/find.h"
#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "race/char_controller.h"
#include "race/concentric_target.h"
#include "race/player_controller.h"

namespace content {

namespace {

constexpr float kPixelsPerDegree = 0.5f;      // drag per degree the heading is off
constexpr float kMostPixelsPerFrame = 6.0f;   // a finger moves no faster than this
constexpr float kPressHeight = 0.5f;          // share of the screen's height where the finger goes down

float HeadingDegrees(engine::Vector3 direction) { return glm::degrees(std::atan2(direction.x, direction.z)); }

// How far the flight's heading must turn, clockwise seen from above, to point at the target; 0 without a target.
float DegreesOffTarget() {
    const PlayerController* player = PlayerController::Instance();
    const auto* target = engine::FindObjectOfType<ConcentricTarget>();
    if (!player || !player->characterController || !target) return 0.0f;
    const engine::Transform& body = player->characterController->charRigidContainer->transform();
    const engine::Vector3 toTarget = target->transform().position() - body.position();
    const float off = HeadingDegrees(toTarget) - HeadingDegrees(body.forward());
    return std::remainder(off, 360.0f);
}

}  // namespace

void TargetGlideSteering::Steer() {
    if (!m_Down) {
        m_At = {static_cast<float>(engine::Screen::width()) / 2.0f,
                static_cast<float>(engine::Screen::height()) * kPressHeight};
        engine::Input::QueuePointerDown(m_At);
        m_Down = true;
        return;
    }
    const float step = std::clamp(DegreesOffTarget() * kPixelsPerDegree, -kMostPixelsPerFrame, kMostPixelsPerFrame);
    m_At.x = std::clamp(m_At.x + step, 0.0f, static_cast<float>(engine::Screen::width()));
    engine::Input::QueuePointerMove(m_At);
}

void TargetGlideSteering::Lift() {
    if (!m_Down) return;
    engine::Input::QueuePointerUp(m_At);
    m_Down = false;
}

}  // namespace content
