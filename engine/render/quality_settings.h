#pragma once
// Named quality levels, lowest first. Slow devices choose level 0; the renderer and the game read the level and
// react to its change.

#include <string>
#include <vector>

#include "engine/core/event.h"

namespace engine {

class QualitySettings {
public:
    static const std::vector<std::string>& names();
    // Replaces the levels; the current level is kept when it still exists, else the highest one is chosen.
    static void SetNames(std::vector<std::string> names);

    static int GetQualityLevel();
    // An index outside the levels is clamped to the nearest one.
    static void SetQualityLevel(int index);
    // The level's index by name, or -1.
    static int IndexOf(std::string_view name);

    // Raised with the new index when the level changes.
    static Event<void(int)>& levelChanged();

    // Samples a pixel of a render-texture target takes: 0 (or 1) for none; the renderer clamps it to what the
    // driver offers.
    static int antiAliasing();
    static void SetAntiAliasing(int samples);

    // Back to the default levels at the highest one, no anti-aliasing, without raising levelChanged.
    static void Reset();
};

}  // namespace engine
