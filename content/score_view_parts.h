#pragma once
// The pieces the race's heads-up display and result views share: their sizes and colours, boxes, coins and
// one-state animators, with the view builders' helpers.

#include <memory>
#include <string>
#include <vector>

#include "content/coin_sprite.h"
#include "content/view_builders.h"
#include "engine/anim/animator.h"
#include "engine/ui/image.h"

namespace content::score_view_parts {

using engine::Color;
using engine::Vector2;
using namespace view_builders;

inline constexpr int kHudFontSize = 56;
inline constexpr Vector2 kIconSize{64.0f, 64.0f};
inline constexpr Vector2 kRowSize{900.0f, 64.0f};
inline constexpr float kCoinBurstSize = 26.0f;
inline constexpr Color kGold{1.0f, 0.78f, 0.15f, 1.0f};
inline constexpr Color kToastColor{0.0f, 0.0f, 0.0f, 0.55f};
inline constexpr Color kLeaderColor{0.95f, 0.3f, 0.25f, 1.0f};

// An animator with one state of the given length; what the state looks like is the widget's own.
inline engine::Animator& StateAnimator(engine::Object& object, const std::string& state, float seconds,
                                       std::vector<engine::AnimatorStateEvent> events = {}) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->states.push_back({.name = state, .length = seconds, .events = std::move(events)});
    return *object.AddComponent<engine::Animator>(std::move(controller));
}

inline engine::Image& Box(engine::Object& parent, const std::string& name, Vector2 anchor, Vector2 position,
                          Vector2 size, Color color) {
    engine::Image& image = engine::DefaultControls::CreateImage(parent);
    image.object().SetName(name);
    Place(image.rectTransform(), anchor, position).SetSizeDelta(size);
    image.SetColor(color);
    image.raycastTarget = false;
    return image;
}

inline engine::Image& CoinIcon(engine::Object& parent, Vector2 anchor, Vector2 position) {
    engine::Image& coin = Box(parent, "Coin", anchor, position, kIconSize, Color::white);
    coin.SetSprite(CoinSprite());
    return coin;
}

}  // namespace content::score_view_parts
