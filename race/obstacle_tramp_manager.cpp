#include "race/obstacle_tramp_manager.h"

#include "engine/core/assert.h"
#include "engine/core/object.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "flow/difficulty_manager.h"
#include "race/obstacle_controller.h"
#include "race/tube_snap.h"

namespace {

// Every drawn part, the hidden debris included, so a broken obstacle stays grey too.
void Paint(engine::Object& object, engine::Color color) {
    for (engine::MeshRenderer* renderer : object.GetComponentsInChildren<engine::MeshRenderer>(true)) {
        renderer->material()->SetColor(color);
    }
}

void SetLocalRoll(engine::Transform& transform, float roll) {
    const engine::Vector3 angles = transform.localEulerAngles();
    transform.SetLocalEulerAngles({angles.x, angles.y, roll});
}

}  // namespace

// Every step moves on by at least half the minimum spacing, so the scatter reaches the end of the chain.
void ObstacleTrampManager::SpawnObstaclesAndTramps(int raceNum, float startingPosition) {
    if (const DifficultyManager* difficulty = DifficultyManager::Instance()) {
        ObstaclesDeltaDistance =
            difficulty->GetObstacleSpacing(raceNum, ObstaclesDeltaDistance.x, ObstaclesDeltaDistance.y);
    }
    KESTRUNE_ASSERT(ObstaclesDeltaDistance.x > 0.0f, "obstacle spacing must be above 0");
    if (!(ObstaclesDeltaDistance.x > 0.0f)) return;
    currentPos = startingPosition;
    if (!SetFollowOffset(currentPos)) return;
    // The pieces were put in place (or pushed down to rise) this frame: the snap must find them there.
    engine::Physics::SyncTransforms();
    do {
        currentPos += PlaceAtProbe();
    } while (SetFollowOffset(currentPos));
}

float ObstacleTrampManager::PlaceAtProbe() {
    const TubeSceneController* piece = probe.tubeSceneController.get();
    if (!piece || !piece->ObstaclesAvailable || probe.localPercent <= kFreeStartShare) {
        return ObstaclesDeltaDistance.x * 0.5f;
    }
    if (const engine::Prefab* chosen = DrawTemplate()) {
        if (engine::Object* obstacle = engine::Instantiate(*chosen)) StandOnTrack(*obstacle);
    }
    return engine::Random::Range(ObstaclesDeltaDistance.x, ObstaclesDeltaDistance.y);
}

// The lane and element draws are made whether or not the jetstream draw replaces them.
const engine::Prefab* ObstacleTrampManager::DrawTemplate() {
    const std::vector<engine::Prefab>* lanes[] = {&LeftObstacles, &CenterObstacles, &RightObstacles};
    const std::vector<engine::Prefab>& lane = *lanes[engine::Random::Range(0, 3)];
    const engine::Prefab* chosen = nullptr;
    if (!lane.empty()) chosen = &lane[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(lane.size())))];
    if (engine::Random::Range(0, kJetstreamDraws) < kJetstreamChances) chosen = JetstreamGO ? &JetstreamGO : nullptr;
    return chosen;
}

void ObstacleTrampManager::StandOnTrack(engine::Object& obstacle) {
    engine::Transform& transform = obstacle.transform();
    transform.SetPositionAndRotation(probe.position(), probe.rotation());
    if (const auto* controller = obstacle.GetComponent<ObstacleController>()) {
        SetLocalRoll(transform, engine::Random::Range(controller->minMaxAngle.x, controller->minMaxAngle.y));
    }
    if (m_GameManager.CurrentGameMode() == GameMode::Endless) Paint(obstacle, kEndlessColor);
    if (!RaycastObstaclePosition(obstacle)) transform.Translate(engine::Vectors::down * kUnsnappedDrop);
    // An endless piece may still be rising into place; its furniture rises with it and leaves with it.
    if (TubeSceneController* piece = probe.tubeSceneController.get()) piece->HoldFurniture(obstacle);
}

bool ObstacleTrampManager::RaycastObstaclePosition(engine::Object& ObstacleGO) {
    engine::Transform& transform = ObstacleGO.transform();
    if (!RaycastTubeBelow(transform, layerMask, hit)) return false;
    transform.SetPosition(hit.point);
    SetLocalRoll(transform, transform.localEulerAngles().z + SlopeRoll(hit.normal, transform.up(), transform.right()));
    return true;
}
