#pragma once
// The designer values of the track: the fixed layouts (tube indices by chain position; entry 0 stands for the
// first piece and is never read) and the pattern lists generated layouts draw from.

#include <vector>

namespace content {

const std::vector<int>& FirstLevelLayout();
const std::vector<int>& SecondLevelLayout();
const std::vector<int>& TargetModeLayout();
const std::vector<int>& BowlingModeLayout();
const std::vector<int>& LevelPatternCodes();
const std::vector<int>& LevelPatternCodes360();

}  // namespace content
