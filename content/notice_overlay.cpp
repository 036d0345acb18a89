#include "content/notice_overlay.h"

#include "content/overlay_widgets.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/default_controls.h"
#include "engine/ui/rect_transform.h"

namespace content {

namespace {

constexpr engine::Color kStripColor{0.55f, 0.1f, 0.1f, 0.92f};
constexpr float kStripHeight = 240.0f;
constexpr float kTextMargin = 40.0f;
constexpr int kFontSize = 40;

}  // namespace

// Each notice has a canvas of its own, which goes with everything on it when its time is up. It takes no input,
// so it needs no event system: it may show before the game scene has made one.
void NoticeOverlay::Show(const std::string& text, float seconds) {
    engine::Canvas& canvas = engine::DefaultControls::CreateCanvas("[Notice]");
    canvas.sortingOrder = kSortingOrder;
    engine::Object& root = canvas.object();
    engine::DontDestroyOnLoad(&root);
    engine::Image& strip = OverlayWidgets::FullScreenPanel(root, "Notice", kStripColor);
    strip.raycastTarget = false;
    engine::RectTransform& rect = strip.rectTransform();
    rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect.SetOffsetMin({0.0f, -kStripHeight});
    rect.SetOffsetMax({0.0f, 0.0f});
    engine::Text& label = OverlayWidgets::Label(strip.object(), text, kFontSize, engine::Color::white);
    label.rectTransform().SetOffsetMin({kTextMargin, 0.0f});
    label.rectTransform().SetOffsetMax({-kTextMargin, 0.0f});
    engine::Destroy(&root, seconds);
}

}  // namespace content
