// The "ui-gallery" scene drawn through the GL backend in a virtual X server, one picture a page, each written as a
// PNG into the build folder: the controls page is not uniform and its CJK label holds glyph strokes; on the kit's
// pages every widget's rectangle holds drawn pixels and the coins of a burst in flight show on their way.

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "content/ui_gallery.h"
#include "content/ui_gallery_kit.h"
#include "engine/core/find.h"
#include "engine/input/screen.h"
#include "engine/render/gl/gl_renderer.h"
#include "engine/render/gl/window.h"
#include "engine/testing/test_world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tests/pictures/picture.h"
#include "uikit/pon_currency_explosion.h"
#include "uikit/pon_snap_scroll_rect.h"
#include "uikit/pon_text_flash.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
const engine::Color32 kBackground(31, 41, 61, 255);  // the gallery camera's clear colour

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
    Picture Draw(const std::string& name) {
        const std::filesystem::path path = std::filesystem::current_path() / (name + ".png");
        EXPECT_TRUE(renderer->Screenshot(path));
        Picture picture(renderer->ReadPixels());
        EXPECT_EQ(picture.width(), window->drawableWidth());
        return picture;
    }

    // At least a twentieth of the rectangle drawn: a label's glyphs reach that, an empty box does not.
    static void ExpectDrawn(const Picture& picture, const char* name) {
        engine::Object* widget = engine::FindObject(name);
        ASSERT_NE(widget, nullptr) << name;
        const engine::Rect box = Picture::ScreenRect(engine::RectTransform::On(*widget)).Intersect(picture.Bounds());
        ASSERT_GT(box.width * box.height, 0.0f) << name << " is on the screen";
        EXPECT_GT(picture.CountDiffering(box, kBackground), static_cast<int>(box.width * box.height / 20)) << name;
    }

    engine::testing::TestWorld world;
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::GLRenderer> renderer;
};

TEST_F(GalleryScreenshot, TheControlsPageIsDrawnWithItsCjkLabel) {
    const Picture picture = Draw("ui-gallery-controls");
    EXPECT_GT(picture.CountStrokes(picture.Bounds()), picture.width() * picture.height() / 50)
        << "the picture is not uniform";
    engine::Object* label = engine::FindObject("CjkLabel");
    ASSERT_NE(label, nullptr);
    ASSERT_EQ(label->GetComponent<engine::Text>()->text(), content::kUiGalleryCjkText);
    const engine::Rect box = Picture::ScreenRect(engine::RectTransform::On(*label));
    ASSERT_GT(box.Intersect(picture.Bounds()).width, 0.0f);
    EXPECT_GT(picture.CountStrokes(box), 200) << "glyph strokes inside the CJK label";
    ExpectDrawn(picture, content::kGalleryTabsName);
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
    const Picture picture = Draw("ui-gallery-kit");

    for (const char* name : {"CoinSource", "CoinCounter", "BurstButton", "FillBar", "HealthBar", "PulseButton",
                             "BouncePanel", "FlashText", "Pressable", "PonButton", "Selectable", "Flash", "Popup",
                             "PopupEvents", "LoadingFrame", "LoadingPanel", content::kGalleryTabsName}) {
        ExpectDrawn(picture, name);
    }
    const engine::Matrix4 toScreen = burst->transform().localToWorldMatrix();
    int coins = 0;
    for (int i = burst->activeStartIndex(); i < burst->activeCount(); ++i) {
        const engine::Vector2 point = burst->particles()[static_cast<std::size_t>(i)].Point;
        const engine::Vector4 at = toScreen * engine::Vector4(point, 0.0f, 1.0f);
        const engine::Color32 pixel = picture.At(static_cast<int>(at.x), static_cast<int>(at.y));
        EXPECT_GT(pixel.r, 180) << "coin " << i;
        EXPECT_GT(pixel.g, 120) << "coin " << i;
        ++coins;
    }
    EXPECT_GT(coins, 0);
}

TEST_F(GalleryScreenshot, TheScrollPageShowsTheListInsideThePage) {
    ShowPage(2);
    world.Step(3);
    const Picture picture = Draw("ui-gallery-scroll");
    for (const char* name : {"VerticalPage", "HorizontalList", content::kGalleryTabsName}) ExpectDrawn(picture, name);
}

}  // namespace
