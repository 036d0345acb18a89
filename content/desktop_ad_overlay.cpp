/*
 * Draws one placeholder per ad name on a shared canvas. Show clears whatever the name had, builds
 * the panel and files it in a map; a rewarded video's countdown label goes into a second map under
 * the same name. Countdown rewrites that label, and Hide destroys the panel and drops both
 * entries. The close button only runs the callback that came with the view.
 */
#include "content/desktop_ad_overlay.h"

#include "content/overlay_widgets.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace content {

namespace {

constexpr engine::Color kVideoColor{0.05f, 0.05f, 0.08f, 0.95f};
constexpr engine::Color kInterstitialColor{0.12f, 0.25f, 0.45f, 0.95f};
constexpr engine::Color kBannerColor{0.95f, 0.8f, 0.2f, 1.0f};
constexpr engine::Color kNativeColor{0.3f, 0.7f, 0.5f, 1.0f};
constexpr engine::Color kLightText = engine::Color::white;
constexpr engine::Color kDarkText{0.1f, 0.1f, 0.1f, 1.0f};
constexpr float kBannerHeight = 150.0f;
constexpr engine::Vector2 kCloseOffset{-200.0f, -120.0f};  // from the top-right corner

}  // namespace

void DesktopAdOverlay::Show(const engine::DesktopAdView& view) {
    // Without this, a second Show for the same name would overwrite the map entry and leave the
    // old panel on the canvas with nothing to remove it by.
    Hide(view.adName);
    engine::Object& canvas = OverlayWidgets::Canvas(m_Canvas, "[DesktopAds]", kSortingOrder);
    m_Placeholders[view.adName] = &BuildPlaceholder(canvas, view);
}

void DesktopAdOverlay::Countdown(const std::string& adName, int secondsLeft) {
    auto it = m_Countdowns.find(adName);
    // Only a rewarded video files a label, so a tick for another kind of ad or for a hidden one
    // changes nothing.
    if (it != m_Countdowns.end() && it->second) it->second->SetText(CountdownText(secondsLeft));
}

void DesktopAdOverlay::Hide(const std::string& adName) {
    if (auto it = m_Placeholders.find(adName); it != m_Placeholders.end()) {
        if (it->second) engine::Destroy(it->second.get());
        m_Placeholders.erase(it);
    }
    m_Countdowns.erase(adName);
}

engine::Object& DesktopAdOverlay::BuildPlaceholder(engine::Object& canvas, const engine::DesktopAdView& view) {
    using engine::DesktopAdKind;
    const bool fullScreen = view.kind == DesktopAdKind::RewardedVideo || view.kind == DesktopAdKind::Interstitial;
    const engine::Color color = view.kind == DesktopAdKind::RewardedVideo  ? kVideoColor
                                : view.kind == DesktopAdKind::Interstitial ? kInterstitialColor
                                : view.kind == DesktopAdKind::Banner       ? kBannerColor
                                                                           : kNativeColor;
    engine::Object& placeholder = OverlayWidgets::FullScreenPanel(canvas, "Ad " + view.adName, color).object();
    engine::RectTransform& rect = engine::RectTransform::On(placeholder);
    if (view.kind == DesktopAdKind::Banner) {
        // Both anchors lie on the bottom edge, so the strip spans the full width and its top
        // offset sets how high it reaches.
        rect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
        rect.SetOffsetMax({0.0f, kBannerHeight});
    } else if (view.kind == DesktopAdKind::NativeAd) {
        PlaceOver(placeholder, view.rect, canvas.GetComponent<engine::Canvas>()->scaleFactor());
    }

    const char* title = view.kind == DesktopAdKind::RewardedVideo  ? "Rewarded video"
                        : view.kind == DesktopAdKind::Interstitial ? "Interstitial"
                        : view.kind == DesktopAdKind::Banner       ? "Banner"
                                                                   : "Native ad";
    OverlayWidgets::Label(placeholder, std::string(title) + "\n" + view.adName, fullScreen ? 72 : 36,
                          fullScreen ? kLightText : kDarkText);
    if (view.kind == DesktopAdKind::RewardedVideo) {
        engine::Text& countdown = OverlayWidgets::Label(placeholder, CountdownText(view.secondsLeft), 120, kLightText);
        countdown.rectTransform().SetOffsetMax({0.0f, -400.0f});
        m_Countdowns[view.adName] = &countdown;
    }
    if (fullScreen) {
        engine::Button& close = OverlayWidgets::Button(placeholder, "Close", kCloseOffset, view.close);
        // The close offset counts from the anchors, so with both in the top-right corner (-200,
        // -120) means left of it and below it.
        engine::RectTransform::On(close.object()).SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    }
    return placeholder;
}

// The rectangle comes in screen pixels; the canvas lays out in its own units.
void DesktopAdOverlay::PlaceOver(engine::Object& placeholder, const engine::AdRect& screenRect, float scaleFactor) {
    // A factor of zero or less counts as 1, which keeps the divisions below finite. With a factor
    // of 2, an ad 600 pixels wide at x = 100 becomes 300 units wide at x = 50.
    const float scale = scaleFactor > 0.0f ? scaleFactor : 1.0f;
    engine::RectTransform& rect = engine::RectTransform::On(placeholder);
    // With anchors and pivot in the bottom-left corner, the rectangle's x and y place the panel's
    // own lower-left corner.
    rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect.SetPivot({0.0f, 0.0f});
    rect.SetSizeDelta({screenRect.width / scale, screenRect.height / scale});
    rect.SetAnchoredPosition({screenRect.x / scale, screenRect.y / scale});
}

std::string DesktopAdOverlay::CountdownText(int secondsLeft) { return std::to_string(secondsLeft); }

}  // namespace content
