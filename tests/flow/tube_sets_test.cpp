// The track's tube-set queries on the real game scene, against the environment table of a model of the test's own.

#include "flow/environment_manager.h"
#include "flow/scene_manager.h"
#include "liveops/Config/config_manager.h"
#include "liveops/Config/config_model_manager.h"
#include "tests/flow/race_flow_fixture.h"

namespace {

using Pelmak::Config::ConfigModelManager;

class TubeSetsTest : public RaceFlowFixture {
protected:
    TubeSetsTest() {
        OpenMenu();
        EXPECT_TRUE(world.StepUntilReal([] { return ConfigModelManager::Initialised(); }, 15.0));
        track().tubeSets = {Kestrune::TubeSet{.id = "a"}, Kestrune::TubeSet{.id = "b"}, Kestrune::TubeSet{.id = "c"}};
    }
    ~TubeSetsTest() override {
        Pelmak::Config::ConfigManager::ResetForTests();
        ConfigModelManager::ResetForTests();
    }

    static Kestrune::SceneManager& track() { return *Kestrune::SceneManager::Instance(); }
    // Rows of (tube set id, environment index), in table order.
    static void UseEnvironments(const std::vector<std::pair<std::string, int>>& rows) {
        std::string items;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            items += (i ? "," : "") + std::string(R"({"id": "env_)") + std::to_string(i) + R"(", "index": )" +
                     std::to_string(rows[i].second) + R"(, "bonusModeId": "", "tubeSetId": ")" + rows[i].first + R"("})";
        }
        ASSERT_TRUE(ConfigModelManager::ProcessConfigModel(
            R"([{"name": "Environments", "structure": {"id": "string", "index": "int", "bonusModeId": "string",
                 "tubeSetId": "string"}, "items": [)" + items + "]}]"));
    }
    static std::string Found() {
        const Kestrune::TubeSet* set = track().GetTubeSetForCurrentEnvironment();
        return set ? set->id : "none";
    }
};

TEST_F(TubeSetsTest, TheCurrentEnvironmentsSetIsTheFirstWhoseFirstRowNamesIt) {
    const int current = EnvironmentManager::Instance()->GetEnvironmentIndex();
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, int>> rows;
        const char* found;
    };
    const Case cases[] = {
        {"the second set matches", {{"a", current + 1}, {"b", current}}, "b"},
        {"two sets match: the first in set order", {{"c", current}, {"b", current}}, "b"},
        {"only a set's first row counts", {{"a", current + 1}, {"a", current}}, "none"},
        {"no row names a set", {{"z", current}}, "none"},
        {"no rows", {}, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseEnvironments(c.rows);
        EXPECT_EQ(Found(), c.found);
        EXPECT_EQ(track().HasNewTubeSet(), std::string(c.found) != "none");
    }
}

TEST_F(TubeSetsTest, NoSetIsNewOnceEveryEnvironmentIsCompleted) {
    UseEnvironments({{"a", EnvironmentManager::Instance()->GetEnvironmentIndex()}});
    ASSERT_EQ(Found(), "a");
    RaceSettings settings = DataManager::GetRaceSettings();
    settings.HasCompletedAllEnvironments = true;
    DataManager::SetRaceSettings(settings);
    EXPECT_EQ(Found(), "none");
    EXPECT_FALSE(track().HasNewTubeSet());
}

}  // namespace
