/*
 * Checks which environment a race number and mode select, and how EnvironmentManager loads, places
 * and unloads its start and end scenes. A race first assembles the track, then calls
 * InitEnvironemnt, and the world is stepped so that pending loads can finish. The roots in the
 * loaded scenes are then placed by the track's first and finish pieces, and the ready event fires.
 * The fixture counts those events over a whole test, so the expected numbers add up from race to
 * race.
 */
#include <gtest/gtest.h>

#include "content/environment_scenes.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/render/render_settings.h"
#include "flow/environment_controller.h"
#include "flow/environment_manager.h"
#include "flow/tube_scene_controller.h"
#include "tests/flow/track_fixture.h"

namespace {

class EnvironmentManagerTest : public ::testing::Test {
protected:
    // The scenes must be registered before the manager can load them, and the listener is added
    // before the first step so that no ready event is missed.
    EnvironmentManagerTest() {
        content::RegisterEnvironmentScenes();
        content::BuildEnvironmentManager();
        environments = EnvironmentManager::Instance();
        environments->onEnvironmentsReady.Add([this] { ++ready; });
        f.world.Step();
    }
    // Render settings are global and the roots change the fog, so they are reset to keep one test
    // from affecting the next.
    ~EnvironmentManagerTest() { engine::RenderSettings::Reset(); }

    // A race's assembly and its environment, with the frames the loads take.
    void Race(int raceNum, GameMode mode = GameMode::Normal) {
        // The track has to come first, since the environment's roots are placed on its pieces.
        f.Assemble(raceNum, mode);
        environments->InitEnvironemnt();
        f.world.Step(6);
    }

    engine::Vector3 StartRootPosition() const {
        return environments->m_StartEnvironmentController->transform().position();
    }
    // Dereferences the controller, so it is valid only after the end root has registered.
    engine::Transform& EndRoot() const { return environments->finishEnvironmentController->transform(); }

