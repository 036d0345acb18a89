#pragma once
// Meshes built from parameters: the primitives of the bright low-poly look, and the swept tubes the racers slide
// in. Every mesh comes with normals and uvs, wound clockwise as seen from the side its normals face.

#include <vector>

#include "engine/math/math.h"
#include "engine/render/mesh.h"

namespace engine {

// One cross-section of a swept tube: where the path is and how it turns there (+Z along the path, +Y up).
struct TubeFrame {
    Vector3 position{0.0f};
    Quaternion rotation = kIdentityRotation;
};

class ProceduralMesh {
public:
    // Centred on the origin.
    static MeshPtr Box(Vector3 size);
    // `segments` around the equator, half as many from pole to pole.
    static MeshPtr Sphere(float radius, int segments = 24);
    // Standing on the Y axis, centred on the origin, with both caps.
    static MeshPtr Cylinder(float radius, float height, int segments = 24);
    // Standing on the Y axis; `height` is the whole length, caps included (at least two radii).
    static MeshPtr Capsule(float radius, float height, int segments = 24);
    // In the XZ plane, facing +Y.
    static MeshPtr Plane(float width, float depth);
    // In the XY plane, facing -Z (towards a camera that looks along +Z).
    static MeshPtr Quad(float width, float height);
    // Lying in the XZ plane around the Y axis: `segments` around the ring, `sides` around the tube.
    static MeshPtr Torus(float majorRadius, float minorRadius, int segments = 24, int sides = 12);
    // A tube swept along `frames`. `openArcDegrees` leaves that much of the ring open on top (an open slide);
    // 0 closes it. With `insideFaces` the faces look inwards (the racers slide inside), else outwards.
    // uv.x runs 0..1 around the covered arc; uv.y runs along the path, one unit per arc length, so texels stay
    // square.
    static MeshPtr Tube(const std::vector<TubeFrame>& frames, float radius, int sides, float openArcDegrees = 0.0f,
                        bool insideFaces = true);
};

}  // namespace engine
