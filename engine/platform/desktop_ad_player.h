#pragma once
// The desktop stand-in's ads: what is open, the rewarded video's countdown and its outcome. A rewarded video
// runs for kVideoSeconds of real time and then ends watched; closed before that, it ends not watched. Every
// video answers exactly once, whatever happens to it.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/channel_service.h"
#include "engine/platform/desktop_ad_presenter.h"

namespace engine {

// Held by shared_ptr: a presenter's close button keeps only a weak hold on the player.
class DesktopAdPlayer : public std::enable_shared_from_this<DesktopAdPlayer> {
public:
    static constexpr float kVideoSeconds = 3.0f;

    // A placement already open is closed first (a video of it ends not watched).
    void OpenVideo(const std::string& adName, ChannelService::AdCallback onWatched);
    void Open(const std::string& adName, DesktopAdKind kind, AdRect rect = {});
    // A video still counting down ends not watched. Closing what is not open does nothing.
    void Close(const std::string& adName);
    // Counts down the open videos by real seconds.
    void Advance(float realSeconds);

    bool IsOpen(const std::string& adName) const;
    std::optional<DesktopAdKind> KindOf(const std::string& adName) const;
    bool HasOpenVideo() const;

    void UsePresenter(std::shared_ptr<DesktopAdPresenter> presenter);

private:
    struct OpenAd {
        DesktopAdKind kind;
        float secondsLeft = 0.0f;
        ChannelService::AdCallback onWatched;
    };

    void Show(const std::string& adName, const OpenAd& ad, AdRect rect);
    // Takes the ad out before answering, so the answer may open the next one.
    void End(const std::string& adName, bool watched);
    static int WholeSeconds(float seconds);

    std::map<std::string, OpenAd> m_Open;
    std::shared_ptr<DesktopAdPresenter> m_Presenter;
};

}  // namespace engine
