#pragma once
// Holds the template of the target's ring score labels; the target places the labels itself.

#include "engine/core/component.h"
#include "engine/core/prefab.h"

namespace Kestrune::UI::View {

class TargetModeScoreIndicatorContainer : public engine::Component {
public:
    engine::Prefab indicatorPrefab;  // designer value, not read by code
};

}  // namespace Kestrune::UI::View
