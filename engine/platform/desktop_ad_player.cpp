/*
 * Keeps the open ads in a map by placement name and tells an optional presenter what to draw.
 * Opening a placement first closes the ad already there. An early close and a finished countdown
 * both lead to End, which removes the entry, hides the placeholder and then runs the callback with
 * the outcome.
 */
#include "engine/platform/desktop_ad_player.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

void DesktopAdPlayer::OpenVideo(const std::string& adName, ChannelService::AdCallback onWatched) {
    Close(adName);
    OpenAd& ad = m_Open[adName] = OpenAd{DesktopAdKind::RewardedVideo, kVideoSeconds, std::move(onWatched)};
    Show(adName, ad, {});
}

void DesktopAdPlayer::Open(const std::string& adName, DesktopAdKind kind, AdRect rect) {
    Close(adName);
    OpenAd& ad = m_Open[adName] = OpenAd{kind, 0.0f, {}};
    Show(adName, ad, rect);
}

void DesktopAdPlayer::Close(const std::string& adName) {
    if (IsOpen(adName)) End(adName, false);
}

void DesktopAdPlayer::Advance(float realSeconds) {
    // Finished ads are ended after the loop, because End removes entries from m_Open and its
    // callbacks may open or close others.
    std::vector<std::string> finished;
    for (auto& [adName, ad] : m_Open) {
        if (ad.kind != DesktopAdKind::RewardedVideo) continue;
        // The presenter hears only of changes in the displayed second: going from 3.0 to 2.9 still
        // shows 3, and reaching 2.0 shows 2.
        const int before = WholeSeconds(ad.secondsLeft);
        ad.secondsLeft -= realSeconds;
        if (ad.secondsLeft <= 0.0f) {
            finished.push_back(adName);
        } else if (m_Presenter && WholeSeconds(ad.secondsLeft) != before) {
            m_Presenter->Countdown(adName, WholeSeconds(ad.secondsLeft));
        }
    }
    for (const std::string& adName : finished) End(adName, true);
}

bool DesktopAdPlayer::IsOpen(const std::string& adName) const { return m_Open.contains(adName); }

std::optional<DesktopAdKind> DesktopAdPlayer::KindOf(const std::string& adName) const {
    auto it = m_Open.find(adName);
    if (it == m_Open.end()) return std::nullopt;
    return it->second.kind;
}

bool DesktopAdPlayer::HasOpenVideo() const {
    for (const auto& [adName, ad] : m_Open) {
        if (ad.kind == DesktopAdKind::RewardedVideo) return true;
    }
    return false;
}

void DesktopAdPlayer::UsePresenter(std::shared_ptr<DesktopAdPresenter> presenter) {
    m_Presenter = std::move(presenter);
}

void DesktopAdPlayer::Show(const std::string& adName, const OpenAd& ad, AdRect rect) {
    if (!m_Presenter) return;
    m_Presenter->Show(DesktopAdView{adName, ad.kind, WholeSeconds(ad.secondsLeft), rect,
                                    [player = weak_from_this(), adName] {
                                        if (auto alive = player.lock()) alive->Close(adName);
                                    }});
}

void DesktopAdPlayer::End(const std::string& adName, bool watched) {
    // The extracted node owns the callback, keeping it alive while it runs although the map no
    // longer has the entry.
    auto node = m_Open.extract(adName);
    if (m_Presenter) m_Presenter->Hide(adName);
    if (node.mapped().onWatched) node.mapped().onWatched(watched);
}

// Rounds up, so 0.2 s left still shows 1; anything below zero counts as 0.
int DesktopAdPlayer::WholeSeconds(float seconds) { return static_cast<int>(std::ceil(std::max(seconds, 0.0f))); }

}  // namespace engine
