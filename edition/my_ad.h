#pragma once
// The edition's ad wrapper over the channel's placements: readiness, rewarded videos with the channel's video
// events, interstitials, the banner and the cross-promotion item. With the test-ad switch every video is ready
// and watched at once.

#include <functional>
#include <string>

class MyAD {
public:
    using PlayedCallback = std::function<void(bool watched)>;

    // A channel that has not answered a video after this long is taken to have failed it, so no caller waits
    // for good; a late answer is then ignored.
    static constexpr double kVideoAnswerTimeoutSeconds = 120.0;

    // notForUI false: the answer decides whether a video button shows, so a true answer also reports the offer.
    static bool IsVideoReady(const std::string& adName, bool notForUI = false);
    // onPlayed runs exactly once: true when the video was watched to the end.
    static void OpenVideo(const std::string& adName, PlayedCallback onPlayed);

    static void OpenPlaque(const std::string& adName);
    static void ClosePlaque(const std::string& adName);
    static void OpenPlaqueByLevel(const std::string& adName, int level);
    static void OpenBanner();
    static void CloseBanner();

    static void ShowHutui();
    static void HideHutui();

private:
    static void Played(const std::string& adName, bool watched, const PlayedCallback& onPlayed);
    static void SetHutuiVisible(bool isShow);
};
