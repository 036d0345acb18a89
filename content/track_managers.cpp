/*
 * Creates the track's four manager objects and fills two of them with designer values. The scene
 * manager receives its tube pieces, layouts, pattern lists and booster settings, and the colour
 * manager its materials; the difficulty and race managers are added with their own defaults.
 * Pieces, layouts and materials come from other content functions, so they are changed there,
 * while the boost's numbers are set here.
 */
#include "content/track_managers.h"

#include "content/booster_prefab.h"
#include "content/mid_air_collectable.h"
#include "content/track_layouts.h"
#include "content/tube_materials.h"
#include "content/tube_pieces.h"
#include "engine/core/object.h"
#include "flow/color_manager.h"
#include "flow/difficulty_manager.h"
#include "flow/scene_manager.h"
#include "race/race_manager.h"

namespace content {

namespace {

// Boosts surge in the first fifth of their time and ease off over the rest.
const engine::AnimationCurve kAccelerationCurve{{0.0f, 0.0f, 0.0f, 5.0f}, {0.2f, 1.0f, 0.0f, 0.0f},
                                                {1.0f, 0.0f, 0.0f, 0.0f}};
// These two scale the curve, which runs from 0 to 1 on both axes. Its peak key at 0.2 falls 0.2 *
// 2 = 0.4 seconds into the boost with 1 * 25 = 25 units per second, and the last key brings it
// back to zero at 2 seconds.
constexpr float kMaxAcceleration = 25.0f;     // units per second at the boost's peak
constexpr float kAccelerationDuration = 2.0f;  // seconds
constexpr engine::Vector2 kBoosterSpawnSeconds{6.0f, 12.0f};

void BuildSceneManager() {
    auto* track = engine::Object::Create("SceneManager")->AddComponent<Kestrune::SceneManager>();
    track->m_FirstTubeObject = FirstTubePiece();
    track->m_FinishTubeObject = FinishTubePiece();
    track->m_TargetTubeObject = TargetTubePiece();
    track->m_BowlingTubeObject = BowlingTubePiece();
    // The layouts below hold tube indices, up to 8, so reordering or removing middle pieces
    // changes what those layouts mean.
    track->m_TubeObjects = MiddleTubePieces();
    track->FirstLevelScene = FirstLevelLayout();
    track->SecondLevelScene = SecondLevelLayout();
    track->TargetModeScene = TargetModeLayout();
    track->BowlingModeScene = BowlingModeLayout();
    track->LevelPatterns = LevelPatternCodes();
    track->LevelPatterns360 = LevelPatternCodes360();
    track->midAirCollectable = MidAirCollectablePrefab();
    track->BoosterSpawnTimerSeconds = kBoosterSpawnSeconds;
    track->BoosterPrefab = BoosterPrefab();
    track->AccelerationCurve = kAccelerationCurve;
    track->MaxAcceleration = kMaxAcceleration;
    track->AccelerationDuration = kAccelerationDuration;
}

void BuildColorManager() {
    auto* colors = engine::Object::Create("ColorManager")->AddComponent<ColorManager>();
    // The order counts: entry 4, the last of the five, is the colour of the first two races.
    colors->TubeMaterials = TubeMaterials();
    colors->m_SpaceTubeMaterial = SpaceTubeMaterial();
}

}  // namespace

void BuildTrackManagers() {
    BuildSceneManager();
    BuildColorManager();
    engine::Object::Create("DifficultyManager")->AddComponent<DifficultyManager>();
    engine::Object::Create("RaceManager")->AddComponent<RaceManager>();
}

}  // namespace content
