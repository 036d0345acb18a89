#pragma once
// The game's physics layers and which of them meet, in one place: every builder of a part on one of these layers
// sets the whole matrix for the world it builds in, so no rule depends on which part a world happened to build
// first, and no two kinds of part can share a number unseen.

#include "flow/tube_scene_controller.h"

namespace content {

inline constexpr int kTubeLayer = TubeSceneController::kTubeLayer;  // the tube pieces' meshes
inline constexpr int kCharacterLayer = 9;                           // racer bodies; the tube rays never see it
inline constexpr int kSensorLayer = 10;         // a bot's local sensors: racers, obstacles and water jets
inline constexpr int kFlightProbeLayer = 11;    // the flight probes: tubes only
inline constexpr int kFrontalSensorLayer = 12;  // a bot's frontal sensors: obstacles and water jets only
inline constexpr int kFurnitureLayer = 13;      // the slide's furniture: racers and sensors, never tubes or itself

// The matrix above, for the current world.
void UseCollisionLayers();

}  // namespace content
