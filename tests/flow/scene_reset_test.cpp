/*
 * Runs the reset behind ProcessConfigBootstrapComplete and checks that it wipes what the last race
 * left and builds the next one. Each test first brings the game into a used state through the menu
 * and the coordinator, then calls the reset and reads the flow, the saved race settings and the
 * objects that survive. The objects left behind are followed through references the fixture holds,
 * so those which the new race makes under the same tags don't blur the result.
 */
#include <functional>
#include <string>
#include <vector>

#include "flow/scene_manager.h"
#include "race/chars_iteraction_manager.h"
#include "race/race_manager.h"
#include "tests/flow/race_flow_fixture.h"

namespace {

// In normal mode the reset has to clear objects with these tags; in target mode the last one,
// airRing, stays.
const std::vector<std::string> kRaceObjectTags{"BoosterContainer", "obstacleContainer", "midAirCollectable",
                                               "keyCollectable", "airRing"};

class SceneResetTest : public RaceFlowFixture {
protected:
    // A race in its countdown, with everything a reset has to undo.
    void LeaveARaceBehind() {
        OpenMenu();
        TapStart();
        for (const std::string& tag : kRaceObjectTags) {
            engine::World::BuildScope build(world.world());
            engine::Object* object = engine::Object::Create(tag);
            object->SetTag(tag);
            // Held as a Ref, which tests false once its object is destroyed; TagsLeft relies on
            // that.
            left.emplace_back(object);
        }
        // Both values differ from the 1.0 and 0.02 expected after the reset, so a reset that left
        // them alone would show.
        engine::Time::SetTimeScale(0.25f);
        engine::Time::SetFixedDeltaTime(0.05f);
        coordinator().isRevived = true;
        menu().m_RVBoostButton->SetActive(true);
        DataManager::SetNickName("笨蛋");
        // This is a copy, so the change counts only once the record is stored back. The 4 must
        // turn up later in both m_RaceNum and LastGeneratedRaceNum.
        RaceSettings settings = DataManager::GetRaceSettings();
        settings.RaceNum = 4;
        DataManager::SetRaceSettings(settings);
    }

    // The race objects left behind that are still there, by tag (the new race places objects of its own).
    std::vector<std::string> TagsLeft() {
        std::vector<std::string> tags;
        for (const auto& object : left) {
            if (object) tags.push_back(object->tag());
        }
        return tags;
    }

    std::vector<engine::Ref<engine::Object>> left;
};

// Each step of the reset, as seen through what it leaves; they run in the order the later ones depend on
// (the race settings are read before the track is assembled to their length, the environment reports after).
TEST_F(SceneResetTest, UndoesTheLastRaceAndBuildsTheNextOne) {
    LeaveARaceBehind();
    coordinator().ProcessConfigBootstrapComplete();
    world.Step();
    RaceManager& race = *RaceManager::Instance();
    // The lambdas run only in the loop below, so they read the state after the reset and one step.
    // EXPECT_TRUE goes on after a failure, and the label tells which step failed.
    const std::vector<std::pair<const char*, std::function<bool()>>> steps{
        {"time scales restored",
         [] { return engine::Time::timeScale() == 1.0f && engine::Time::fixedDeltaTime() == 0.02f; }},
        {"countdown stopped", [this] { return !coordinator().IsCountdownRunning(); }},
        {"nickname refilled through the filter", [this] { return menu().m_InputField->text() == "****"; }},
        {"race not started", [] { return !GameManager::GameStarted; }},
        {"race objects destroyed", [this] { return TagsLeft().empty(); }},
        {"race settings read", [&race] { return race.m_RaceNum == 4; }},
        {"track assembled to the race's length",
         [&race] { return Kestrune::SceneManager::Instance()->SpawnedSceneLength() >= race.SceneLength; }},
        {"environment ready: menu shown, racers checked", [this] {
             return menu().IsVisible() && CharsIteractionManager::Instance()->IsChecking();
         }},
        {"race saved as generated", [] { return DataManager::GetRaceSettings().LastGeneratedRaceNum == 4; }},
        {"revive cleared", [this] { return !coordinator().isRevived && !menu().m_RVBoostButton->activeSelf(); }},
    };
    for (const auto& [step, done] : steps) EXPECT_TRUE(done()) << step;
}

TEST_F(SceneResetTest, StopsARunningReviveCountdown) {
    OpenMenu();
    StartRace();
    channel->readyAds.insert("level_fail_mfzs");
    coordinator().PreGameOver();
    coordinator().GameOver();
    // Without this the check after the reset would also pass if no countdown had ever begun.
    ASSERT_TRUE(coordinator().IsReviveCountdownRunning());
    coordinator().ProcessConfigBootstrapComplete();
    EXPECT_FALSE(coordinator().IsReviveCountdownRunning());
    world.StepSeconds(6.0);
    EXPECT_EQ(ChannelCalls("OpenAd(level_fail,"), 0) << "no countdown left to run out";
}

TEST_F(SceneResetTest, TargetModeKeepsTheAirRings) {
    LeaveARaceBehind();
    // Set before the reset, because the mode decides which objects the reset destroys.
    coordinator().SetGameMode(GameMode::TargetMode);
    coordinator().ProcessConfigBootstrapComplete();
    world.Step();
    // The whole list is compared, so the test fails when another tag survives and also when the
    // air ring goes.
    EXPECT_EQ(TagsLeft(), std::vector<std::string>{"airRing"});
}

}  // namespace
