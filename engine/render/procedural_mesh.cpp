/*
 * Builds meshes by sampling surfaces: a primitive describes the position, normal and uv at a
 * lattice point, AddGrid places the vertices and joins neighbours, and AddTriangleFacing takes the
 * winding from the normals. The normals a surface returns therefore decide which side is its
 * front. The helpers append to the mesh they are given, so a box or cylinder is assembled from
 * several pieces. Finish comes last, because the bounds are taken from the vertices present at
 * that moment.
 */
#include "engine/render/procedural_mesh.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// What a surface function returns for one lattice point; AddVertex turns it into one vertex.
struct SurfacePoint {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
};

// Grows the three lists together, so one index addresses position, normal and uv alike, and
// returns that index.
std::uint32_t AddVertex(Mesh& mesh, const SurfacePoint& point) {
    mesh.vertices().push_back(point.position);
    mesh.normals().push_back(point.normal);
    mesh.uvs().push_back(point.uv);
    return static_cast<std::uint32_t>(mesh.vertices().size() - 1);
}

// Winds the triangle so its front faces the way its vertex normals point; a triangle without area (the corners
// of a pole) is left out.
void AddTriangleFacing(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const auto& v = mesh.vertices();
    const auto& n = mesh.normals();
    const Vector3 face = glm::cross(v[b] - v[a], v[c] - v[a]);
    // This is the squared length of the cross product, so the limit is a length of 1e-7, or an
    // area of 5e-8.
    if (glm::dot(face, face) < 1e-14f) return;
    // Swapping b and c reverses the face, so callers may pass the corners in either order.
    const bool frontAlongNormals = glm::dot(face, n[a] + n[b] + n[c]) >= 0.0f;
    auto& triangles = mesh.triangles();
    triangles.insert(triangles.end(), {a, frontAlongNormals ? b : c, frontAlongNormals ? c : b});
}

// A lattice of (columns + 1) x (rows + 1) vertices from `surface(column, row)`, two triangles a cell.
template <typename Surface>
void AddGrid(Mesh& mesh, int columns, int rows, Surface&& surface) {
    // Indices start after the vertices already present, which lets several grids share one mesh.
    const auto first = static_cast<std::uint32_t>(mesh.vertices().size());
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) AddVertex(mesh, surface(column, row));
    }
    // A row has one more vertex than it has cells. On a surface that closes on itself the last
    // column repeats the first one's positions but has u = 1 instead of 0, so the final cell does
    // not run the whole texture backwards.
    const auto stride = static_cast<std::uint32_t>(columns + 1);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // With 24 columns the stride is 25: the cell at row 1, column 2 has i00 = first + 27,
            // i10 = first + 28, i01 = first + 52 and i11 = first + 53.
            const std::uint32_t i00 =
                first + static_cast<std::uint32_t>(row) * stride + static_cast<std::uint32_t>(column);
            const std::uint32_t i10 = i00 + 1, i01 = i00 + stride, i11 = i01 + 1;
            AddTriangleFacing(mesh, i00, i01, i11);
            AddTriangleFacing(mesh, i00, i11, i10);
        }
    }
}

// A flat rectangle spanning centre +- halfU +- halfV, facing `normal`.
void AddRectangle(Mesh& mesh, Vector3 center, Vector3 halfU, Vector3 halfV, Vector3 normal) {
    AddGrid(mesh, 1, 1, [&](int column, int row) {
        const Vector2 uv(static_cast<float>(column), static_cast<float>(row));
        // Maps 0..1 to -1..1, so uv (0, 1) lands on center - halfU + halfV.
        return SurfacePoint{center + halfU * (uv.x * 2.0f - 1.0f) + halfV * (uv.y * 2.0f - 1.0f), normal, uv};
    });
}

// A flat disc in the XZ plane at height `y`, facing up or down.
void AddDisc(Mesh& mesh, float y, float radius, int segments, bool facingUp) {
    const Vector3 normal = facingUp ? Vectors::up : Vectors::down;
    const std::uint32_t center = AddVertex(mesh, {Vector3(0.0f, y, 0.0f), normal, Vector2(0.5f)});
    // The rim's first point is added again at the end, so rim + 1 below is valid for the last
    // segment without wrapping.
    for (int i = 0; i <= segments; ++i) {
        const float angle = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
        const Vector2 around(std::cos(angle), std::sin(angle));
        AddVertex(mesh, {Vector3(around.x * radius, y, around.y * radius), normal, around * 0.5f + 0.5f});
    }
    for (int i = 0; i < segments; ++i) {
        const std::uint32_t rim = center + 1 + static_cast<std::uint32_t>(i);
        AddTriangleFacing(mesh, center, rim, rim + 1);
    }
}

