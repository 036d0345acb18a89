/*
 * Passes ad requests on to the channel and reports rewarded videos to GameTJ along the way. A
 * video request starts in OpenVideo and ends in Played, which logs the outcome, reports it and
 * then tells the caller. Interstitials and the banner are plain requests without an answer.
 */
#include "edition/my_ad.h"

#include <memory>
#include <utility>

#include "edition/ad_names.h"
#include "edition/game_tj.h"
#include "edition/my_hutui.h"
#include "edition/video_answer_timeout.h"
#include "engine/core/find.h"
#include "engine/core/log.h"
#include "engine/platform/services.h"
#include "flow/game_test.h"

namespace {

const char* TrueOrFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

bool MyAD::IsVideoReady(const std::string& adName, bool notForUI) {
    engine::Log::Info("MyAD " + adName + " isReady ?");
    // With the test switch on, the channel is not asked at all.
    const bool ready = GameTest::isTestAd || engine::Services::Channel().IsAdReady(adName);
    engine::Log::Info("MyAD " + adName + " isReady = " + TrueOrFalse(ready));
    if (ready && !notForUI) GameTJ::VideoAD_Show(adName);
    return ready;
}

void MyAD::OpenVideo(const std::string& adName, PlayedCallback onPlayed) {
    GameTJ::VideoAD_Play(adName);
    if (GameTest::isTestAd) {
        // In test mode the callback runs before OpenVideo returns, so callers must have their
        // state ready before the call.
        Played(adName, true, onPlayed);
        return;
    }
    // The channel's answer and the deadline race; whichever comes first is the one answer, and an answer in time
    // drops the deadline.
    struct Pending {
        // A filled callback means the request is still unanswered, so callers must not pass an
        // empty one.
        PlayedCallback onPlayed;
        engine::RoutineHandle deadline;
    };
    // Shared by both closures, because either may run long after this function has returned.
    auto pending = std::make_shared<Pending>(Pending{std::move(onPlayed), {}});
    // The deadline is set before the ad is opened, so even an answer given during OpenAd finds a
    // handle to cancel.
    pending->deadline = VideoAnswerTimeout::Watch(kVideoAnswerTimeoutSeconds, [adName, pending] {
        if (!pending->onPlayed) return;
        engine::Log::Warning("MyAD " + adName + " gave no answer in time");
        // The exchange empties the shared callback before Played runs, so any further answer, even
        // one arriving from inside the callback, stops at the check above.
        Played(adName, false, std::exchange(pending->onPlayed, {}));
    });
    engine::Services::Channel().OpenAd(adName, [adName, pending](bool watched) {
        if (!pending->onPlayed) return;
        VideoAnswerTimeout::Cancel(pending->deadline);
        Played(adName, watched, std::exchange(pending->onPlayed, {}));
    });
}

void MyAD::OpenPlaque(const std::string& adName) {
    if (adName.empty()) return;
    engine::Services::Channel().OpenAd(adName);
}

void MyAD::ClosePlaque(const std::string& adName) {
    if (adName.empty()) return;
    engine::Services::Channel().CloseAd(adName);
}

void MyAD::OpenPlaqueByLevel(const std::string& adName, int level) {
    // A negative level is refused here and never reaches the channel, which otherwise decides
    // whether this level gets the ad.
    if (adName.empty() || level < 0) return;
    if (engine::Services::Channel().IsAdBeOpenInLevel(adName, level)) engine::Services::Channel().OpenAd(adName);
}

void MyAD::OpenBanner() { engine::Services::Channel().OpenAd(AdNames::Banner); }

void MyAD::CloseBanner() { engine::Services::Channel().CloseAd(AdNames::Banner); }

void MyAD::ShowHutui() { SetHutuiVisible(true); }

void MyAD::HideHutui() { SetHutuiVisible(false); }

void MyAD::Played(const std::string& adName, bool watched, const PlayedCallback& onPlayed) {
    engine::Log::Info("MyAD " + adName + " isPlayed = " + TrueOrFalse(watched));
    if (watched) {
        GameTJ::VideoAD_Success(adName);
    } else {
        GameTJ::VideoAD_Fail(adName);
    }
    // Called last, so the report of this video is already sent if the callback opens another one.
    onPlayed(watched);
}

void MyAD::SetHutuiVisible(bool isShow) {
    // Looked up on each call, so nothing is kept across scenes; without such an object the request
    // has no effect.
    if (MyHutui* hutui = engine::FindObjectOfType<MyHutui>()) hutui->SetVisible(isShow);
}
