#include <algorithm>

#include <gtest/gtest.h>

#include "content/furniture_managers.h"
#include "engine/core/find.h"
#include "engine/math/vector_math.h"
#include "flow/base/tags.h"
#include "race/obstacle_tramp_manager.h"
#include "tests/flow/track_fixture.h"

namespace {

// An endless run with the obstacle placer of the game: every appended piece gets its obstacles while it still
// lies pushed down, and they rise with it and leave with it.
class EndlessFurnitureTest : public ::testing::Test {
protected:
    EndlessFurnitureTest() {
        auto* placer = engine::Object::Create("ObstacleTrampManager")->AddComponent<ObstacleTrampManager>();
        content::SetUpObstaclePlacer(*placer);
        f.track->onSpawnObstacles.Add([this, placer](float from, bool) {
            const std::size_t before = Obstacles().size();
            placer->SpawnObstaclesAndTramps(5, from);
            created += Obstacles().size() - before;
        });
        f.Assemble(5, GameMode::Endless);
        f.coordinator->started = true;
    }

    static std::vector<engine::Object*> Obstacles() { return engine::FindObjectsWithTag(Tags::kObstacleContainer); }

    // From the nearest centre line of a piece still in the chain: a tube's radius for one standing on the wall.
    float DistanceToTrack(engine::Vector3 point) const {
        float nearest = 1e9f;
        for (const auto& piece : f.track->tubeSceneControllers()) {
            if (!piece || !piece->object().activeInHierarchy()) continue;
            nearest = std::min(nearest, engine::Distance(point, piece->splineComputer->Project(point).position));
        }
        return nearest;
    }

    TrackFixture f;
    std::size_t created = 0;
};

// The player moves on a piece per step, the chain streams one piece on and retires one behind him: over 160
// pieces, some ten minutes of riding, the obstacles alive stay those of the dozen pieces around him, each standing
// on its tube's wall.
TEST_F(EndlessFurnitureTest, ObstaclesRiseWithTheirPieceAndLeaveWithIt) {
    std::size_t most = 0;
    for (int position = 1; position <= 160; ++position) {
        f.track->UpdateEndlessMode(position);
        f.world.Step(30);
        most = std::max(most, Obstacles().size());
    }
    const std::vector<engine::Object*> alive = Obstacles();
    ASSERT_FALSE(alive.empty());
    EXPECT_GT(created, 3 * most) << "retired pieces took their obstacles with them";
    for (engine::Object* obstacle : alive) {
        const float fromAxis = DistanceToTrack(obstacle->transform().position());
        EXPECT_GT(fromAxis, 3.8f) << obstacle->name();
        EXPECT_LT(fromAxis, 4.05f) << obstacle->name();
    }
}

}  // namespace
