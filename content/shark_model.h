#pragma once
// The shark a racer turns into in shark mode: a low-poly body with fins, a jaw and a bite spray, hidden until the
// racer's visual container swaps it in for the figure. Its animator tips the nose down while "Fall" holds and
// snaps the jaw on "Bite".

#include "race/character_visual_container.h"

namespace content {

// Builds the shark under the container and hands it its animator and bite effect.
void AddShark(CharacterVisualContainer& container);

}  // namespace content
