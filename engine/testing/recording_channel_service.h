#pragma once
// A channel service for tests: every call is written down as text ("OpenAd(coin_mfzs, callback)",
// "TJCustomEvent(onVideoShow, trwk_AD_coin)"), and rewarded videos wait until the test answers them.

#include <deque>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/channel_service.h"

namespace engine::testing {

class RecordingChannelService : public ChannelService {
public:
    void OpenAd(const std::string& adName, AdCallback callBackFun = {}) override;
    bool IsAdReady(const std::string& adName) override;
    bool IsAdBeOpenInLevel(const std::string& adName, int level) override;
    void CloseAd(const std::string& adName) override;
    void OpenNativeAd(const AdRect& rect, const std::string& adName) override;

    void TJCustomEvent(const std::string& eventId, const std::string& label) override;
    void StartLevel(const std::string& level) override;
    void FinishLevel(const std::string& level, const std::string& score) override;
    void FailLevel(const std::string& level, const std::string& score) override;

    std::string ChannelName() const override { return channelName; }
    std::string GetAppName() const override { return appName; }

    void OpenPrivacyPolicy() override;
    void OpenUserAgreement() override;
    void OpenMoreGames() override;
    bool IsMoreGameBtn() const override { return offersMoreGames; }

    bool IsSupportExit() const override { return supportsExit; }
    void OpenExitGame() override;
    void SetKeyEnable() override;
    void ApplicationExit() override;

    // Answers the oldest video still waiting; false when none waits.
    bool AnswerVideo(bool watched);
    std::size_t WaitingVideos() const { return m_WaitingVideos.size(); }

    // The calls recorded so far, and then forgets them.
    std::vector<std::string> TakeCalls();
    // Only the recorded calls whose text begins with `operation`.
    std::vector<std::string> CallsTo(const std::string& operation) const;

    std::string channelName;
    std::string appName;
    std::set<std::string> readyAds;  // IsAdReady answers true for these
    bool allowedInLevel = true;
    bool supportsExit = false;
    bool offersMoreGames = false;
    std::vector<std::string> calls;

private:
    void Record(const std::string& operation, const std::vector<std::string>& arguments = {});
    std::deque<AdCallback> m_WaitingVideos;
};

}  // namespace engine::testing
