#pragma once
// The low-poly props of the environments, built from primitives whose meshes every environment shares.

#include <random>

#include "engine/core/object.h"
#include "engine/math/color.h"

namespace content {

enum class PropKind { Palms, Jungle, Rocks, Pines, City, Cacti, Lava, Candy, Islands, Autumn, Icebergs, Windmills,
                      Craters, Coral, Mountains };

struct PropColors {
    engine::Color main, accent;
};

// One prop of that kind at `position` under `parent`, its size and turn drawn from `random`.
void BuildProp(PropKind kind, const PropColors& colors, engine::Object& parent, engine::Vector3 position,
               std::minstd_rand& random);

}  // namespace content
