/*
 * Lays out a progress bar with an icon beyond each end and returns references to the parts, so a
 * screen can fill them later. The slider is stretched over the bar, whose rectangle alone sets
 * size and place.
 */
#include "content/environment_slider.h"

#include "content/view_builders.h"
#include "engine/ui/default_controls.h"

namespace content {

namespace {

using namespace view_builders;

constexpr Vector2 kBarSize{600.0f, 40.0f};
constexpr Vector2 kIconSize{96.0f, 96.0f};
constexpr float kIconGap = 70.0f;  // between the bar's end and an icon's middle

}  // namespace

engine::Image& EnvironmentIcon(engine::Object& parent, float x) {
    engine::Image& icon = engine::DefaultControls::CreateImage(parent);
    Place(icon.rectTransform(), Vector2(0.5f), Vector2(x, 0.0f));
    icon.rectTransform().SetSizeDelta(kIconSize);
    icon.raycastTarget = false;
    return icon;
}

EnvironmentSliderParts BuildEnvironmentSlider(engine::Object& parent, Vector2 anchor, Vector2 position) {
    engine::RectTransform& bar = engine::DefaultControls::CreateUIObject("EnvironmentBar", &parent);
    Place(bar, anchor, position);
    bar.SetSizeDelta(kBarSize);
    engine::Slider& slider = engine::DefaultControls::CreateSlider(bar.object());
    Stretched(engine::RectTransform::On(slider.object()));
    slider.SetInteractable(false);
    // 300 + 70 = 370 from the middle; with icons 96 wide, 22 stay free between the bar's end and
    // an icon's edge.
    const float iconX = kBarSize.x / 2.0f + kIconGap;
    return {bar, slider, EnvironmentIcon(bar.object(), -iconX), EnvironmentIcon(bar.object(), iconX)};
}

}  // namespace content
