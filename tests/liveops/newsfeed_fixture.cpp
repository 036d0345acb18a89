/*
 * Writes the JSON documents and PNG bytes the newsfeed tests need, and drives the two static
 * managers to an outcome. The managers' state outlives a test object, so both are reset at
 * construction, on Restart and at destruction. Their events land in counters and error lists,
 * which the load methods watch while they step the world.
 */
#include "newsfeed_fixture.h"

#include <fmt/format.h>

#include "engine/render/texture2d.h"
#include "liveops/Newsfeed/newsfeed_config_manager.h"
#include "liveops/Newsfeed/newsfeed_manager.h"

namespace liveops_testing {

using Pelmak::Newsfeed::NewsfeedConfigManager;
using Pelmak::Newsfeed::NewsfeedManager;

std::string NewsfeedAdminJson(const std::string& uri, const std::string& fallbackUri, bool enable) {
    // Doubled braces come out as single ones. The bool is written unquoted as true or false, which
    // is a JSON literal. Texts go in as they are, so callers must pass ones that need no escaping.
    return fmt::format(R"({{"NewsfeedUri": "{}", "NewsfeedFallbackUri": "{}", "S3BucketRegionEndPoint": "region",
        "S3Bucket": "bucket", "S3BucketPath": "newsfeed", "Enable": {}}})",
                       uri, fallbackUri, enable);
}

std::string SettingsJson(int version, const std::string& fileUrl, bool enabled) {
    return fmt::format(R"({{"Enabled": {}, "Version": {}, "FileURL": "{}"}})", enabled, version, fileUrl);
}

std::string NewsJson(int id, const std::string& start, const std::string& end, bool pinned, const std::string& resource,
                     const std::string& thumb, const std::string& main) {
    // Numbered placeholders let the id fill four places, and let the order differ from the
    // parameters: id 11 gives "Title 11" and "Text 11".
    return fmt::format(R"({{"Id": {0}, "TitleEn": "Title {0}", "ContentEn": "Text {0}", "TitleFr": "Titre {0}",
        "ThumbImage": "{1}", "MainImage": "{2}", "Resource": "{3}", "StartDate": "{4}", "EndDate": "{5}",
        "Pinned": {6}}})",
                       id, thumb, main, resource, start, end, pinned);
}

std::string ListJson(const std::string& baseUri, const std::vector<std::string>& items) {
    // The items are finished JSON objects, joined without quotes; no items give an empty array.
    return fmt::format(R"({{"S3BaseUri": "{}", "News": [{}]}})", baseUri, fmt::join(items, ", "));
}

std::vector<std::uint8_t> PngBytes(int width, int height) {
    return engine::Texture2D(width, height, engine::Color32(30, 140, 220, 255)).EncodeToPNG();
}

NewsfeedTest::NewsfeedTest() {
    m_World.clock().Set(engine::DateTime(2026, 5, 10, 12, 0, 0));
    Restart();
}

void NewsfeedTest::Restart() {
    NewsfeedConfigManager::ResetForTests();
    NewsfeedManager::ResetForTests();
    // Zeroed before the handlers are added, so the counts hold what happened since this restart.
    settingsInits = listInits = 0;
    settingsErrors.clear();
    listErrors.clear();
    roosterCounts.clear();
    NewsfeedConfigManager::OnInit.Add([this] { ++settingsInits; });
    NewsfeedConfigManager::OnError.Add([this](const std::string& error) { settingsErrors.push_back(error); });
    NewsfeedManager::OnInit.Add([this] { ++listInits; });
    NewsfeedManager::OnError.Add([this](const std::string& error) { listErrors.push_back(error); });
    NewsfeedManager::OnRooterChange.Add([this](int count) { roosterCounts.push_back(count); });
}

NewsfeedTest::~NewsfeedTest() {
    NewsfeedConfigManager::ResetForTests();
    NewsfeedManager::ResetForTests();
}

bool NewsfeedTest::LoadSettings(const std::string& uri, const std::string& fallbackUri) {
    WritePackaged("Resources/NewsfeedAdminModel.json", NewsfeedAdminJson(uri, fallbackUri));
    NewsfeedConfigManager::Init();
    // An error ends the wait as well as a success, so true does not mean that the settings loaded.
    // An outcome already counted since Restart would end it at once.
    return StepUntil([this] { return settingsInits + settingsErrors.size() > 0; }, 20.0);
}

bool NewsfeedTest::LoadList() {
    NewsfeedManager::Init();
    return StepUntil([this] { return listInits + listErrors.size() > 0; }, 20.0);
}

std::vector<int> NewsfeedTest::NewsIds() const {
    std::vector<int> ids;
    for (const auto& news : NewsfeedManager::News()) ids.push_back(news.Id);
    return ids;
}

}  // namespace liveops_testing
