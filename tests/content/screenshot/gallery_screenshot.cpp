// The "ui-gallery" scene drawn through the GL backend in a virtual X server: the picture is not uniform and the CJK
// label's rectangle holds glyph strokes.

#include <gtest/gtest.h>

#include "content/ui_gallery.h"
#include "engine/core/find.h"
#include "engine/input/input.h"
#include "engine/render/gl/gl_renderer.h"
#include "engine/render/gl/window.h"
#include "engine/testing/test_world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tests/pictures/picture.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

engine::Text* FindCjkLabel() {
    for (engine::Text* text : engine::FindObjectsOfType<engine::Text>()) {
        if (text->text() == content::kUiGalleryCjkText) return text;
    }
    return nullptr;
}

TEST(GalleryScreenshot, TheGalleryIsDrawnWithItsCjkLabel) {
    engine::testing::TestWorld world;
    auto window = engine::Window::Create({.width = kWidth, .height = kHeight, .hidden = true});
    ASSERT_NE(window, nullptr) << "no OpenGL ES 3.0 context";
    engine::GLRenderer renderer(*window);
    engine::Screen::SetSize(window->drawableWidth(), window->drawableHeight());
    content::RegisterUiGalleryScene();
    world.LoadScene(content::kUiGallerySceneName);
    world.Step(3);

    renderer.Render();
    const Picture picture(renderer.ReadPixels());
    ASSERT_EQ(picture.width(), window->drawableWidth());
    EXPECT_GT(picture.CountStrokes(picture.Bounds()), picture.width() * picture.height() / 50)
        << "the picture is not uniform";

    engine::Text* label = FindCjkLabel();
    ASSERT_NE(label, nullptr);
    const engine::Rect box = Picture::ScreenRect(engine::RectTransform::On(label->object()));
    ASSERT_GT(box.Intersect(picture.Bounds()).width, 0.0f);
    EXPECT_GT(picture.CountStrokes(box), 200) << "glyph strokes inside the CJK label";
}

}  // namespace
