#pragma once
// A test world with recording channel and analytics services in use, real ads (no test-ad switch) and no level
// started yet.

#include <memory>

#include "edition/game_tj.h"
#include "engine/platform/services.h"
#include "engine/testing/recording_analytics_service.h"
#include "engine/testing/recording_channel_service.h"
#include "engine/testing/test_world.h"
#include "flow/data_manager.h"
#include "flow/game_test.h"

class EditionFixture {
public:
    EditionFixture() {
        engine::Services::UseChannel(channel);
        engine::Services::UseAnalytics(analytics);
        GameTest::isTestAd = false;
        GameTJ::ResetForTests();
        DataManager::ResetState();
    }
    ~EditionFixture() {
        engine::Services::Reset();
        GameTest::isTestAd = true;
    }

    engine::testing::TestWorld world;
    std::shared_ptr<engine::testing::RecordingChannelService> channel =
        std::make_shared<engine::testing::RecordingChannelService>();
    std::shared_ptr<engine::testing::RecordingAnalyticsService> analytics =
        std::make_shared<engine::testing::RecordingAnalyticsService>();
};
