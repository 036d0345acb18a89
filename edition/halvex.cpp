/*
 * Forwards the game's requests for ads to MyAD and its reports to the analytics services. A
 * level's start and result each go out twice, once through GameTJ and once as a progression step.
 * Callers pair OnGameStarted with OnGameFinished, because the result is reported under the level
 * name that the start left in GameTJ.
 */
#include "edition/halvex.h"

#include <cmath>
#include <limits>

#include "edition/game_tj.h"
#include "edition/my_ad.h"
#include "engine/core/log.h"
#include "engine/math/mathf.h"
#include "engine/platform/services.h"
#include "flow/data_manager.h"

void Halvex::OnGameStarted() {
    // With RaceNum 4 the level is reported as "level_5". The saturating add keeps the largest int
    // from overflowing.
    GameTJ::Level_Enter(engine::Mathf::SaturatingAdd(DataManager::GetRaceSettings().RaceNum, 1));
    engine::Services::Analytics().Progression(engine::ProgressionStatus::Start, kGameProgression, 0);
}

void Halvex::OnGameFinished(bool levelComplete, float score) {
    // The level name comes from the last start and not from RaceNum, so a race number that has
    // moved on in between does not change which level is reported.
    if (levelComplete) {
        GameTJ::Level_Succ();
    } else {
        GameTJ::Level_Fail();
    }
    engine::Services::Analytics().Progression(
        levelComplete ? engine::ProgressionStatus::Complete : engine::ProgressionStatus::Fail, kGameProgression,
        WholeScore(score));
}

void Halvex::TrackCustomEvent(const std::string& eventName) {
    engine::Log::Debug("[Halvex:TrackCustomEvent] " + eventName);
    engine::Services::Analytics().CustomEvent(eventName);
}

void Halvex::TrackCustomEvent(const std::string& eventName, const EventProperties& /*eventProperties*/) {
    TrackCustomEvent(eventName);
}

// Passing false makes each true answer count as a video offer in the channel's analytics, so this
// belongs where a button is about to be shown and not in a polling loop.
bool Halvex::IsRewardedVideoAvailable(const std::string& adName) { return MyAD::IsVideoReady(adName, false); }

void Halvex::ShowRewardedVideo(const std::string& adName, std::function<void(bool watched)> onComplete,
                               const std::string& /*tag*/) {
    MyAD::OpenVideo(adName, std::move(onComplete));
}

void Halvex::ShowInterstitial(const std::string& adName, const std::function<void()>& onComplete,
                              bool /*ignoreConditions*/, const std::string& /*tag*/) {
    // An empty name opens nothing, yet onComplete still runs, so the caller's flow goes on either
    // way.
    MyAD::OpenPlaque(adName);
    if (onComplete) onComplete();
}

void Halvex::ShowBanner(const std::function<void(float)>& onBannerDisplayed) {
    MyAD::OpenBanner();
    // Runs right after the request and passes 0, whatever the channel does with the banner.
    if (onBannerDisplayed) onBannerDisplayed(0.0f);
}

void Halvex::HideBanner() { MyAD::CloseBanner(); }

void Halvex::ShowCrossPromo() { MyAD::ShowHutui(); }

void Halvex::HideCrossPromo() { MyAD::HideHutui(); }

void Halvex::SetInterstitialAdsDisplayConditions(int delayInSecondsBeforeFirstInterstitialAd,
                                                 int delayInSecondsBetweenInterstitialAds,
                                                 int maxGamesBetweenInterstitialAds) {
    // The values are matched by position to the struct's fields. All three are ints, so a changed
    // order would still compile.
    s_DisplayConditions = {delayInSecondsBeforeFirstInterstitialAd, delayInSecondsBetweenInterstitialAds,
                           maxGamesBetweenInterstitialAds};
}

void Halvex::ShowCohortDebugMenu() { engine::Services::Analytics().ShowCohortDebugMenu(); }

// A score beyond the int range is held at its end and one that is not a number counts as 0, rather than
// leaving the conversion undefined.
int Halvex::WholeScore(float score) {
    // This test has to come first: a NaN fails both range checks below and would reach the cast.
    if (std::isnan(score)) return 0;
    // A double holds both ends of the int range exactly, which a float does not. 12.9 gives 12,
    // -12.9 gives -12, and 3e9 or infinity gives 2147483647.
    const double whole = std::trunc(static_cast<double>(score));
    if (whole <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    if (whole >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return static_cast<int>(whole);
}
