#pragma once
// One tube piece template as data, and the builder that makes its object tree: the piece root with its spline
// and TubeSceneController, the tube body (mesh, renderer, "tube" collider), on a cut piece or a launch ramp the
// "tubeExit" trigger where racers fly off it, for a backward piece its connector, and the pendulums hanging in it.

#include <string>
#include <vector>

#include "content/tube_path.h"
#include "engine/core/object.h"
#include "engine/core/prefab.h"
#include "engine/render/material.h"
#include "flow/tube_scene_controller.h"

namespace content {

struct TubePieceShape {
    std::string name;
    TubePath path;                   // in the order racers travel it
    bool backward = false;           // racers follow the spline from its end to its start
    float openArcDegrees = 120.0f;   // left open on top; 0 closes the tube
    int index = -1;                  // position in the middle-piece list; -1 for first and finish pieces
    engine::MaterialPtr fixedMaterial;  // kept in every mode; none: the race's tube material
    TubeSceneFlags flags;
    bool launchRamp = false;         // the chain ends here, and racers fly off its lip toward the end scene
    std::vector<float> pendulumsAt;  // fractions along the spline where a pendulum swings
};

// Tube cross-section shared by every piece.
inline constexpr float kTubeRadius = 4.0f;
inline constexpr int kTubeSides = 16;

engine::Object* BuildTubePiece(const TubePieceShape& shape);
engine::Prefab TubePiecePrefab(TubePieceShape shape);

}  // namespace content
