#pragma once
// The newsfeed tests' world: the live-ops world with the settings asset, documents and images written for the
// test, and the outcomes of both managers counted.

#include <string>
#include <vector>

#include "liveops/Newsfeed/news_model.h"
#include "liveops_fixture.h"

namespace liveops_testing {

// An address no peer listens on: the connection is refused at once.
inline constexpr const char* kClosedPort = "http://127.0.0.1:1";

// The settings asset with both address templates.
std::string NewsfeedAdminJson(const std::string& uri, const std::string& fallbackUri, bool enable = true);
std::string SettingsJson(int version, const std::string& fileUrl, bool enabled = true);
// One item; the dates are ISO texts.
std::string NewsJson(int id, const std::string& start, const std::string& end, bool pinned = false,
                     const std::string& resource = "", const std::string& thumb = "thumb.png",
                     const std::string& main = "main.png");
std::string ListJson(const std::string& baseUri, const std::vector<std::string>& items);
std::vector<std::uint8_t> PngBytes(int width, int height);

class NewsfeedTest : public LiveopsTest {
protected:
    NewsfeedTest();
    ~NewsfeedTest() override;

    // Both managers and the counts back at the start, as in a new run.
    void Restart();
    // Settings then list, as the coordinator chains them; true when both ended.
    bool LoadSettings(const std::string& uri, const std::string& fallbackUri = kClosedPort);
    bool LoadList();
    // Items in the order the manager shows them, by id.
    std::vector<int> NewsIds() const;

    int settingsInits = 0;
    std::vector<std::string> settingsErrors;
    int listInits = 0;
    std::vector<std::string> listErrors;
    std::vector<int> roosterCounts;
};

}  // namespace liveops_testing
