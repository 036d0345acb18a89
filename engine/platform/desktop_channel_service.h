#pragma once
// The channel as a desktop run knows it, real enough to play with: ads are placeholders drawn by a presenter
// (a rewarded video counts down and can be closed early), every ad and analytics call goes as a JSON line to
// "channel_events.jsonl" in the persistent folder, and the pages open in the browser.

#include <memory>
#include <string>

#include "engine/platform/channel_service.h"
#include "engine/platform/desktop_ad_player.h"
#include "engine/platform/json_lines_file.h"

namespace engine {

struct DesktopChannelSettings {
    std::string channelName = "desktop";  // --channel
    std::string appName = "Kestrune";
    std::string bannerAdName = "banner";   // the one placement shown as a strip
    std::string privacyPolicyUrl = "https://kestrune.example/privacy";
    std::string userAgreementUrl = "https://kestrune.example/agreement";
    std::string moreGamesUrl = "https://kestrune.example/games";
    bool supportsExitDialog = false;  // the game shows its own exit panel
};

class DesktopChannelService : public ChannelService {
public:
    static constexpr const char* kEventsFile = "channel_events.jsonl";

    explicit DesktopChannelService(DesktopChannelSettings settings = {});
    explicit DesktopChannelService(std::string channelName);

    // A callback makes the ad a rewarded video; the banner placement is a strip; anything else is an
    // interstitial.
    void OpenAd(const std::string& adName, AdCallback callBackFun = {}) override;
    bool IsAdReady(const std::string& adName) override;
    bool IsAdBeOpenInLevel(const std::string& adName, int level) override;
    void CloseAd(const std::string& adName) override;
    void OpenNativeAd(const AdRect& rect, const std::string& adName) override;

    void TJCustomEvent(const std::string& eventId, const std::string& label) override;
    void StartLevel(const std::string& level) override;
    void FinishLevel(const std::string& level, const std::string& score) override;
    void FailLevel(const std::string& level, const std::string& score) override;

    std::string ChannelName() const override { return m_Settings.channelName; }
    std::string GetAppName() const override { return m_Settings.appName; }

    void OpenPrivacyPolicy() override;
    void OpenUserAgreement() override;
    void OpenMoreGames() override;
    bool IsMoreGameBtn() const override { return !m_Settings.moreGamesUrl.empty(); }

    bool IsSupportExit() const override { return m_Settings.supportsExitDialog; }
    // The desktop's own exit dialog does not ask: it ends the run.
    void OpenExitGame() override;
    void SetKeyEnable() override;
    void ApplicationExit() override;

    DesktopAdPlayer& Player() { return *m_Player; }
    const JsonLinesFile& Events() const { return m_Events; }

private:
    void OpenPage(const char* page, const std::string& url);
    void Record(nlohmann::ordered_json record) const;

    DesktopChannelSettings m_Settings;
    std::shared_ptr<DesktopAdPlayer> m_Player = std::make_shared<DesktopAdPlayer>();
    JsonLinesFile m_Events{kEventsFile};
};

}  // namespace engine
