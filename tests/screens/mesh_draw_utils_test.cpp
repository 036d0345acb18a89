/*
 * Checks the triangle patterns and the vertices that the mesh helpers write into a VertexHelper,
 * down to single indices, positions, colours and texture coordinates. ShapeTopology provides the
 * index lists, the draw functions are compared with those same patterns, and UICircle is tested
 * last as a graphic that builds its mesh from a rectangle. Several tests draw repeatedly into one
 * helper, which works because each draw clears what was there. Helpers and topology are reached
 * through two sets of names, which must give the same results.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/ui/vertex_helper.h"
#include "screens/mesh_draw_utils.h"
#include "screens/shape_topology.h"
#include "screens/ui_circle.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

using engine::Vector2;
using Indices = std::vector<int>;
using Pelmak::Utils::MeshDrawUtils;
constexpr float kPi = 3.14159265f;

std::vector<int> IndicesOf(const engine::VertexHelper& vh) { return {vh.indices().begin(), vh.indices().end()}; }

// The tolerance absorbs the rounding of sine and cosine in float, and at() throws for a missing
// vertex instead of reading past the end.
void ExpectAt(const engine::VertexHelper& vh, int index, Vector2 expected) {
    const Vector2 p = vh.vertices().at(static_cast<std::size_t>(index)).position;
    EXPECT_NEAR(p.x, expected.x, 1e-4f) << "vertex " << index;
    EXPECT_NEAR(p.y, expected.y, 1e-4f) << "vertex " << index;
}

// In a fan, triangle i is 0, i + 2, i + 1. In a strip every second triangle swaps its last two
// indices, as in 1, 3, 2, so that all of them keep the same winding.
TEST(ShapeTopologyTest, FanStripAndQuadPatternsUnderBothNames) {
    struct Case {
        Indices built, expected;
    };
    // The Build functions append: the 7 must survive, and the offset of 10 is added to each new
    // index, turning 0, 1, 2 into 10, 11, 12.
    Indices appended{7};
    Pelmak::Utils::ShapeTopology::BuildTriangleStrip(2, 10, appended);
    Indices fanList;
    ShapeTopology::BuildTriangleFan(2, fanList);
    for (const Case& c : {
             Case{Pelmak::Utils::ShapeTopology::TriangleFan(2), {0, 2, 1, 0, 3, 2}},
             Case{ShapeTopology::TringleFan(2), {0, 2, 1, 0, 3, 2}},
             Case{fanList, {0, 2, 1, 0, 3, 2}},
             Case{Pelmak::Utils::ShapeTopology::TriangleStrip(3), {0, 1, 2, 1, 3, 2, 2, 3, 4}},
             Case{ShapeTopology::TringleStrip(3), {0, 1, 2, 1, 3, 2, 2, 3, 4}},
             Case{appended, {7, 10, 11, 12, 11, 13, 12}},
             Case{ShapeTopology::TriangleQuad(2), {0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4}},
             Case{Pelmak::Utils::ShapeTopology::TriangleFan(0), {}},
         }) {
        EXPECT_EQ(c.built, c.expected);
    }
}

// Two segments need three rim points besides the centre. Angles are in radians from the positive x
// axis and each axis has its own radius, so the middle point at 45 degrees lies at about (8.07,
// 16.14).
TEST(MeshDrawUtilsTest, ArcIsAFanFromTheCentreToTheRim) {
    engine::VertexHelper vh;
    vh.AddVert(Vector2(99.0f), engine::Color32(1, 2, 3, 4), Vector2(0.0f));  // cleared first
    const engine::Color32 centre(255, 0, 0, 255), edge(0, 0, 255, 128);
    DrawUtils::DrawArc(vh, Vector2(1.0f, 2.0f), Vector2(10.0f, 20.0f), 0.0f, kPi / 2.0f, 2, centre, edge);
    ASSERT_EQ(vh.currentVertCount(), 4);
    ExpectAt(vh, 0, {1.0f, 2.0f});
    ExpectAt(vh, 1, {11.0f, 2.0f});
    ExpectAt(vh, 2, {1.0f + 10.0f * std::sqrt(0.5f), 2.0f + 20.0f * std::sqrt(0.5f)});
    ExpectAt(vh, 3, {1.0f, 22.0f});
    EXPECT_EQ(IndicesOf(vh), (Indices{0, 2, 1, 0, 3, 2}));
    EXPECT_EQ(vh.vertices()[0].uv, Vector2(0.5f));
    EXPECT_EQ(vh.vertices()[0].color.r, 255);
    EXPECT_EQ(vh.vertices()[3].color.a, 128);
    // Texture coordinates run from the middle at 0.5 out to the rim, so the point at angle 0 has u
    // = 0.5 + 0.5 = 1.
    EXPECT_NEAR(vh.vertices()[1].uv.x, 1.0f, 1e-6f);
}

// The inset of 5 lifts the centre from 0 to 5 and the first rim vertex with it; the other rim
// vertices keep their places on the circle.
TEST(MeshDrawUtilsTest, InsetArcRaisesTheCentreAndTheFirstRimVertexOnly) {
    engine::VertexHelper vh;
    MeshDrawUtils::DrawInsetArc(vh, Vector2(0.0f), Vector2(10.0f), 0.0f, kPi, 2, engine::Color::white, 5.0f);
    ASSERT_EQ(vh.currentVertCount(), 4);
    ExpectAt(vh, 0, {0.0f, 5.0f});
    ExpectAt(vh, 1, {10.0f, 5.0f});
    ExpectAt(vh, 2, {0.0f, 10.0f});
    ExpectAt(vh, 3, {-10.0f, 0.0f});
    EXPECT_EQ(IndicesOf(vh), (Indices{0, 2, 1, 0, 3, 2}));
}

// The inner rim lies one thickness inside the outer: 10 - 4 = 6, and its u is 0.5 + 0.5 * 6 / 10 =
// 0.8. Two segments give three pairs, and the strip over six vertices has four triangles.
TEST(MeshDrawUtilsTest, ConeIsAStripOfOuterAndInnerRimPairs) {
    engine::VertexHelper vh;
    DrawUtils::DrawCone(vh, Vector2(0.0f), Vector2(10.0f), 4.0f, 0.0f, kPi, 2, engine::Color::white);
    ASSERT_EQ(vh.currentVertCount(), 6);
    ExpectAt(vh, 0, {10.0f, 0.0f});
    ExpectAt(vh, 1, {6.0f, 0.0f});
    EXPECT_NEAR(vh.vertices()[1].uv.x, 0.5f + 0.5f * 0.6f, 1e-6f);
    EXPECT_EQ(IndicesOf(vh), Pelmak::Utils::ShapeTopology::TriangleStrip(4));

    // No radius: the inner texture coordinate is the centre's rather than a division by zero.
    MeshDrawUtils::DrawCone(vh, Vector2(0.0f), Vector2(0.0f), 1.0f, 0.0f, kPi, 2, engine::Color::white);
    for (const engine::UIVertex& v : vh.vertices()) EXPECT_FALSE(std::isnan(v.uv.x) || std::isnan(v.uv.y));
    EXPECT_EQ(vh.vertices()[1].uv, Vector2(0.5f));
}

// Each point yields two vertices, the point itself and one offset by the width to the left.
// Travelling along +x, left is +y, so the band lies between y = 0 and y = 2 and is not centred on
// the line.
TEST(MeshDrawUtilsTest, LineIsABandOnTheLeftOfTravel) {
    engine::VertexHelper vh;
    MeshDrawUtils::DrawLine(vh, {{0.0f, 0.0f}, {10.0f, 0.0f}, {20.0f, 0.0f}}, 2.0f, engine::Color::white);
    ASSERT_EQ(vh.currentVertCount(), 6);
    for (int k = 0; k < 3; ++k) {
        ExpectAt(vh, 2 * k, {10.0f * static_cast<float>(k), 0.0f});
        ExpectAt(vh, 2 * k + 1, {10.0f * static_cast<float>(k), 2.0f});
        // The u coordinate alternates from point to point, 1, 0, 1, while v tells the two edges
        // apart.
        EXPECT_EQ(vh.vertices()[static_cast<std::size_t>(2 * k)].uv.x, k % 2 == 0 ? 1.0f : 0.0f);
        EXPECT_EQ(vh.vertices()[static_cast<std::size_t>(2 * k + 1)].uv.y, 1.0f);
    }
    // Six vertices in a strip make four triangles, so 12 indices.
    EXPECT_EQ(vh.currentIndexCount(), 12);

    MeshDrawUtils::DrawLine(vh, {}, 2.0f, engine::Color::white);
    EXPECT_EQ(vh.currentVertCount(), 0);

    // One point, or points that coincide: no direction, so no offset and no NaN.
    MeshDrawUtils::DrawLine(vh, {{3.0f, 4.0f}, {3.0f, 4.0f}}, 2.0f, engine::Color::white);
    for (int i = 0; i < vh.currentVertCount(); ++i) ExpectAt(vh, i, {3.0f, 4.0f});
    // A single point still writes its pair of vertices, but a strip needs at least three for a
    // triangle, so there are no indices.
    MeshDrawUtils::DrawLine(vh, {{3.0f, 4.0f}}, 2.0f, engine::Color::white);
    EXPECT_EQ(vh.currentVertCount(), 2);
    EXPECT_EQ(vh.currentIndexCount(), 0);
}

class UICircleTest : public engine::testing::UiFixture {
protected:
    // The rectangle is 100 by 60, which puts the first rim vertex at x = 50, half the width.
    UICircle& Circle(engine::Color color, bool antialias) {
        engine::RectTransform& rect = Box("Circle", nullptr, Vector2(0.0f), Vector2(100.0f, 60.0f));
        auto* circle = rect.object().AddComponent<UICircle>();
        circle->_antialias = antialias;
        circle->SetColor(color);
        return *circle;
    }
};

// Ten segments give a centre and 11 rim vertices, the last closing the circle. The soft edge adds
// a faded copy of those 11 and two triangles for each segment, hence 10 + 20. The copies keep the
// colour and lose only the alpha, so the edge fades without a tint.
TEST_F(UICircleTest, FillAndSoftEdgeCounts) {
    const engine::VertexHelper& soft = Circle(engine::Color::red, true).UpdateMesh(1.0f);
    EXPECT_EQ(soft.currentVertCount(), 12 + 11);
    EXPECT_EQ(soft.currentIndexCount(), 3 * (10 + 20));
    ExpectAt(soft, 1, {50.0f, 0.0f});
    ExpectAt(soft, 12, {51.0f, 0.0f});  // the faded copy of rim vertex 1, one unit out
    EXPECT_EQ(soft.vertices()[12].color.a, 0);
    EXPECT_EQ(soft.vertices()[12].color.r, 255);

    const engine::VertexHelper& hard = Circle(engine::Color::red, false).UpdateMesh(1.0f);
    EXPECT_EQ(hard.currentVertCount(), 12);
    EXPECT_EQ(hard.currentIndexCount(), 30);
}

// The soft edge is switched on here as well, so neither the fill nor the rim copies may carry any
// alpha.
TEST_F(UICircleTest, ATransparentCircleDrawsNothing) {
    const engine::VertexHelper& mesh = Circle(engine::Color(1.0f, 1.0f, 1.0f, 0.0f), true).UpdateMesh(1.0f);
    for (const engine::UIVertex& v : mesh.vertices()) EXPECT_EQ(v.color.a, 0);
}

}  // namespace
