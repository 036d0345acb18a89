#pragma once
// How a selectable looks in each of its states: tint colours, swapped sprites or animator triggers.

#include <string>

#include "engine/math/color.h"
#include "engine/ui/sprite.h"

namespace engine {

struct ColorBlock {
    Color normalColor = Color::white;
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;  // seconds of real time
};

struct SpriteState {
    SpritePtr highlightedSprite;
    SpritePtr pressedSprite;
    SpritePtr selectedSprite;
    SpritePtr disabledSprite;
};

struct AnimationTriggers {
    std::string normalTrigger = "Normal";
    std::string highlightedTrigger = "Highlighted";
    std::string pressedTrigger = "Pressed";
    std::string selectedTrigger = "Selected";
    std::string disabledTrigger = "Disabled";
};

}  // namespace engine