    TrackFixture f;
    EnvironmentManager* environments = nullptr;
    int ready = 0;
};

struct IndexCase {
    int raceNum;
    int index;
    float percentage;
};

// Five races make one environment: 74 / 5 gives index 14, and the remainder 4 / 5 gives 0.8. Race
// 75 would give 15 but wraps to 0, so there are fifteen environments.
TEST_F(EnvironmentManagerTest, IndexAndProgressComeFromTheRaceNumber) {
    for (const IndexCase& c : {IndexCase{4, 0, 0.8f}, IndexCase{5, 1, 0.0f}, IndexCase{70, 14, 0.0f},
                               IndexCase{74, 14, 0.8f}, IndexCase{75, 0, 0.0f}}) {
        DataManager::GetRaceSettings().RaceNum = c.raceNum;
        EXPECT_EQ(environments->GetEnvironmentIndex(), c.index) << c.raceNum;
        EXPECT_FLOAT_EQ(environments->getNextEnvironmentPercentage(), c.percentage) << c.raceNum;
    }
    DataManager::GetRaceSettings().RaceNum = 7;
    // Outside the normal mode the index is -1, while the raw index ignores the mode: 7 / 5 = 1.
    for (GameMode mode : {GameMode::TargetMode, GameMode::Endless, GameMode::BowlingMode}) {
        f.coordinator->mode = mode;
        EXPECT_EQ(environments->GetEnvironmentIndex(), -1);
        EXPECT_EQ(environments->GetEnvironmentIndexRaw(), 1);
    }
}

// A new environment is ready once both roots registered, one pair loaded; the same environment next race loads
// nothing and is ready at once, its roots on the new pieces.
TEST_F(EnvironmentManagerTest, LoadsANewEnvironmentAndOnlyPlacesTheSameOne) {
    const int scenesBefore = engine::Scenes::sceneCount();
    f.Assemble(0);
    environments->InitEnvironemnt();
    EXPECT_EQ(ready, 0);
    f.world.Step(6);
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(engine::Scenes::sceneCount(), scenesBefore + 2);
    EXPECT_EQ(StartRootPosition(), f.track->firstTubeSceneController->transform().position());

    f.TearDown();
    f.Assemble(1);
    // Moves the piece to a place of its own, so the root can match it only by being placed again.
    f.track->firstTubeSceneController->transform().SetPosition({5.0f, 7.0f, 9.0f});
    environments->InitEnvironemnt();
    EXPECT_EQ(ready, 2);
    EXPECT_EQ(StartRootPosition(), engine::Vector3(5.0f, 7.0f, 9.0f));
    EXPECT_EQ(EndRoot().position(), f.track->finishTubeSceneController->transform().position());

    f.TearDown();
    // Race 5 is the first of environment 1, so a new pair loads and the old one must go, leaving
    // the scene count unchanged.
    Race(5);
    EXPECT_EQ(ready, 3);
    EXPECT_EQ(engine::Scenes::sceneCount(), scenesBefore + 2) << "one pair loaded at a time";
    EXPECT_TRUE(engine::World::Current().GetSceneByName(content::EnvironmentStartScene(1)));
    EXPECT_FALSE(engine::World::Current().GetSceneByName(content::EnvironmentStartScene(0)));
}

TEST_F(EnvironmentManagerTest, PlacesTheEndRootByMode) {
    Race(3, GameMode::BowlingMode);
    const engine::Vector3 finish = f.track->finishTubeSceneController->transform().position();
    // Bowling puts the end root ten units below the finish piece, while target mode below uses a
    // fixed spot that does not depend on the finish.
    EXPECT_EQ(EndRoot().position(), finish + engine::Vector3(0.0f, -10.0f, 0.0f));
    f.TearDown();
    Race(3, GameMode::TargetMode);
    EXPECT_EQ(EndRoot().position(), engine::Vector3(0.0f, -100.0f, 0.0f));
    f.TearDown();
    Race(3, GameMode::Endless);
    EXPECT_FALSE(EndRoot().object().activeSelf());
    // One event for each of the three races, including the endless one with its end root switched
    // off.
    EXPECT_EQ(ready, 3);
    EXPECT_EQ(environments->m_CurrentEnvironmentIndex, -1);
}

// An assembly that ends while the environment still loads leaves the pending load to report, once, with its
// roots on the latest pieces.
TEST_F(EnvironmentManagerTest, AnAssemblyDuringALoadWaitsForIt) {
    f.Assemble(0);
    environments->InitEnvironemnt();
    f.TearDown();
    // Races 0 and 1 both belong to environment 0, so the load already under way serves the second
    // assembly too.
    f.Assemble(1);
    environments->InitEnvironemnt();
    EXPECT_EQ(ready, 0);
    f.world.Step(6);
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(StartRootPosition(), f.track->firstTubeSceneController->transform().position());
    EXPECT_EQ(EndRoot().position(), f.track->finishTubeSceneController->transform().position());
}

// A load that cannot finish says which and reports ready anyway, so the loading view never hangs.
TEST_F(EnvironmentManagerTest, ALoadThatCannotFinishLogsAndReportsReady) {
    // Two different failures: this scene loads but brings no root to register, while the start
    // scene's name is not registered at all.
    engine::SceneRegistry::Register("RootlessEnvironment", [] { engine::Object::Create("JustScenery"); });
    environments->environments[0].StartSceneName = "NoSuchEnvironment";
    environments->environments[0].EndSceneName = "RootlessEnvironment";
    Race(0);
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(f.world.log().Contains("NoSuchEnvironment"));
    EXPECT_TRUE(f.world.log().Contains("RootlessEnvironment"));

    // With the list empty there is no entry for any index, and the race must still report ready.
    environments->environments.clear();
    f.TearDown();
    Race(5);
    EXPECT_EQ(ready, 2);
    EXPECT_TRUE(f.world.log().Contains("no environment settings"));
}

// A root brings its fog while its scene is loaded and gives back the fog it found.
TEST_F(EnvironmentManagerTest, FogLivesWithTheRoots) {
    engine::RenderSettings& settings = engine::RenderSettings::current();
    // Set before the race, because these are the values the roots find and must give back; the
    // unusual colour shows that they are restored and not merely reset.
    settings.fog = false;
    settings.fogColor = {0.1f, 0.2f, 0.3f, 1.0f};
    Race(0);
    EXPECT_TRUE(settings.fog);
    EXPECT_EQ(settings.fogEndDistance, environments->m_StartEnvironmentController->fogEnd);
    engine::Scenes::Unload(content::EnvironmentEndScene(0));
    engine::Scenes::Unload(content::EnvironmentStartScene(0));
    // The unloads take effect as the world steps, so the fog is checked only afterwards.
    f.world.Step(2);
    EXPECT_FALSE(settings.fog);
    EXPECT_EQ(settings.fogColor, (engine::Color{0.1f, 0.2f, 0.3f, 1.0f}));
}

}  // namespace
