// The "ui-gallery" scene drawn through the GL backend in a virtual X server, one picture a page, each written as a
// PNG into the build folder: the controls page is not uniform and its CJK label holds glyph strokes; on the kit's
// pages every widget's rectangle holds drawn pixels and the coins of a burst in flight show on their way.

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "content/ui_gallery.h"
#include "content/ui_gallery_kit.h"
#include "engine/core/find.h"
#include "engine/input/input.h"
#include "engine/render/gl/gl_renderer.h"
#include "engine/render/gl/window.h"
#include "engine/testing/test_world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "uikit/pon_currency_explosion.h"
#include "uikit/pon_snap_scroll_rect.h"
#include "uikit/pon_text_flash.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
const engine::Color32 kBackground(31, 41, 61, 255);  // the gallery camera's clear colour

struct PixelBox {
    int xMin, yMin, xMax, yMax;  // screen pixels, origin bottom-left
};

PixelBox BoxOf(const engine::RectTransform& rect, const engine::Texture2D& image) {
    const auto corners = rect.GetWorldCorners();
    return {std::max(0, static_cast<int>(corners[0].x)), std::max(0, static_cast<int>(corners[0].y)),
            std::min(image.width(), static_cast<int>(corners[2].x)),
            std::min(image.height(), static_cast<int>(corners[2].y))};
}

engine::Color32 PixelAt(const engine::Texture2D& image, int x, int y) {
    return image.GetPixel(x, image.height() - 1 - y);
}

