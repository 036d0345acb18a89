#include "flow/tube_scene_controller.h"

#include <cmath>

#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "flow/color_manager.h"
#include "flow/scene_manager.h"

void TubeSceneController::Awake() { m_SceneManager = Kestrune::SceneManager::Instance(); }

Kestrune::SceneManager* TubeSceneController::sceneManager() {
    if (!m_SceneManager) m_SceneManager = Kestrune::SceneManager::Instance();
    return m_SceneManager.get();
}

void TubeSceneController::Init(bool triggerCallback) {
    if (!triggerCallback) return;
    if (Kestrune::SceneManager* track = sceneManager()) track->TubeSceneLoaded(*this);
}

void TubeSceneController::SetPosition(int index, TubeSceneController* prevTubeSceneController) {
    ApplyMaterial();
    engine::Transform& pose = transform();
    if (index == 0) {
        pose.SetPositionAndRotation(kFirstPiecePosition, engine::kIdentityRotation);
    } else if (prevTubeSceneController) {
        pose.SetPositionAndRotation(prevTubeSceneController->GetLastPointPos(), HeadingBehind(*prevTubeSceneController));
    }
    targetY = pose.position().y;
    if (splineComputer) splineComputer->Rebuild();
    // Measured where it now lies: the curve is built once per placement, and the length is the one riders cover.
    m_Length = splineComputer ? static_cast<float>(splineComputer->CalculateLength(0.0, 1.0)) : 0.0f;
}

void TubeSceneController::ApplyMaterial() {
    if (fixedMaterial || !meshRenderer) return;
    Kestrune::SceneManager* track = sceneManager();
    const bool normal = !track || track->CurrentGameMode() == GameMode::Normal;
    meshRenderer->SetSharedMaterial(normal ? ColorManager::TubeMaterial : ColorManager::SpaceTubeMaterial);
}

// The piece takes over the heading of the previous end and drops its pitch and roll. Keeping only the y and w
// parts of the end rotation gives that heading once normalised; an end that points straight up or down, or is
// turned upside down, leaves almost nothing of them, and then the previous piece's own heading is used.
engine::Quaternion TubeSceneController::HeadingBehind(const TubeSceneController& previous) const {
    const engine::Quaternion end = previous.GetLastPointRotation();
    const float size = std::sqrt(end.y * end.y + end.w * end.w);
    if (size > 1e-4f) return engine::Quaternion(end.w / size, 0.0f, end.y / size, 0.0f);
    engine::Vector3 forward = previous.transform().forward();
    forward.y = 0.0f;
    return engine::LookRotation(forward);
}

engine::Vector3 TubeSceneController::GetLastPointPos() const {
    if (!splineComputer) return transform().position();
    if (IsForward()) return splineComputer->GetPointPosition(splineComputer->pointCount() - 1);
    if (useConnector && connectorTransform) return connectorTransform->transform().position();
    return splineComputer->GetPointPosition(0);
}

engine::Vector3 TubeSceneController::GetFirstPointPos() const {
    if (!splineComputer) return transform().position();
    return splineComputer->GetPointPosition(IsForward() ? 0 : splineComputer->pointCount() - 1);
}

engine::Quaternion TubeSceneController::GetLastPointRotation() const {
    if (!splineComputer) return transform().rotation();
    if (IsForward()) return splineComputer->Evaluate(1.0).rotation;
    return splineComputer->Evaluate(0.0).rotation * engine::AngleAxis(180.0f, engine::Vectors::up);
}

void TubeSceneController::PushDown(float distance) {
    targetY = transform().position().y;
    transform().Translate(engine::Vectors::down * distance, engine::Space::Self);
    if (splineComputer) splineComputer->SetEnabled(false);
    ResumeHook(engine::kUpdateHook);
}

bool TubeSceneController::IsStable() const { return transform().position().y == targetY; }

void TubeSceneController::CarryWhileRising(engine::Object& rider) {
    if (!IsStable()) m_Riders.emplace_back(&rider);
}

// Furniture the scene reset destroyed already is dropped here, so a piece that stays from race to race does not
// gather dead entries.
void TubeSceneController::HoldFurniture(engine::Object& furniture) {
    std::erase_if(m_Furniture, [](const engine::Ref<engine::Object>& held) { return !held; });
    m_Furniture.emplace_back(&furniture);
    CarryWhileRising(furniture);
}

void TubeSceneController::DestroyFurniture() {
    for (const engine::Ref<engine::Object>& held : m_Furniture) {
        if (held) engine::Destroy(held.get());
    }
    m_Furniture.clear();
}

// The rise moves a fixed share per rendered frame, so it takes the same number of frames at any frame rate. A
// piece at rest waits off the frame's list until it is pushed down again.
void TubeSceneController::Update() {
    const float height = transform().position().y;
    if (height == targetY) return PauseHook(engine::kUpdateHook);
    if (std::fabs(targetY - height) < kSnapDistance) {
        RiseTo(targetY);
        if (splineComputer) splineComputer->SetEnabled(true);
        m_Riders.clear();
        return;
    }
    RiseTo(engine::Mathf::Lerp(height, targetY, kRiseShare));
}

void TubeSceneController::RiseTo(float height) {
    engine::Vector3 position = transform().position();
    const float climb = height - position.y;
    position.y = height;
    transform().SetPosition(position);
    for (const engine::Ref<engine::Object>& rider : m_Riders) {
        if (rider) rider->transform().Translate(engine::Vector3(0.0f, climb, 0.0f), engine::Space::World);
    }
}
