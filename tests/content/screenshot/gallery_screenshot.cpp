// The "ui-gallery" scene drawn through the GL backend in a virtual X server: the picture is not uniform and the CJK
// label's rectangle holds glyph strokes.

#include <algorithm>
#include <map>

#include <gtest/gtest.h>

#include "content/ui_gallery.h"
#include "engine/core/find.h"
#include "engine/input/screen.h"
#include "engine/render/gl/gl_renderer.h"
#include "engine/render/gl/window.h"
#include "engine/testing/test_world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

engine::Text* FindCjkLabel() {
    for (engine::Text* text : engine::FindObjectsOfType<engine::Text>()) {
        if (text->text() == content::kUiGalleryCjkText) return text;
    }
    return nullptr;
}

// The most common colour inside the rectangle is its background; glyph strokes are what differs clearly from it.
int GlyphPixels(const engine::Texture2D& image, int xMin, int yMin, int xMax, int yMax) {
    std::map<std::uint32_t, int> counts;
    auto key = [](engine::Color32 c) { return (std::uint32_t(c.r) << 16) | (std::uint32_t(c.g) << 8) | c.b; };
    for (int y = yMin; y < yMax; ++y) {
        for (int x = xMin; x < xMax; ++x) ++counts[key(image.GetPixel(x, image.height() - 1 - y))];
    }
    const auto background = std::max_element(counts.begin(), counts.end(),
                                             [](const auto& a, const auto& b) { return a.second < b.second; });
    const engine::Color32 bg((background->first >> 16) & 255, (background->first >> 8) & 255, background->first & 255, 255);
    int strokes = 0;
    for (int y = yMin; y < yMax; ++y) {
        for (int x = xMin; x < xMax; ++x) {
            const engine::Color32 c = image.GetPixel(x, image.height() - 1 - y);
            strokes += std::max({std::abs(c.r - bg.r), std::abs(c.g - bg.g), std::abs(c.b - bg.b)}) > 60;
        }
    }
    return strokes;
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
    const engine::Texture2D image = renderer.ReadPixels();
    ASSERT_EQ(image.width(), window->drawableWidth());
    EXPECT_GT(GlyphPixels(image, 0, 0, image.width(), image.height()), image.width() * image.height() / 50)
        << "the picture is not uniform";

    engine::Text* label = FindCjkLabel();
    ASSERT_NE(label, nullptr);
    const auto corners = engine::RectTransform::On(label->object()).GetWorldCorners();
    const int xMin = std::max(0, static_cast<int>(corners[0].x));
    const int yMin = std::max(0, static_cast<int>(corners[0].y));
    const int xMax = std::min(image.width(), static_cast<int>(corners[2].x));
    const int yMax = std::min(image.height(), static_cast<int>(corners[2].y));
    ASSERT_LT(xMin, xMax);
    ASSERT_LT(yMin, yMax);
    EXPECT_GT(GlyphPixels(image, xMin, yMin, xMax, yMax), 200) << "glyph strokes inside the CJK label";
}

}  // namespace
