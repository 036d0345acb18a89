#include <gtest/gtest.h>

#include "engine/platform/files.h"
#include "engine/testing/test_world.h"
#include "fuzz/liveops_fuzz.h"
#include "liveops_fixture.h"

namespace {

// The real packaged documents, from the source tree the tests run against.
liveops_fuzz::FuzzSeeds PackagedSeeds() {
    const std::filesystem::path data = engine::testing::TestWorld::PackagedFolder();
    return {engine::Files::ReadText(data / "Config/config_1.json").value_or(""),
            engine::Files::ReadText(data / "ConfigModel/config_model_1.json").value_or("")};
}

class LiveopsFuzzTest : public liveops_testing::LiveopsTest {};

TEST_F(LiveopsFuzzTest, HostileDocumentsNeverBreakTheReaders) {
    const auto seeds = PackagedSeeds();
    ASSERT_FALSE(seeds.config.empty());
    ASSERT_FALSE(seeds.model.empty());
    // Every load writes its cache and the preference store through to the disk, so the load chains run for
    // one case in twenty; the readers see all of them.
    const auto outcome = liveops_fuzz::RunLiveopsFuzz(seeds, 2000, 20261227, 20);
    EXPECT_EQ(outcome.cases, 2000);
    EXPECT_EQ(outcome.failures, 0) << outcome.firstFailure;
}

}  // namespace
