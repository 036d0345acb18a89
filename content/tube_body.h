#pragma once
// The solid side of a tube piece: the swept mesh racers see and slide on, tagged "tube" on the tube layer, and
// for a cut piece or a launch ramp the "tubeExit" trigger at its far end.

#include "content/tube_piece.h"
#include "engine/core/object.h"
#include "flow/tube_scene_controller.h"

namespace content {

void AddTubeBody(engine::Object& piece, TubeSceneController& tube, const TubePieceShape& shape);

}  // namespace content
