/*
 * Plays rewarded videos from request to result on the desktop channel and reads back the events it
 * wrote to disk. A request goes through Halvex to the channel's player, which ends it either when
 * its playing time runs out or when the test closes it. The callback's result and the event file
 * are then checked together, so both ends of the path must agree.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "edition/ad_names.h"
#include "edition/halvex.h"
#include "engine/platform/desktop_channel_service.h"
#include "engine/platform/services.h"
#include "engine/testing/test_world.h"
#include "flow/game_test.h"
#include "tests/engine/platform_services/json_lines.h"

namespace {

// A rewarded video asked through the front on the desktop stand-in, as a player sees it.
class DesktopVideoTest : public ::testing::Test {
protected:
    // The test-ad switch must be off, or requests would be granted without reaching the desktop
    // player. The destructor puts back the services and the switch, which are shared by the whole
    // process.
    DesktopVideoTest() {
        engine::Services::UseChannel(channel);
        GameTest::isTestAd = false;
    }
    ~DesktopVideoTest() override {
        engine::Services::Reset();
        GameTest::isTestAd = true;
    }

    // Joins id and label with a space, so an event with an empty label keeps a trailing space, as
    // in "onVideoPlay ".
    std::vector<std::string> VideoEventsInFile() const {
        std::vector<std::string> events;
        for (const auto& record : ReadJsonLines(channel->Events().Path())) {
            if (record["call"] == "TJCustomEvent") events.push_back(record["eventId"].get<std::string>() + " " +
                                                                     record["label"].get<std::string>());
        }
        return events;
    }

    engine::testing::TestWorld world;
    std::shared_ptr<engine::DesktopChannelService> channel = std::make_shared<engine::DesktopChannelService>();
};

TEST_F(DesktopVideoTest, AWatchedVideoShowsThePlaceholderAndItsEventsReachTheFile) {
    // Left empty until the callback runs, which tells "not answered yet" apart from an answer of
    // false.
    std::optional<bool> watched;
    ASSERT_TRUE(Halvex::IsRewardedVideoAvailable(AdNames::Video_DoubleCoin));
    Halvex::ShowRewardedVideo(AdNames::Video_DoubleCoin, [&](bool result) { watched = result; });
    EXPECT_TRUE(channel->Player().IsOpen(AdNames::Video_DoubleCoin));

    world.StepSeconds(3.1);  // the desktop stand-in plays a video for 3 s
    EXPECT_EQ(watched, true);
    // The show event comes from the availability query above; the other three follow from playing
    // the video to its end.
    EXPECT_EQ(VideoEventsInFile(), (std::vector<std::string>{"onVideoShow trwk_AD_double", "onVideoPlay trwk_AD_double",
                                                             "onVideoCompleted trwk_AD_double",
                                                             "onVideoFinish trwk_AD_double"}));
}

TEST_F(DesktopVideoTest, AVideoClosedEarlyIsNotWatched) {
    std::optional<bool> watched;
    Halvex::ShowRewardedVideo(AdNames::Video_RVBoost, [&](bool result) { watched = result; });
    world.StepSeconds(1.0);
    // Closing after 1 s of the 3 s ends the video unwatched, and the callback has run by the time
    // Close returns.
    channel->Player().Close(AdNames::Video_RVBoost);

    EXPECT_EQ(watched, false);
    // No availability query was made, so there is no show event, and an unwatched video has no
    // completed event.
    EXPECT_EQ(VideoEventsInFile(), (std::vector<std::string>{"onVideoPlay ", "onVideoFinish "}));
}

}  // namespace
