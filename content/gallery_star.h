#pragma once
// A five-pointed star filling its rectangle, drawn from its own vertex and index lists: the gallery's example of
// a graphic with a custom mesh.

#include "engine/ui/graphic.h"

namespace content {

class GalleryStar : public engine::Graphic {
public:
    float innerRatio = 0.45f;  // inner corners' distance from the centre over the points'

protected:
    void OnPopulateMesh(engine::VertexHelper& vh) override;
};

}  // namespace content
