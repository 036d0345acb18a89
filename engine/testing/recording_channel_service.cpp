/*
 * Records channel operations as text and gives the answers a test has set. The overridden
 * operations here go through Record, which appends to `calls`; the queries answered inside the
 * class leave no entry. Callbacks given to OpenAd queue up until AnswerVideo runs them, oldest
 * first, so nothing is answered during OpenAd itself.
 */
#include "engine/testing/recording_channel_service.h"

#include <utility>

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace engine::testing {

void RecordingChannelService::OpenAd(const std::string& adName, AdCallback callBackFun) {
    Record("OpenAd", {adName, callBackFun ? "callback" : "none"});
    // An ad opened without a callback is recorded but does not wait, so WaitingVideos() does not
    // count it.
    if (callBackFun) m_WaitingVideos.push_back(std::move(callBackFun));
}

bool RecordingChannelService::IsAdReady(const std::string& adName) {
    Record("IsAdReady", {adName});
    return readyAds.contains(adName);
}

bool RecordingChannelService::IsAdBeOpenInLevel(const std::string& adName, int level) {
    Record("IsAdBeOpenInLevel", {adName, std::to_string(level)});
    return allowedInLevel;
}

void RecordingChannelService::CloseAd(const std::string& adName) { Record("CloseAd", {adName}); }

void RecordingChannelService::OpenNativeAd(const AdRect& rect, const std::string& adName) {
    // The four numbers are joined by spaces so the rectangle stays one argument, as in
    // "OpenNativeAd(0 0 320 50, banner)".
    Record("OpenNativeAd", {fmt::format("{} {} {} {}", rect.x, rect.y, rect.width, rect.height), adName});
}

void RecordingChannelService::TJCustomEvent(const std::string& eventId, const std::string& label) {
    Record("TJCustomEvent", {eventId, label});
}

void RecordingChannelService::StartLevel(const std::string& level) { Record("StartLevel", {level}); }

void RecordingChannelService::FinishLevel(const std::string& level, const std::string& score) {
    Record("FinishLevel", {level, score});
}

void RecordingChannelService::FailLevel(const std::string& level, const std::string& score) {
    Record("FailLevel", {level, score});
}

void RecordingChannelService::OpenPrivacyPolicy() { Record("OpenPrivacyPolicy"); }
void RecordingChannelService::OpenUserAgreement() { Record("OpenUserAgreement"); }
void RecordingChannelService::OpenMoreGames() { Record("OpenMoreGames"); }
void RecordingChannelService::OpenExitGame() { Record("OpenExitGame"); }
void RecordingChannelService::SetKeyEnable() { Record("SetKeyEnable"); }
void RecordingChannelService::ApplicationExit() { Record("ApplicationExit"); }

bool RecordingChannelService::AnswerVideo(bool watched) {
    if (m_WaitingVideos.empty()) return false;
    AdCallback answer = std::move(m_WaitingVideos.front());
    // Taken off the queue before it runs, so a callback that opens another ad or calls AnswerVideo
    // finds the queue already up to date.
    m_WaitingVideos.pop_front();
    answer(watched);
    return true;
}

std::vector<std::string> RecordingChannelService::TakeCalls() { return std::exchange(calls, {}); }

std::vector<std::string> RecordingChannelService::CallsTo(const std::string& operation) const {
    std::vector<std::string> matching;
    for (const std::string& call : calls) {
        // The added bracket makes the whole name match: "OpenAd" finds "OpenAd(x, none)" but
        // "Open" finds nothing.
        if (call.starts_with(operation + "(")) matching.push_back(call);
    }
    return matching;
}

void RecordingChannelService::Record(const std::string& operation, const std::vector<std::string>& arguments) {
    calls.push_back(fmt::format("{}({})", operation, fmt::join(arguments, ", ")));
}

}  // namespace engine::testing
