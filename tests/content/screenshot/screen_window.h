#pragma once
// A hidden window of the phone's shape drawn through the GL backend, for the screenshot tests of the screens:
// the screen takes the window's size before any layout is built, and each picture is written as a PNG into the
// build folder and read back.

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/find.h"
#include "engine/input/screen.h"
#include "engine/render/gl/gl_renderer.h"
#include "engine/render/gl/window.h"
#include "engine/ui/rect_transform.h"
#include "tests/pictures/picture.h"

class ScreenWindow {
public:
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;

    ScreenWindow() : window(engine::Window::Create({.width = kWidth, .height = kHeight, .hidden = true})) {
        if (!window) return;
        renderer = std::make_unique<engine::GLRenderer>(*window);
        engine::Screen::SetSize(window->drawableWidth(), window->drawableHeight());
    }

    // Draws the frame, writes it into the build folder and reads it back.
    Picture Draw(const std::string& name) {
        const std::filesystem::path path = std::filesystem::current_path() / (name + ".png");
        EXPECT_TRUE(renderer->Screenshot(path));
        Picture picture(renderer->ReadPixels());
        EXPECT_EQ(picture.width(), window->drawableWidth());
        return picture;
    }

    // At least a twentieth of the widget's rectangle drawn over `background`: a label's glyphs reach that, an
    // empty box does not.
    static void ExpectDrawn(const Picture& picture, const engine::RectTransform& widget, engine::Color32 background,
                            const std::string& name) {
        const engine::Rect box = Picture::ScreenRect(widget).Intersect(picture.Bounds());
        ASSERT_GT(box.width * box.height, 0.0f) << name << " is on the screen";
        EXPECT_GT(picture.CountDiffering(box, background), static_cast<int>(box.width * box.height / 20)) << name;
    }
    static void ExpectDrawn(const Picture& picture, const char* name, engine::Color32 background) {
        engine::Object* widget = engine::FindObject(name);
        ASSERT_NE(widget, nullptr) << name;
        ExpectDrawn(picture, engine::RectTransform::On(*widget), background, name);
    }

    // Glyph strokes (or any drawing) inside the widget's rectangle.
    static int StrokesIn(const Picture& picture, const engine::RectTransform& widget) {
        return picture.CountStrokes(Picture::ScreenRect(widget).Intersect(picture.Bounds()));
    }

    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::GLRenderer> renderer;
};
