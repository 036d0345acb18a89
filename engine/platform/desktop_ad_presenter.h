#pragma once
// How the desktop stand-in's ad placeholders look. The stand-in decides what is open and for how long; a
// presenter only draws it. Without one (a headless run) the placeholders run unseen.

#include <functional>
#include <string>

#include "engine/platform/channel_service.h"

namespace engine {

enum class DesktopAdKind { RewardedVideo, Interstitial, Banner, NativeAd };

struct DesktopAdView {
    std::string adName;
    DesktopAdKind kind = DesktopAdKind::Interstitial;
    int secondsLeft = 0;      // rewarded video: whole seconds of the countdown still to run
    AdRect rect;              // native ad: the rectangle it covers
    std::function<void()> close;  // the placeholder's close button
};

class DesktopAdPresenter {
public:
    virtual ~DesktopAdPresenter() = default;
    virtual void Show(const DesktopAdView& view) = 0;
    virtual void Countdown(const std::string& adName, int secondsLeft) = 0;
    virtual void Hide(const std::string& adName) = 0;
};

}  // namespace engine
