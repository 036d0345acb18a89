#include <string>

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

namespace engine::testing {
namespace {

// A graphic's mesh is built in its own local space; these read it through the graphic's own rebuild.
class MeshOf : public Text {
public:
    using Graphic::UpdateMesh;
};

// Counts its frames and moves its fades on itself, as a graphic with a per-frame job of its own does.
class BusyImage : public Image {
public:
    int frames = 0;

protected:
    void Update() override {
        AdvanceFade();
        ++frames;
    }
};

class GraphicsTest : public UiFixture {
protected:
    template <typename T = Text>
    T& MakeText(const std::string& content, Vector2 size) {
        T* text = Box("text", nullptr, Vector2(0), size).object().AddComponent<T>();
        text->SetFontSize(40);
        text->SetText(content);
        return *text;
    }

    static engine::Rect Bounds(const VertexHelper& mesh) {
        Vector2 lo(1e9f), hi(-1e9f);
        for (const UIVertex& v : mesh.vertices()) {
            lo = glm::min(lo, v.position);
            hi = glm::max(hi, v.position);
        }
        return engine::Rect::MinMax(lo, hi);
    }
};

TEST_F(GraphicsTest, PreferredWidthIsTheFontsMeasuredWidth) {
    for (const std::string& s : {std::string("Kestrune AV Wave"), std::string("玩家 开始 第1名")}) {
        SCOPED_TRACE(s);
        Text& text = MakeText(s, Vector2(100, 50));
        EXPECT_NEAR(text.preferredWidth(), text.font()->MeasureWidth(s, 40), 0.01f);
    }
    Text& tagged = MakeText("<b>x</b><color=red>yz</color>", Vector2(100, 50));
    EXPECT_NEAR(tagged.preferredWidth(), tagged.font()->MeasureWidth("x", 40, FontStyle::Bold) +
                                             tagged.font()->MeasureWidth("yz", 40), 0.01f);
}

TEST_F(GraphicsTest, WrappedTextBreaksAtSpacesAndGrowsInHeight) {
    Text& text = MakeText("one two three four", Vector2(1000, 400));
    const float oneLine = text.preferredHeight();
    text.rectTransform().SetSizeDelta(Vector2(text.font()->MeasureWidth("one two", 40) + 1, 400));
    EXPECT_NEAR(text.preferredHeight(), oneLine + 2 * text.font()->LineHeight(40), 0.01f);
    text.SetText("BIGGER\nx2");
    EXPECT_NEAR(text.preferredHeight(), oneLine + text.font()->LineHeight(40), 0.01f);
}

TEST_F(GraphicsTest, AColourTagColoursOnlyItsGlyphs) {
    MeshOf& text = MakeText<MeshOf>("a<color=#ff0000>bc</color>d", Vector2(600, 100));
    text.SetColor(Color(1, 1, 1, 0.5f));
    const VertexHelper& mesh = text.UpdateMesh();
    ASSERT_EQ(mesh.currentVertCount(), 16);
    const Color32 white(255, 255, 255, 128), red(255, 0, 0, 128);
    const Color32 expected[] = {white, red, red, white};
    for (int glyph = 0; glyph < 4; ++glyph) {
        for (int v = 0; v < 4; ++v) EXPECT_EQ(mesh.vertices()[glyph * 4 + v].color, expected[glyph]) << glyph;
    }
}

TEST_F(GraphicsTest, UnknownOrUnclosedTagsAreText) {
    Text& text = MakeText("<u>a</u><color=nope>", Vector2(2000, 100));
    EXPECT_NEAR(text.preferredWidth(), text.font()->MeasureWidth("<u>a</u><color=nope>", 40), 0.01f);
}

class ImageMesh : public Image {
public:
    using Graphic::UpdateMesh;
};

TEST_F(GraphicsTest, FillAmountCutsTheFilledImage) {
    ImageMesh* image = Box("bar", nullptr, Vector2(0), Vector2(400, 100)).object().AddComponent<ImageMesh>();
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(Image::FillMethod::Horizontal);
    image->SetFillAmount(0.5f);
    EXPECT_EQ(Bounds(image->UpdateMesh()), engine::Rect(-200, -50, 200, 100));
    EXPECT_EQ(image->UpdateMesh().vertices()[2].uv, Vector2(0.5f, 0.0f));
    image->SetFillOrigin(1);
    EXPECT_EQ(Bounds(image->UpdateMesh()), engine::Rect(0, -50, 200, 100));

    // A radial fill of a quarter, clockwise from the top, covers the top-right quadrant.
    image->SetFillMethod(Image::FillMethod::Radial360);
    image->SetFillOrigin(2);
    image->SetFillAmount(0.25f);
    EXPECT_EQ(Bounds(image->UpdateMesh()), engine::Rect(0, 0, 200, 50));
    image->SetFillAmount(0.0f);
    EXPECT_EQ(image->UpdateMesh().currentVertCount(), 0);
}

// Graphics at rest are not called every frame, yet one left alone for a while still fades when asked, to the
// end and again later; one with a per-frame job of its own keeps it, fading or not.
TEST_F(GraphicsTest, AGraphicAtRestStillFadesWhenAsked) {
    Image* image = Box("image", nullptr, Vector2(0), Vector2(100)).object().AddComponent<Image>();
    BusyImage* busy = Box("busy", nullptr, Vector2(0), Vector2(100)).object().AddComponent<BusyImage>();
    m_World.Step(5);
    image->CrossFadeColor(Color::black, 0.5f, true, true);
    busy->CrossFadeColor(Color::black, 0.5f, true, true);
    m_World.Step(15);
    EXPECT_NEAR(image->tint().r, 0.5f, 1e-3f) << "a quarter second into half a second";
    EXPECT_NEAR(busy->tint().r, 0.5f, 1e-3f);
    m_World.Step(20);
    EXPECT_EQ(image->tint(), Color::black);
    m_World.Step(5);
    image->CrossFadeAlpha(0.0f, 0.25f, true);
    m_World.Step(15);
    EXPECT_EQ(image->tint(), Color(0.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(busy->tint(), Color::black);
    EXPECT_EQ(busy->frames, 60);
}

}  // namespace
}  // namespace engine::testing
