#pragma once
// A mask shaped by its object's graphic. Clipping is rectangular (the graphic's rectangle), like RectMask2D;
// the mask graphic itself can be hidden while still taking pointer hits.

#include "engine/ui/rect_mask_2d.h"

namespace engine {

class Mask : public RectMask2D {
public:
    bool showMaskGraphic = true;
};

}  // namespace engine