// A ring on the XZ plane: the direction at `column` of `columns`.
Vector3 AroundY(int column, int columns) {
    const float angle = 2.0f * kPi * static_cast<float>(column) / static_cast<float>(columns);
    return Vector3(std::cos(angle), 0.0f, std::sin(angle));
}

// Converts before dividing, as integer division would give 0 for every index below the count.
float Fraction(int index, int count) { return static_cast<float>(index) / static_cast<float>(count); }

MeshPtr Finish(MeshPtr mesh) {
    mesh->RecalculateBounds();
    mesh->MarkChanged();
    return mesh;
}

}  // namespace

MeshPtr ProceduralMesh::Box(Vector3 size) {
    auto mesh = std::make_shared<Mesh>();
    const Vector3 half = size * 0.5f;
    for (int axis = 0; axis < 3; ++axis) {
        Vector3 normal(0.0f), halfU(0.0f), halfV(0.0f);
        // The half edges take the two other axes in turn: y and z for axis 0, z and x for axis 1,
        // x and y for axis 2.
        halfU[(axis + 1) % 3] = half[(axis + 1) % 3];
        halfV[(axis + 2) % 3] = half[(axis + 2) % 3];
        for (float sign : {1.0f, -1.0f}) {
            normal[axis] = sign;
            // Each face gets its own four vertices, 24 in all, so normals are not shared across
            // edges and the edges stay sharp.
            AddRectangle(*mesh, normal * half[axis], halfU, halfV, normal);
        }
    }
    return Finish(mesh);
}

MeshPtr ProceduralMesh::Sphere(float radius, int segments) {
    auto mesh = std::make_shared<Mesh>();
    const int columns = std::max(segments, 3);
    const int rows = std::max(columns / 2, 2);
    AddGrid(*mesh, columns, rows, [&](int column, int row) {
        // Runs from 0 at the bottom pole to pi at the top. Row 0 collapses to a single point, so
        // one triangle of each cell there has no area and is dropped.
        const float polar = kPi * Fraction(row, rows);
        const Vector3 normal = AroundY(column, columns) * std::sin(polar) + Vectors::down * std::cos(polar);
        return SurfacePoint{normal * radius, normal, Vector2(Fraction(column, columns), Fraction(row, rows))};
    });
    return Finish(mesh);
}

MeshPtr ProceduralMesh::Cylinder(float radius, float height, int segments) {
    auto mesh = std::make_shared<Mesh>();
    const int columns = std::max(segments, 3);
    const float half = height * 0.5f;
    AddGrid(*mesh, columns, 1, [&](int column, int row) {
        const Vector3 normal = AroundY(column, columns);
        const float y = row == 0 ? -half : half;
        return SurfacePoint{normal * radius + Vector3(0.0f, y, 0.0f), normal,
                            Vector2(Fraction(column, columns), static_cast<float>(row))};
    });
    // The caps add their own rim vertices: the wall's normals point sideways and the caps' up or
    // down, so sharing them would round off the edge.
    AddDisc(*mesh, half, radius, columns, true);
    AddDisc(*mesh, -half, radius, columns, false);
    return Finish(mesh);
}

MeshPtr ProceduralMesh::Capsule(float radius, float height, int segments) {
    auto mesh = std::make_shared<Mesh>();
    const int columns = std::max(segments, 3);
    const int capRows = std::max(columns / 4, 2);
    // A height below two radii leaves no wall and gives a sphere, whose real length is then two
    // radii rather than `height`.
    const float halfCylinder = std::max(height * 0.5f - radius, 0.0f);
    const float length = 2.0f * (halfCylinder + radius);
    // Rows 0..capRows sweep the lower cap up to its equator, the next row starts the upper cap at its equator,
    // so the cell between them is the cylinder wall.
    const int rows = 2 * capRows + 1;
    AddGrid(*mesh, columns, rows, [&](int column, int row) {
        const bool upper = row > capRows;
        // With 24 columns capRows is 6: row 6 gives pi / 2 on the lower cap, row 7 counts as 6 and
        // gives pi / 2 on the upper one, and row 13 counts as 12 and gives pi, the top.
        const float polar = 0.5f * kPi * Fraction(upper ? row - 1 : row, capRows);
        const Vector3 normal = AroundY(column, columns) * std::sin(polar) + Vectors::down * std::cos(polar);
        const Vector3 position = normal * radius + Vector3(0.0f, upper ? halfCylinder : -halfCylinder, 0.0f);
        // V follows the height instead of the row, so the single row of wall cells gets its proper
        // share of the texture.
        return SurfacePoint{position, normal,
                            Vector2(Fraction(column, columns), (position.y + length * 0.5f) / length)};
    });
    return Finish(mesh);
}

