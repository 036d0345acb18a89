#pragma once
// Clips everything below it to its rectangle (its own graphic is not clipped): in the draw list and for pointer
// hits. Nested masks clip to the overlap of all of them.

#include "engine/core/component.h"
#include "engine/ui/rect.h"

namespace engine {

class RectMask2D : public Component {
public:
    // The axis-aligned bounds of the rectangle's corners taken from world space by `worldToTarget` (world space
    // is screen pixels on a screen-space canvas).
    Rect ClipRect(const Matrix4& worldToTarget = Matrix4(1.0f)) const;
};

}  // namespace engine
