#pragma once
// The skin shop screen; its canvas renders in camera space while the shop is open, so the skins stand in 3D.

#include "engine/ui/canvas.h"
#include "screens/view.h"

class ShopView : public View<ShopView> {
public:
    engine::Ref<engine::Canvas> m_ShopCanvas;

    void SetRenderMode(engine::RenderMode mode) {
        if (engine::Canvas* canvas = m_ShopCanvas.get()) canvas->renderMode = mode;
    }
};
