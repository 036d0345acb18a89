#pragma once
// What the desktop stand-in's ads look like in a window: a rewarded video is a full-screen placeholder with
// its countdown and a close button, an interstitial a closable full-screen card, the banner a strip along the
// bottom and a native ad a panel over its rectangle.

#include <map>
#include <string>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/platform/desktop_ad_presenter.h"
#include "engine/ui/text.h"

namespace content {

class DesktopAdOverlay final : public engine::DesktopAdPresenter {
public:
    static constexpr int kSortingOrder = 1000;  // above the exit dialog too: an ad covers everything

    void Show(const engine::DesktopAdView& view) override;
    void Countdown(const std::string& adName, int secondsLeft) override;
    void Hide(const std::string& adName) override;

private:
    engine::Object& BuildPlaceholder(engine::Object& canvas, const engine::DesktopAdView& view);
    static void PlaceOver(engine::Object& placeholder, const engine::AdRect& screenRect, float scaleFactor);
    static std::string CountdownText(int secondsLeft);

    engine::Ref<engine::Object> m_Canvas;
    std::map<std::string, engine::Ref<engine::Object>> m_Placeholders;
    std::map<std::string, engine::Ref<engine::Text>> m_Countdowns;
};

}  // namespace content
