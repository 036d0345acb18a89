#pragma once
// The front through which the whole game asks for ads and reports analytics. In this edition every ad goes
// to the channel's placements through MyAD, the level reports also reach the channel's analytics (GameTJ),
// and custom events and the game's start and end go to the analytics service.

#include <functional>
#include <map>
#include <string>
#include <variant>

// The interstitial pacing of the configuration model's "config" row.
struct InterstitialAdsDisplayConditions {
    int delayInSecondsBeforeFirstInterstitialAd = 0;
    int delayInSecondsBetweenInterstitialAds = 0;
    int maxGamesBetweenInterstitialAds = 0;
};

class Halvex {
public:
    using EventValue = std::variant<bool, int, std::string>;
    using EventProperties = std::map<std::string, EventValue>;

    // Level "level_" + (race number + 1) starts, for the channel and the analytics service.
    static void OnGameStarted();
    // `score` is cut to a whole number toward zero for the analytics service.
    static void OnGameFinished(bool levelComplete, float score);

    // The properties stay with the caller: the analytics service takes the bare event.
    static void TrackCustomEvent(const std::string& eventName);
    static void TrackCustomEvent(const std::string& eventName, const EventProperties& eventProperties);

    static bool IsRewardedVideoAvailable(const std::string& adName);
    static void ShowRewardedVideo(const std::string& adName, std::function<void(bool watched)> onComplete,
                                  const std::string& tag = "");
    // onComplete runs at once, without waiting for the interstitial to close; no pacing applies.
    static void ShowInterstitial(const std::string& adName, const std::function<void()>& onComplete = {},
                                 bool ignoreConditions = false, const std::string& tag = "");
    static bool IsInterstitialAvailable() { return true; }
    static void ShowBanner(const std::function<void(float)>& onBannerDisplayed = {});
    static void HideBanner();
    static void ShowCrossPromo();
    static void HideCrossPromo();

    // Kept for an edition that paces its interstitials; this one opens one at every request.
    static void SetInterstitialAdsDisplayConditions(int delayInSecondsBeforeFirstInterstitialAd,
                                                    int delayInSecondsBetweenInterstitialAds,
                                                    int maxGamesBetweenInterstitialAds);
    static const InterstitialAdsDisplayConditions& DisplayConditions() { return s_DisplayConditions; }

    static void ShowCohortDebugMenu();

    static constexpr const char* kGameProgression = "game";

private:
    static int WholeScore(float score);

    static inline InterstitialAdsDisplayConditions s_DisplayConditions;
};
