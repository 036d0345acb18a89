/*
 * Stands in for an ad and analytics channel: calls are recorded as JSON, and ads go to a
 * DesktopAdPlayer that DesktopAdClock advances. OpenAd picks the kind of ad from its arguments,
 * and a rewarded video's outcome comes back through a wrapper around the caller's callback. Page
 * calls open a URL and exit calls quit the application, in both cases after the record is made.
 */
#include "engine/platform/desktop_channel_service.h"

#include "engine/core/log.h"
#include "engine/platform/app_folders.h"
#include "engine/platform/desktop_ad_clock.h"

namespace engine {

DesktopChannelService::DesktopChannelService(DesktopChannelSettings settings) : m_Settings(std::move(settings)) {}

// Sets the channel name alone; the other settings keep their defaults.
DesktopChannelService::DesktopChannelService(std::string channelName)
    : DesktopChannelService(DesktopChannelSettings{.channelName = std::move(channelName)}) {}

void DesktopChannelService::OpenAd(const std::string& adName, AdCallback callBackFun) {
    // The callback is tested before the name, so even the banner placement becomes a rewarded
    // video when one is given.
    if (callBackFun) {
        Record({{"call", "OpenAd"}, {"adName", adName}, {"kind", "rewarded_video"}});
        // Only videos count down, so only they need the clock. Calling this for each video is
        // fine, as Track keeps one entry per player.
        DesktopAdClock::Track(m_Player);
        // The outcome is recorded before the caller hears it, so AdResult precedes whatever the
        // callback records. Reopening a placement whose video is still running gives OpenAd for
        // the new one first, then AdResult with watched false for the old one.
        m_Player->OpenVideo(adName, [this, adName, answer = std::move(callBackFun)](bool watched) {
            Record({{"call", "AdResult"}, {"adName", adName}, {"watched", watched}});
            answer(watched);
        });
        return;
    }
    const bool banner = adName == m_Settings.bannerAdName;
    Record({{"call", "OpenAd"}, {"adName", adName}, {"kind", banner ? "banner" : "interstitial"}});
    m_Player->Open(adName, banner ? DesktopAdKind::Banner : DesktopAdKind::Interstitial);
}

// A desktop always has a placeholder to show.
bool DesktopChannelService::IsAdReady(const std::string& /*adName*/) { return true; }

// The placement plays no part: level 0 and above allow ads, negative levels do not.
bool DesktopChannelService::IsAdBeOpenInLevel(const std::string& /*adName*/, int level) { return level >= 0; }

void DesktopChannelService::CloseAd(const std::string& adName) {
    // The player would ignore this close anyway; returning here keeps it out of the events file.
    // For a running video, the CloseAd record is followed by AdResult with watched false.
    if (!m_Player->IsOpen(adName)) return;
    Record({{"call", "CloseAd"}, {"adName", adName}});
    m_Player->Close(adName);
}

void DesktopChannelService::OpenNativeAd(const AdRect& rect, const std::string& adName) {
    // The inner braces make "rect" an array of four numbers, in the order x, y, width, height.
    Record({{"call", "OpenNativeAd"},
            {"adName", adName},
            {"rect", {rect.x, rect.y, rect.width, rect.height}}});
    m_Player->Open(adName, DesktopAdKind::NativeAd, rect);
}

void DesktopChannelService::TJCustomEvent(const std::string& eventId, const std::string& label) {
    Record({{"call", "TJCustomEvent"}, {"eventId", eventId}, {"label", label}});
}

void DesktopChannelService::StartLevel(const std::string& level) {
    Record({{"call", "StartLevel"}, {"level", level}});
}

void DesktopChannelService::FinishLevel(const std::string& level, const std::string& score) {
    Record({{"call", "FinishLevel"}, {"level", level}, {"score", score}});
}

void DesktopChannelService::FailLevel(const std::string& level, const std::string& score) {
    Record({{"call", "FailLevel"}, {"level", level}, {"score", score}});
}

void DesktopChannelService::OpenPrivacyPolicy() { OpenPage("privacy policy", m_Settings.privacyPolicyUrl); }
void DesktopChannelService::OpenUserAgreement() { OpenPage("user agreement", m_Settings.userAgreementUrl); }
void DesktopChannelService::OpenMoreGames() { OpenPage("more games", m_Settings.moreGamesUrl); }

void DesktopChannelService::OpenExitGame() {
    // Recorded before Quit, so the event is already handed to the file when the run is asked to
    // end.
    Record({{"call", "OpenExitGame"}});
    AppFolders::Quit();
}

void DesktopChannelService::SetKeyEnable() { Log::Debug("[DesktopChannel] Escape delivers the Back key"); }

void DesktopChannelService::ApplicationExit() {
    Record({{"call", "ApplicationExit"}});
    AppFolders::Quit();
}

void DesktopChannelService::OpenPage(const char* page, const std::string& url) {
    // The label tells the three pages apart in the events file, whatever URLs the settings give
    // them.
    Record({{"call", "OpenPage"}, {"page", page}, {"url", url}});
    AppFolders::OpenURL(url);
}

void DesktopChannelService::Record(nlohmann::ordered_json record) const {
    Log::Debug("[DesktopChannel] {}", record.dump());
    m_Events.Append(record);
}

}  // namespace engine
