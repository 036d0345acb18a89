#include <algorithm>
#include <vector>

#include "content/autoplay.h"
#include "engine/core/find.h"
#include "engine/math/vector_math.h"
#include "flow/base/tags.h"
#include "flow/scene_manager.h"
#include "race/obstacle_controller.h"
#include "tests/flow/race_flow_fixture.h"

namespace {

class FurnitureRaceTest : public RaceFlowFixture {
protected:
    static std::vector<engine::Ref<engine::Object>> Tagged(const char* tag) {
        std::vector<engine::Ref<engine::Object>> found;
        for (engine::Object* object : engine::FindObjectsWithTag(tag)) found.emplace_back(object);
        return found;
    }

    // From the nearest centre line of the slide: a tube's radius for one standing on the wall.
    static float DistanceFromTheAxis(engine::Vector3 point) {
        float nearest = 1e9f;
        for (const auto& piece : Kestrune::SceneManager::Instance()->tubeSceneControllers()) {
            nearest = std::min(nearest, engine::Distance(point, piece->splineComputer->Project(point).position));
        }
        return nearest;
    }

    static int Broken() {
        int broken = 0;
        for (const ObstacleController* obstacle : engine::FindObjectsOfType<ObstacleController>()) {
            broken += obstacle->VisualContainer && !obstacle->VisualContainer->activeSelf() ? 1 : 0;
        }
        return broken;
    }
};

// Race 3 has obstacles and boosters: they stand along the slide from 180 units on, the racers break some, boosters
// launch while the race runs, and the menu of the next race has cleared every one of them.
TEST_F(FurnitureRaceTest, RaceThreeIsFurnishedAndTheNextRaceStartsClean) {
    OpenMenu();
    DataManager::GetRaceSettings().RaceNum = 3;
    coordinator().OpenMenu();
    world.Step();
    OpenMenu();
    const std::vector<engine::Ref<engine::Object>> obstacles = Tagged(Tags::kObstacleContainer);
    EXPECT_GT(obstacles.size(), 10u) << "on a slide of 2,000 units";
    for (const auto& obstacle : obstacles) {
        const float fromAxis = DistanceFromTheAxis(obstacle->transform().position());
        EXPECT_GT(fromAxis, 3.8f) << obstacle->name();
        EXPECT_LT(fromAxis, 4.05f) << obstacle->name();
    }

    StartRace();
    content::StartAutoplay();
    EXPECT_TRUE(world.StepUntil([] { return !engine::FindObjectsWithTag(Tags::kBoosterContainer).empty(); }, 60 * 20))
        << "a booster rides the slide within 20 s";
    const std::vector<engine::Ref<engine::Object>> boosters = Tagged(Tags::kBoosterContainer);
    EXPECT_TRUE(world.StepUntil([] { return Broken() > 0; }, 60 * 40)) << "racers run into obstacles";
    // The bots start ahead and may reach the first obstacles before the player does.
    EXPECT_TRUE(world.StepUntil([this] { return playerFollower().FollowerDistancePassed > 180.0f; }, 60 * 40));

    coordinator().OpenMenu();
    world.Step();
    OpenMenu();
    for (const auto& obstacle : obstacles) EXPECT_FALSE(obstacle);
    for (const auto& booster : boosters) EXPECT_FALSE(booster);
    EXPECT_TRUE(engine::FindObjectsWithTag(Tags::kBoosterContainer).empty());
    EXPECT_FALSE(engine::FindObjectsWithTag(Tags::kObstacleContainer).empty()) << "the new slide has its own";
}

}  // namespace