MeshPtr ProceduralMesh::Plane(float width, float depth) {
    auto mesh = std::make_shared<Mesh>();
    AddRectangle(*mesh, Vectors::zero, Vector3(width * 0.5f, 0.0f, 0.0f), Vector3(0.0f, 0.0f, depth * 0.5f),
                 Vectors::up);
    return Finish(mesh);
}

MeshPtr ProceduralMesh::Quad(float width, float height) {
    auto mesh = std::make_shared<Mesh>();
    AddRectangle(*mesh, Vectors::zero, Vector3(width * 0.5f, 0.0f, 0.0f), Vector3(0.0f, height * 0.5f, 0.0f),
                 Vectors::back);
    return Finish(mesh);
}

MeshPtr ProceduralMesh::Torus(float majorRadius, float minorRadius, int segments, int sides) {
    auto mesh = std::make_shared<Mesh>();
    const int columns = std::max(segments, 3);
    const int rows = std::max(sides, 3);
    AddGrid(*mesh, columns, rows, [&](int column, int row) {
        const Vector3 outward = AroundY(column, columns);
        // Starts at the outer edge and rises over the top of the tube. The ring closes in both
        // directions, so the last row repeats the first with v = 1.
        const float angle = 2.0f * kPi * Fraction(row, rows);
        const Vector3 normal = outward * std::cos(angle) + Vectors::up * std::sin(angle);
        return SurfacePoint{outward * majorRadius + normal * minorRadius, normal,
                            Vector2(Fraction(column, columns), Fraction(row, rows))};
    });
    return Finish(mesh);
}

MeshPtr ProceduralMesh::Tube(const std::vector<TubeFrame>& frames, float radius, int sides, float openArcDegrees,
                             bool insideFaces) {
    auto mesh = std::make_shared<Mesh>();
    // One cross-section spans no surface; the caller gets an empty mesh, not null.
    if (frames.size() < 2) return Finish(mesh);
    const int columns = std::max(sides, 3);
    // At least one degree stays covered. Opening 90 degrees leaves 270, about 4.71 radians.
    const float coveredRadians = (360.0f - std::clamp(openArcDegrees, 0.0f, 359.0f)) * kDeg2Rad;
    // The floor keeps the division for v finite when the radius is 0.
    const float arcLength = std::max(radius * coveredRadians, 1e-6f);
    std::vector<float> along(frames.size(), 0.0f);
    for (std::size_t i = 1; i < frames.size(); ++i) {
        // Straight distances between frames, summed, so unevenly spaced frames do not stretch the
        // texture.
        along[i] = along[i - 1] + glm::length(frames[i].position - frames[i - 1].position);
    }
    // The covered arc is centred on the bottom of the ring, so an open slide is open on top.
    AddGrid(*mesh, columns, static_cast<int>(frames.size()) - 1, [&](int column, int row) {
        const TubeFrame& frame = frames[static_cast<std::size_t>(row)];
        // Zero points straight down. With 90 degrees open it runs from -135 to 135 degrees,
        // leaving 45 free on either side of the top.
        const float angle = coveredRadians * (Fraction(column, columns) - 0.5f);
        const Vector3 outward = frame.rotation * Vector3(std::sin(angle), -std::cos(angle), 0.0f);
        // A closed tube of radius 1 has an arc length of about 6.28, so a frame 12.57 along the
        // path gets v = 2.
        return SurfacePoint{frame.position + outward * radius, insideFaces ? -outward : outward,
                            Vector2(Fraction(column, columns), along[static_cast<std::size_t>(row)] / arcLength)};
    });
    return Finish(mesh);
}

}  // namespace engine
