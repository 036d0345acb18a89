/*
 * Draws a random template by index; the returned pointer aims into the set's own vector.
 */
#include "flow/tube_set.h"

#include "engine/math/random.h"

namespace Kestrune {

const engine::Prefab* TubeSet::RandomTube() const {
    if (tubeObjects.empty()) return nullptr;
    return &tubeObjects[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(tubeObjects.size())))];
}

}  // namespace Kestrune
