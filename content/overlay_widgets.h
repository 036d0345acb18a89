#pragma once
// The few pieces the edition's and the desktop stand-ins' overlays are made of: an overlay canvas of their own,
// a full-screen panel, a text and a button.

#include <functional>
#include <string>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace content {

struct OverlayWidgets {
    // An overlay canvas drawn above the game's screens, with an event system when the world has none, kept
    // across scene loads; made on first use and made again once its world is gone.
    static engine::Object& Canvas(engine::Ref<engine::Object>& cache, const std::string& name, int sortingOrder);
    static engine::Image& FullScreenPanel(engine::Object& parent, const std::string& name, engine::Color color);
    // A box of `size` canvas units at the centre of its parent.
    static engine::Image& CentredBox(engine::Object& parent, const std::string& name, engine::Vector2 size);
    // Spans its parent, centred.
    static engine::Text& Label(engine::Object& parent, const std::string& text, int fontSize, engine::Color color);
    // `position` is its centre, from its parent's centre.
    static engine::Button& Button(engine::Object& parent, const std::string& label, engine::Vector2 position,
                                  std::function<void()> onClick = {});
};

}  // namespace content
