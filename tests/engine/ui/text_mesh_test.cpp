/*
 * Checks the mesh that a text label in the world builds for itself, without a canvas. Each test
 * sets the label's fields directly and calls BuildMesh, which brings the mesh up to date with
 * them. The tests then look at quad counts, extents, anchoring and the mesh version, which shows
 * whether a rebuild took place.
 */
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/testing/test_world.h"
#include "engine/ui/text_mesh.h"

namespace engine {
namespace {

struct Extent {
    Vector3 min, max;
};

Extent ExtentOf(const Mesh& mesh) {
    // Starting from inverted infinities lets the first vertex set both bounds. A mesh without
    // vertices would keep them, so callers need text that draws something.
    Extent e{Vector3(INFINITY), Vector3(-INFINITY)};
    for (const Vector3& v : mesh.vertices()) {
        e.min = glm::min(e.min, v);
        e.max = glm::max(e.max, v);
    }
    return e;
}

// The leading colons are needed because engine::testing would otherwise hide the test library's
// namespace here.
class TextMeshTest : public ::testing::Test {
protected:
    TextMesh& Make(std::string text, TextAnchor anchor) {
        TextMesh* mesh = Object::Create("label")->AddComponent<TextMesh>();
        mesh->text = std::move(text);
        mesh->anchor = anchor;
        // One font pixel becomes 0.01 world units, the scale on which the slack and limits in the
        // tests are based.
        mesh->characterSize = 0.01f;
        return *mesh;
    }
    testing::TestWorld world;
};

TEST_F(TextMeshTest, OneQuadPerVisibleGlyphWithAtlasCoordinatesInThePlaneOfTheObject) {
    TextMesh& label = Make("Go 1", TextAnchor::MiddleCenter);
    const Mesh& mesh = *label.BuildMesh();
    ASSERT_EQ(mesh.vertexCount(), 3u * 4u) << "the space draws nothing";
    EXPECT_EQ(mesh.triangleCount(), 3u * 2u);
    for (std::size_t i = 0; i < mesh.vertexCount(); ++i) {
        EXPECT_EQ(mesh.vertices()[i].z, 0.0f);
        EXPECT_EQ(mesh.normals()[i], Vectors::back) << "faces a camera looking along +Z";
        EXPECT_GE(mesh.uvs()[i].x, 0.0f);
        EXPECT_LE(mesh.uvs()[i].y, 1.0f);
    }
    EXPECT_EQ(label.atlas(), label.font->atlas());
}

TEST_F(TextMeshTest, WidthGrowsWithTheTextAndTheCharacterSize) {
    TextMesh& label = Make("ab", TextAnchor::MiddleCenter);
    const float shortWidth = ExtentOf(*label.BuildMesh()).max.x - ExtentOf(*label.BuildMesh()).min.x;
    label.text = "abcdef 玩家";
    // The extent is a copy of the bounds, so it stays valid for comparison after the next rebuild.
    const Extent longer = ExtentOf(*label.BuildMesh());
    // Nine characters against two leave ample room above 2.5 times, whatever the individual glyph
    // widths.
    EXPECT_GT(longer.max.x - longer.min.x, 2.5f * shortWidth);

    label.characterSize = 0.02f;
    const Extent doubled = ExtentOf(*label.BuildMesh());
    EXPECT_NEAR(doubled.max.x - doubled.min.x, 2.0f * (longer.max.x - longer.min.x), 1e-3f);
}

TEST_F(TextMeshTest, AnchorPlacesThatPointOfTheTextAtTheOrigin) {
    // Glyph boxes stop short of the advance and line box, so allow a few font pixels.
    constexpr float kSlack = 0.01f * 8.0f;
    const Extent centre = ExtentOf(*Make("Middle", TextAnchor::MiddleCenter).BuildMesh());
    EXPECT_NEAR((centre.min.x + centre.max.x) * 0.5f, 0.0f, kSlack);
    EXPECT_NEAR((centre.min.y + centre.max.y) * 0.5f, 0.0f, kSlack);

    const Extent upperLeft = ExtentOf(*Make("Middle", TextAnchor::UpperLeft).BuildMesh());
    EXPECT_NEAR(upperLeft.min.x, 0.0f, kSlack);
    EXPECT_LE(upperLeft.max.y, kSlack);
    // The limit is ten font pixels, more than the slack of eight, so the text must really lie
    // below the origin.
    EXPECT_LT(upperLeft.min.y, -0.1f) << "hangs below the origin";

    const Extent lowerRight = ExtentOf(*Make("Middle", TextAnchor::LowerRight).BuildMesh());
    EXPECT_NEAR(lowerRight.max.x, 0.0f, kSlack);
    EXPECT_GE(lowerRight.min.y, -kSlack);
}

TEST_F(TextMeshTest, RebuildsOnlyAfterAChange) {
    TextMesh& label = Make("same", TextAnchor::MiddleCenter);
    // The number is stored rather than the mesh, because a rebuild may update the same mesh
    // object.
    const std::uint64_t first = label.BuildMesh()->version();
    EXPECT_EQ(label.BuildMesh()->version(), first);
    label.color = Color::red;
    // Nothing but the field was assigned, so BuildMesh itself has to notice the new colour.
    EXPECT_NE(label.BuildMesh()->version(), first);
    EXPECT_EQ(label.BuildMesh()->colors().front(), Vector4(1.0f, 0.0f, 0.0f, 1.0f));
}

}  // namespace
}  // namespace engine
