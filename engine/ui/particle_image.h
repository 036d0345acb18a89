#pragma once
// The particles of its object's ParticleSystem drawn on a canvas, for effects that belong to the UI: the 3D
// particle renderer draws in world space, which a screen-space canvas is not. Each living particle is the image's
// sprite (a plain square without one) with the particle's size as its side in the canvas's units, centred on the
// particle's position in the image's plane (its depth is dropped), in the particle's colour times the image's.

#include "engine/ui/image.h"

namespace engine {

class ParticleImage : public Image {
protected:
    void OnPopulateMesh(VertexHelper& vh) override;
    // Living particles move every frame, and a mesh that still shows particles which have died is stale too.
    bool MeshOutdated() const override;

private:
    int m_DrawnParticles = 0;
};

}  // namespace engine
