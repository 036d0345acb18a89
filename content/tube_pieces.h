#pragma once
// The tube piece templates of the slide: the first piece, the finish pieces of the three finishing modes and
// the middle pieces, whose position in the list is their tube index.

#include <vector>

#include "engine/core/prefab.h"

namespace content {

engine::Prefab FirstTubePiece();
engine::Prefab FinishTubePiece();
engine::Prefab TargetTubePiece();
engine::Prefab BowlingTubePiece();

// 0 and 1 curve right and left (three in a row throw racers to the outside, where the mid-air collectable
// floats); 2 to 9 are drawn at random, 6 and 7 being the booster and brake; the last three are the cut tube,
// the closed 360-degree pipe and the backward spiral the patterns lead to.
std::vector<engine::Prefab> MiddleTubePieces();

}  // namespace content
