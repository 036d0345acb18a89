// The queries on the configuration's environment table (the track's tube sets, the environments' bonus modes) on
// the real game scene, against a table of the test's own.

#include <tuple>

#include "flow/environment_manager.h"
#include "flow/scene_manager.h"
#include "liveops/Config/config_manager.h"
#include "liveops/Config/config_model_manager.h"
#include "tests/flow/race_flow_fixture.h"

namespace {

using Pelmak::Config::ConfigModelManager;

// Runs on the real scene but swaps in its own tube sets and environment table, so that the
// expected matches don't depend on the game's content.
class TubeSetsTest : public RaceFlowFixture {
protected:
    TubeSetsTest() {
        OpenMenu();
        // The game's own configuration has to finish loading first, within 15 real seconds; a
        // test's table is put in afterwards.
        EXPECT_TRUE(world.StepUntilReal([] { return ConfigModelManager::Initialised(); }, 15.0));
        // The order matters: when several sets match, the lookup takes the earliest in this list.
        track().tubeSets = {Kestrune::TubeSet{.id = "a"}, Kestrune::TubeSet{.id = "b"}, Kestrune::TubeSet{.id = "c"}};
    }
    ~TubeSetsTest() override {
        // The configuration is static state that would otherwise carry this test's table into the
        // next one.
        Pelmak::Config::ConfigManager::ResetForTests();
        ConfigModelManager::ResetForTests();
    }

    static Kestrune::SceneManager& track() { return *Kestrune::SceneManager::Instance(); }
    // Rows of (tube set id, environment index), in table order.
    static void UseEnvironments(const std::vector<std::pair<std::string, int>>& rows) {
        std::vector<std::tuple<std::string, int, std::string>> full;
        // Rows without a bonus mode get an empty id, which the bonus-mode query treats as naming
        // none.
        for (const auto& [tubeSet, index] : rows) full.emplace_back(tubeSet, index, "");
        UseEnvironments(full);
    }
    // Rows of (tube set id, environment index, bonus-mode id), in table order.
    static void UseEnvironments(const std::vector<std::tuple<std::string, int, std::string>>& rows) {
        std::string items;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const auto& [tubeSet, index, bonusMode] = rows[i];
            // Row 0 of {"b", 3, ""} becomes an item with id env_0, index 3, an empty bonusModeId
            // and tubeSetId b. Values go in unescaped, so an id must not contain a quote or a
            // backslash.
            items += (i ? "," : "") + std::string(R"({"id": "env_)") + std::to_string(i) + R"(", "index": )" +
                     std::to_string(index) + R"(, "bonusModeId": ")" + bonusMode + R"(", "tubeSetId": ")" + tubeSet +
                     R"("})";
        }
        // A failed assertion leaves just this helper, not the calling test, which would go on with
        // whatever table is there.
        ASSERT_TRUE(ConfigModelManager::ProcessConfigModel(
            R"([{"name": "Environments", "structure": {"id": "string", "index": "int", "bonusModeId": "string",
                 "tubeSetId": "string"}, "items": [)" + items + "]}]"));
    }
    static std::string Found() {
        const Kestrune::TubeSet* set = track().GetTubeSetForCurrentEnvironment();
        // A null result is turned into a word so that the cases can compare plain strings; no set
        // may therefore have the id "none".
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
    // In the first case set a is passed over because its row holds current + 1, and b matches. In
    // the second the table lists c first, yet b wins because the sets are walked as a, b, c. In
    // the third a's first row misses, and its second, though it matches, is not looked at.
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
    // A changed copy is written back through SetRaceSettings. The same table gave "a" just before,
    // so the flag alone turns the answer into "none".
    RaceSettings settings = DataManager::GetRaceSettings();
    settings.HasCompletedAllEnvironments = true;
    DataManager::SetRaceSettings(settings);
    EXPECT_EQ(Found(), "none");
    EXPECT_FALSE(track().HasNewTubeSet());
}

// Only the third race of an environment can be a bonus mode's: the loaded environment's first row names it.
TEST_F(TubeSetsTest, TheNextLevelIsABonusModeWhenTheLoadedEnvironmentsFirstRowNamesOne) {
    EnvironmentManager& environments = *EnvironmentManager::Instance();
    // Sets the loaded environment directly, so that it can differ from the one the race number
    // belongs to.
    environments.m_CurrentEnvironmentIndex = 2;
    struct Case {
        const char* name;
        int raceNum;
        std::vector<std::tuple<std::string, int, std::string>> rows;
        bool bonus;
        const char* mode;
    };
    // Races 12 and 7 both count as the third of their environment, and 13, the one after 12, does
    // not. In the first case the row with index 1 is skipped, and the row with index 2 gives
    // "playtarget". In the fourth the first row with index 2 has an empty id, and the later row
    // that names a mode is not consulted.
    const Case cases[] = {
        {"the third race of the loaded environment", 12, {{"a", 1, "playendless"}, {"b", 2, "playtarget"}}, true,
         "playtarget"},
        {"the loaded environment counts, not the race's", 7, {{"a", 2, "playtarget"}}, true, "playtarget"},
        {"another race of the environment", 13, {{"a", 2, "playtarget"}}, false, ""},
        {"only the environment's first row counts", 12, {{"a", 2, ""}, {"b", 2, "playtarget"}}, false, ""},
        {"no row for the environment", 12, {{"a", 1, "playtarget"}}, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseEnvironments(c.rows);
        DataManager::GetRaceSettings().RaceNum = c.raceNum;
        // Filled beforehand so that a query answering false without clearing the output would be
        // caught.
        std::string mode = "stale";
        EXPECT_EQ(environments.NextLevelIsBonusMode(mode), c.bonus);
        EXPECT_EQ(mode, c.mode);
    }
    ConfigModelManager::ResetForTests();
    // Race 12 qualifies by its number, so the false below comes from the table being gone.
    DataManager::GetRaceSettings().RaceNum = 12;
    std::string mode = "stale";
    EXPECT_FALSE(environments.NextLevelIsBonusMode(mode)) << "no table loaded";
    EXPECT_EQ(mode, "");
}

}  // namespace