int Difference(engine::Color32 a, engine::Color32 b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// Pixels of the box that differ clearly from `background`.
int PixelsOff(const engine::Texture2D& image, const PixelBox& box, engine::Color32 background) {
    int count = 0;
    for (int y = box.yMin; y < box.yMax; ++y) {
        for (int x = box.xMin; x < box.xMax; ++x) count += Difference(PixelAt(image, x, y), background) > 40;
    }
    return count;
}

// The most common colour inside the box is its background; glyph strokes are what differs clearly from it.
int GlyphPixels(const engine::Texture2D& image, const PixelBox& box) {
    std::map<std::uint32_t, int> counts;
    auto key = [](engine::Color32 c) { return (std::uint32_t(c.r) << 16) | (std::uint32_t(c.g) << 8) | c.b; };
    for (int y = box.yMin; y < box.yMax; ++y) {
        for (int x = box.xMin; x < box.xMax; ++x) ++counts[key(PixelAt(image, x, y))];
    }
    const auto background = std::max_element(counts.begin(), counts.end(),
                                             [](const auto& a, const auto& b) { return a.second < b.second; });
    const std::uint32_t rgb = background->first;
    const engine::Color32 bg((rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255, 255);
    return PixelsOff(image, box, bg);
}

class GalleryScreenshot : public ::testing::Test {
protected:
    void SetUp() override {
        window = engine::Window::Create({.width = kWidth, .height = kHeight, .hidden = true});
        ASSERT_NE(window, nullptr) << "no OpenGL ES 3.0 context";
        renderer = std::make_unique<engine::GLRenderer>(*window);
        engine::Screen::SetSize(window->drawableWidth(), window->drawableHeight());
        content::RegisterUiGalleryScene();
        world.LoadScene(content::kUiGallerySceneName);
        world.Step(3);
    }

    // Shows a page of the gallery at once.
    void ShowPage(int page) {
        engine::Object* pages = engine::FindObject(content::kGalleryPagesName);
        pages->GetComponent<Pelmak::UI::PonSnapScrollRect>()->SetInitialItemIndex(page);
    }

    // Draws the frame, writes it into the build folder and reads it back.
    engine::Texture2D Picture(const std::string& name) {
        const std::filesystem::path path = std::filesystem::current_path() / (name + ".png");
        EXPECT_TRUE(renderer->Screenshot(path));
        engine::Texture2D image = renderer->ReadPixels();
        EXPECT_EQ(image.width(), window->drawableWidth());
        return image;
    }

    void ExpectDrawn(const engine::Texture2D& image, const char* name) {
        engine::Object* widget = engine::FindObject(name);
        ASSERT_NE(widget, nullptr) << name;
        const PixelBox box = BoxOf(engine::RectTransform::On(*widget), image);
        ASSERT_LT(box.xMin, box.xMax) << name << " is on the screen";
        ASSERT_LT(box.yMin, box.yMax) << name << " is on the screen";
        const int area = (box.xMax - box.xMin) * (box.yMax - box.yMin);
        EXPECT_GT(PixelsOff(image, box, kBackground), area / 10) << name;
    }

    engine::testing::TestWorld world;
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::GLRenderer> renderer;
};

TEST_F(GalleryScreenshot, TheControlsPageIsDrawnWithItsCjkLabel) {
    const engine::Texture2D image = Picture("ui-gallery-controls");
    EXPECT_GT(GlyphPixels(image, {0, 0, image.width(), image.height()}), image.width() * image.height() / 50)
        << "the picture is not uniform";
    engine::Object* label = engine::FindObject("CjkLabel");
    ASSERT_NE(label, nullptr);
    ASSERT_EQ(label->GetComponent<engine::Text>()->text(), content::kUiGalleryCjkText);
    const PixelBox box = BoxOf(engine::RectTransform::On(*label), image);
    ASSERT_LT(box.xMin, box.xMax);
    ASSERT_LT(box.yMin, box.yMax);
    EXPECT_GT(GlyphPixels(image, box), 200) << "glyph strokes inside the CJK label";
    ExpectDrawn(image, content::kGalleryTabsName);
}

TEST_F(GalleryScreenshot, EveryWidgetOfTheKitPageIsDrawnWithCoinsInFlight) {
    ShowPage(1);
    auto* burst = engine::FindObject("CoinBurst")->GetComponent<Pelmak::UI::PonCurrencyExplosion>();
    auto* flash = engine::FindObject("FlashText")->GetComponent<Pelmak::UI::PonTextFlash>();
    // Coins half way to the counter, where their bloom amount is 0, and a flashing text well lit.
    auto collecting = [burst] {
        for (int i = burst->activeStartIndex(); i < burst->activeCount(); ++i) {
            const Pelmak::UI::CurrencyParticle& coin = burst->particles()[static_cast<std::size_t>(i)];
            if (coin.State == Pelmak::UI::ParticleState::Collecting && coin.Duration > 0.35f) return true;
        }
        return false;
    };
    ASSERT_TRUE(world.StepUntil([&] { return collecting() && flash->textAlpha() > 0.6f; }, 2000));
    const engine::Texture2D image = Picture("ui-gallery-kit");

    for (const char* name : {"CoinSource", "CoinCounter", "BurstButton", "FillBar", "HealthBar", "PulseButton",
                             "BouncePanel", "FlashText", "Pressable", "PonButton", "Selectable", "Flash", "Popup",
                             "PopupEvents", "LoadingFrame", "LoadingPanel", content::kGalleryTabsName}) {
        ExpectDrawn(image, name);
    }
    const engine::Matrix4 toScreen = burst->transform().localToWorldMatrix();
    int coins = 0;
    for (int i = burst->activeStartIndex(); i < burst->activeCount(); ++i) {
        const engine::Vector2 point = burst->particles()[static_cast<std::size_t>(i)].Point;
        const engine::Vector4 at = toScreen * engine::Vector4(point, 0.0f, 1.0f);
        const engine::Color32 pixel = PixelAt(image, static_cast<int>(at.x), static_cast<int>(at.y));
        EXPECT_GT(pixel.r, 180) << "coin " << i;
        EXPECT_GT(pixel.g, 120) << "coin " << i;
        ++coins;
    }
    EXPECT_GT(coins, 0);
}

TEST_F(GalleryScreenshot, TheScrollPageShowsTheListInsideThePage) {
    ShowPage(2);
    world.Step(3);
    const engine::Texture2D image = Picture("ui-gallery-scroll");
    for (const char* name : {"VerticalPage", "HorizontalList", content::kGalleryTabsName}) ExpectDrawn(image, name);
}

}  // namespace
