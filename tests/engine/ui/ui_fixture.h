#pragma once
// A test world with a screen of a chosen size and one overlay canvas scaled for the portrait reference.

#include <string>

#include <gtest/gtest.h>

#include "engine/input/screen.h"
#include "engine/testing/test_world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"

namespace engine::testing {

class UiFixture : public ::testing::Test {
protected:
    void SetUp() override { MakeScreen(1080, 1920); }

    void MakeScreen(int width, int height) {
        Screen::SetSize(width, height);
        if (!m_Canvas) {
            Object* root = Object::Create("Canvas");
            m_Canvas = root->AddComponent<Canvas>();
            root->AddComponent<CanvasScaler>();
        }
        Canvas::ForceUpdateCanvases();
    }

    // A child rectangle with the given anchors, pivot, position and size.
    RectTransform& Rect(const std::string& name, Object* parent, Vector2 anchorMin, Vector2 anchorMax,
                        Vector2 pivot, Vector2 position, Vector2 size) {
        Object* o = Object::Create(name, parent ? parent : &m_Canvas->object());
        RectTransform& r = RectTransform::On(*o);
        r.SetAnchors(anchorMin, anchorMax);
        r.SetPivot(pivot);
        r.SetAnchoredPosition(position);
        r.SetSizeDelta(size);
        return r;
    }

    // A centred rectangle at a position relative to the parent's centre.
    RectTransform& Box(const std::string& name, Object* parent, Vector2 position, Vector2 size) {
        return Rect(name, parent, Vector2(0.5f), Vector2(0.5f), Vector2(0.5f), position, size);
    }

    TestWorld m_World;
    Canvas* m_Canvas = nullptr;
};

}  // namespace engine::testing
