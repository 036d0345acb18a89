#include "content/track_layouts.h"

namespace content {

// Gentle: straights and one right-hand run, a little longer than the first race needs.
const std::vector<int>& FirstLevelLayout() {
    static const std::vector<int> layout{0, 2, 0, 0, 0, 2, 3, 2, 4, 2};
    return layout;
}

// Both curving runs, so the second one places the mid-air collectable, with slack beyond the race's length.
const std::vector<int>& SecondLevelLayout() {
    static const std::vector<int> layout{0, 2, 3, 0, 0, 0, 2, 4, 5, 1, 1, 1, 2, 8, 3, 4, 2, 5, 8, 2, 3, 4, 2, 8};
    return layout;
}

// The bonus modes are short runs to their finish props; the race's length is never reached. The target mode's
// stays shorter than even the first race's, so its ramp, and the target where its flight comes down, stand in one
// place whatever the race number.
const std::vector<int>& TargetModeLayout() {
    static const std::vector<int> layout{0, 2, 3, 4};
    return layout;
}

const std::vector<int>& BowlingModeLayout() {
    static const std::vector<int> layout{0, 2, 8, 3, 2, 4};
    return layout;
}

const std::vector<int>& LevelPatternCodes() {
    static const std::vector<int> codes{1, 0, 3, 2, 0, 4, 5, 0, 2, 3, 1, 4};
    return codes;
}

// Endless runs lean on the 360-degree pipe (code 3).
const std::vector<int>& LevelPatternCodes360() {
    static const std::vector<int> codes{3, 0, 3, 1, 3, 2, 3, 5};
    return codes;
}

}  // namespace content
