// The procedural meshes the colliders and the renderer share: closed shapes wound outwards with the volume they
// should enclose, flat ones facing the documented way, tubes facing their axis.

#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include "engine/render/procedural_mesh.h"

namespace engine {
namespace {

// Positive when the triangles' fronts face outwards.
float SignedVolume(const Mesh& mesh) {
    // Each triangle spans a tetrahedron with the origin, and the triple product is six times its
    // signed volume. On a closed mesh the parts outside cancel, wherever the origin lies: a 1 by 2
    // by 3 box sums to 36 and gives 6, or -6 if wound inwards.
    const auto& v = mesh.vertices();
    const auto& t = mesh.triangles();
    float volume = 0.0f;
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) volume += glm::dot(v[t[i]], glm::cross(v[t[i + 1]], v[t[i + 2]]));
    return volume / 6.0f;
}

// The winding decides the sign: swapping two corners flips the normal. A triangle without area
// normalizes a zero vector to NaN, which fails the greater-than checks below instead of slipping
// through.
Vector3 FaceNormal(const Mesh& mesh, std::size_t triangle) {
    const auto& v = mesh.vertices();
    const auto& t = mesh.triangles();
    const Vector3 a = v[t[3 * triangle]], b = v[t[3 * triangle + 1]], c = v[t[3 * triangle + 2]];
    return glm::normalize(glm::cross(b - a, c - a));
}

void ExpectWellFormed(const Mesh& mesh) {
    // A fatal assertion here leaves this helper alone; the calling test carries on with its own
    // checks.
    ASSERT_GT(mesh.triangleCount(), 0u);
    EXPECT_EQ(mesh.normals().size(), mesh.vertexCount());
    EXPECT_EQ(mesh.uvs().size(), mesh.vertexCount());
    for (const Vector3& normal : mesh.normals()) EXPECT_NEAR(glm::length(normal), 1.0f, 1e-4f);
    for (std::uint32_t index : mesh.triangles()) EXPECT_LT(index, mesh.vertexCount());
}

TEST(ProceduralMeshTest, ClosedShapesWindOutwardsAroundTheirVolume) {
    struct Case {
        const char* name;
        MeshPtr mesh;
        float volume;
        float tolerance;  // a faceted surface holds a little less than the smooth one
    };
    const float r = 0.5f;
    const Case cases[] = {
        {"box", ProceduralMesh::Box(Vector3(1.0f, 2.0f, 3.0f)), 6.0f, 1e-4f},
        {"sphere", ProceduralMesh::Sphere(r, 48), 4.0f / 3.0f * kPi * r * r * r, 0.02f},
        {"cylinder", ProceduralMesh::Cylinder(r, 2.0f, 48), kPi * r * r * 2.0f, 0.02f},
        {"capsule", ProceduralMesh::Capsule(r, 2.0f, 48), kPi * r * r * 1.0f + 4.0f / 3.0f * kPi * r * r * r, 0.02f},
        {"torus", ProceduralMesh::Torus(2.0f, r, 48, 24), 2.0f * kPi * kPi * 2.0f * r * r, 0.02f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectWellFormed(*c.mesh);
        // The tolerance is a share of the volume: the cylinder holds about 1.571, so 0.02 lets it
        // be off by about 0.031.
        EXPECT_NEAR(SignedVolume(*c.mesh), c.volume, c.volume * c.tolerance);
    }
    // The index follows the order of the table above. The capsule's height of 2 includes both
    // caps, which is why its expected volume counts a cylinder just 1 long.
    const MeshBounds& capsule = cases[3].mesh->bounds();
    EXPECT_NEAR(capsule.size().y, 2.0f, 1e-5f);
}

TEST(ProceduralMeshTest, PlaneFacesUpAndQuadFacesTheCamera) {
    const MeshPtr plane = ProceduralMesh::Plane(2.0f, 4.0f);
    const MeshPtr quad = ProceduralMesh::Quad(2.0f, 4.0f);
    // A dot product above 0.999 keeps each triangle within about 2.6 degrees of the facing.
    for (const auto& [mesh, facing] : {std::pair{plane, Vectors::up}, std::pair{quad, Vectors::back}}) {
        ExpectWellFormed(*mesh);
        for (std::size_t i = 0; i < mesh->triangleCount(); ++i)
            EXPECT_GT(glm::dot(FaceNormal(*mesh, i), facing), 0.999f);
    }
    // The second size runs along z on the plane and along y on the quad.
    EXPECT_NEAR(plane->bounds().size().z, 4.0f, 1e-6f);
    EXPECT_NEAR(quad->bounds().size().y, 4.0f, 1e-6f);
}

TEST(ProceduralMeshTest, TubeFacesItsAxisAndLeavesItsTopOpen) {
    // Five unrotated frames at z 0 to 20, so the tube's axis is the z axis and x and y alone tell
    // which way is outward.
    std::vector<TubeFrame> frames;
    for (int i = 0; i <= 4; ++i)
        frames.push_back({Vector3(0.0f, 0.0f, 5.0f * static_cast<float>(i)), kIdentityRotation});
    const float radius = 2.0f;
    for (bool inside : {true, false}) {
        const MeshPtr tube = ProceduralMesh::Tube(frames, radius, 12, 90.0f, inside);
        ExpectWellFormed(*tube);
        for (std::size_t i = 0; i < tube->triangleCount(); ++i) {
            const Vector3 vertex = tube->vertices()[tube->triangles()[3 * i]];
            const Vector3 outward = glm::normalize(Vector3(vertex.x, vertex.y, 0.0f));
            // Outward is taken at a corner, not at the middle of the facet. With 12 facets to a
            // full ring the two differ by 15 degrees, a cosine of 0.966, so 0.9 leaves room.
            EXPECT_GT(glm::dot(FaceNormal(*tube, i), inside ? -outward : outward), 0.9f);
        }
        // 90 degrees open on top: nothing above the rim at 45 degrees from the top.
        EXPECT_NEAR(tube->bounds().max.y, radius * std::cos(45.0f * kDeg2Rad), 1e-4f);
        EXPECT_NEAR(tube->bounds().min.y, -radius, 1e-4f);
        EXPECT_EQ(tube->uvs().front(), Vector2(0.0f, 0.0f));
        EXPECT_NEAR(tube->uvs().back().x, 1.0f, 1e-6f);
        // The second coordinate grows with length over the width of the arc, here 20 / 9.42 or
        // about 2.12, so a texture keeps its proportions along the tube.
        EXPECT_NEAR(tube->uvs().back().y, 20.0f / (radius * 270.0f * kDeg2Rad), 1e-4f);
    }
    // A single frame has no length to span: the result is a mesh without triangles, not a null
    // pointer.
    EXPECT_EQ(ProceduralMesh::Tube({frames[0]}, radius, 12)->triangleCount(), 0u);
}

}  // namespace
}  // namespace engine
