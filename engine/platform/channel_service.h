#pragma once
// The distribution channel the game is published through. It serves ads by placement name, takes the level
// and video analytics, knows the channel and app names, opens its pages and may bring its own exit dialog.

#include <functional>
#include <string>

namespace engine {

// A rectangle of the screen in pixels, origin at the lower left, as the UI lays it out.
struct AdRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

class ChannelService {
public:
    // True when a rewarded video was watched to the end.
    using AdCallback = std::function<void(bool watched)>;

    virtual ~ChannelService() = default;

    // Ads by placement. A rewarded video answers its callback exactly once; interstitials and the banner are
    // opened without one.
    virtual void OpenAd(const std::string& adName, AdCallback callBackFun = {}) = 0;
    virtual bool IsAdReady(const std::string& adName) = 0;
    virtual bool IsAdBeOpenInLevel(const std::string& adName, int level) = 0;
    virtual void CloseAd(const std::string& adName) = 0;
    virtual void OpenNativeAd(const AdRect& rect, const std::string& adName) = 0;

    // Channel analytics.
    virtual void TJCustomEvent(const std::string& eventId, const std::string& label) = 0;
    virtual void StartLevel(const std::string& level) = 0;
    virtual void FinishLevel(const std::string& level, const std::string& score) = 0;
    virtual void FailLevel(const std::string& level, const std::string& score) = 0;

    // Empty when the channel does not say.
    virtual std::string ChannelName() const = 0;
    virtual std::string GetAppName() const = 0;

    virtual void OpenPrivacyPolicy() = 0;
    virtual void OpenUserAgreement() = 0;
    virtual void OpenMoreGames() = 0;
    // Whether the channel has a more-games page to offer a button for.
    virtual bool IsMoreGameBtn() const = 0;

    // Whether the channel brings an exit dialog of its own, and opening it.
    virtual bool IsSupportExit() const = 0;
    virtual void OpenExitGame() = 0;
    // Hands the system Back key to the game (delivered as Escape).
    virtual void SetKeyEnable() = 0;
    virtual void ApplicationExit() = 0;
};

}  // namespace engine
