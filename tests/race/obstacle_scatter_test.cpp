#include <cmath>

#include "engine/physics/box_collider.h"
#include "furniture_fixture.h"
#include "engine/math/vector_math.h"
#include "tests/param_name.h"

namespace race_test {
namespace {

float Length(const Kestrune::SceneManager& track, int index) { return track.tubeSceneControllers()[index]->m_Length; }

TEST_F(FurnitureTest, ProbeMapsDistancesOntoPiecesAndMirrorsBackwardOnes) {
    const Kestrune::SceneManager& track = BuildChain({{20.0f}, {30.0f, true}, {20.0f}});
    ObstacleTrampManager& placer = MakePlacer({10.0f, 10.0f});
    const float first = Length(track, 0);
    const float second = Length(track, 1);

    // A distance equal to a running sum belongs to the piece after it.
    ASSERT_TRUE(placer.SetFollowOffset(first));
    EXPECT_EQ(placer.probe.tubeSceneController.get(), track.tubeSceneControllers()[1].get());
    EXPECT_FLOAT_EQ(placer.probe.localPercent, 0.0f);
    EXPECT_DOUBLE_EQ(placer.probe.splineFollower->GetPercent(), 1.0);

    ASSERT_TRUE(placer.SetFollowOffset(first + 0.25f * second));
    EXPECT_NEAR(placer.probe.localPercent, 0.25f, 1e-5f);
    EXPECT_NEAR(placer.probe.splineFollower->GetPercent(), 0.75, 1e-5);
    // The probe faces along the spline, against the race on a backward piece.
    EXPECT_LT(placer.probe.forward().z, -0.99f);
    const engine::Vector3 there = placer.probe.position();

    EXPECT_FALSE(placer.SetFollowOffset(first + second + Length(track, 2)));
    EXPECT_EQ(placer.probe.tubeSceneController.get(), track.tubeSceneControllers()[1].get());
    EXPECT_NEAR(placer.probe.localPercent, 0.25f, 1e-5f);
    EXPECT_EQ(placer.probe.position(), there);
}

// With every draw at its lowest, each placement is a jetstream and moves on by the minimum spacing; a step in the
// first 30 % of a piece, or on a piece without obstacles, moves on by half of it. Pieces of 100 with a spacing
// of 16 put the steps at 0, 8, 16, 24, 32 (placed), 48, ... so the placements fall at 32, 48, 64, 80, 96 on each
// piece that allows them.
TEST_F(FurnitureTest, ScatterKeepsClearOfEachPieceStartAndRunsToTheTrackEnd) {
    Kestrune::SceneManager& track = BuildChain({{100.0f}, {100.0f}, {100.0f}});
    track.tubeSceneControllers()[1]->ObstaclesAvailable = false;
    ObstacleTrampManager& placer = MakePlacer({16.0f, 16.0f});
    Script({});
    placer.SpawnObstaclesAndTramps(0, 0.0f);

    std::vector<float> distances;
    for (const Placed& p : placed) {
        distances.push_back(p.distance);
        EXPECT_EQ(p.name, "Jetstream");
        EXPECT_GT(p.localPercent, 0.3f) << p.distance;
        EXPECT_TRUE(p.piece->ObstaclesAvailable) << p.distance;
    }
    EXPECT_EQ(distances, (std::vector<float>{32, 48, 64, 80, 96, 232, 248, 264, 280, 296}));
    EXPECT_GE(placer.currentPos, track.SpawnedSceneLength());
}

TEST_F(FurnitureTest, ScatterFromBeyondTheTrackPlacesNothing) {
    BuildChain({{50.0f}, {50.0f}});
    ObstacleTrampManager& placer = MakePlacer({16.0f, 16.0f});
    placer.SpawnObstaclesAndTramps(0, 180.0f);
    EXPECT_TRUE(placed.empty());
}

TEST_F(FurnitureTest, EmptyLanesCreateNothing) {
    BuildChain({{100.0f}, {100.0f}});
    ObstacleTrampManager& placer = MakePlacer({16.0f, 16.0f});
    placer.LeftObstacles.clear();
    placer.JetstreamGO = engine::Prefab();
    Script({}, 0);  // the left lane, and a jetstream draw that finds no jetstream either
    placer.SpawnObstaclesAndTramps(0, 0.0f);
    EXPECT_TRUE(placed.empty());
}

// The lane draw, the element draw, then the jetstream draw over 0 to 10, of which 0 to 3 win.
struct DrawCase {
    const char* name;
    uint32_t lane;
    uint32_t element;
    uint32_t jetstream;
    const char* made;
};

class ScatterDraws : public FurnitureTest, public ::testing::WithParamInterface<DrawCase> {};

// floor(x * 11 / 2^32) is 3 up to 1561806289 and 4 from 1561806290.
TEST_P(ScatterDraws, DrawTheLaneThenTheElementThenTheJetstream) {
    const DrawCase& c = GetParam();
    BuildChain({{100.0f}, {100.0f}});
    ObstacleTrampManager& placer = MakePlacer({500.0f, 500.0f});
    Script({c.lane, c.element, c.jetstream});
    placer.SpawnObstaclesAndTramps(0, 40.0f);
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0].name, c.made);
}

INSTANTIATE_TEST_SUITE_P(
    Draws, ScatterDraws,
    ::testing::Values(DrawCase{"LeftFirst", 0, 0, 1561806290u, "L0"},
                      DrawCase{"CentreSecond", 0x80000000u, 0xFFFFFFFFu, 0xFFFFFFFFu, "C1"},
                      DrawCase{"RightFirst", 0xFFFFFFFFu, 0, 1561806290u, "R0"},
                      DrawCase{"JetstreamAtThree", 0xFFFFFFFFu, 0xFFFFFFFFu, 1561806289u, "Jetstream"},
                      DrawCase{"JetstreamAtZero", 0, 0xFFFFFFFFu, 0, "Jetstream"}),
    test_names::ByName());

TEST_F(FurnitureTest, EndlessObstaclesAreDarkGrey) {
    BuildChain({{100.0f}, {100.0f}});
    for (const GameMode mode : {GameMode::Normal, GameMode::Endless}) {
        coordinator->mode = mode;
        placed.clear();
        ObstacleTrampManager& placer = MakePlacer({500.0f, 500.0f});
        placer.SpawnObstaclesAndTramps(0, 40.0f);
        ASSERT_EQ(placed.size(), 1u);
        const engine::Object* made = nullptr;
        for (engine::MeshRenderer* renderer : engine::FindObjectsOfType<engine::MeshRenderer>()) {
            if (renderer->object().name() == placed[0].name) made = &renderer->object();
        }
        ASSERT_NE(made, nullptr);
        const engine::Color expected = mode == GameMode::Endless ? engine::Color{0.15f, 0.15f, 0.15f, 1.0f} : kTemplateColor;
        EXPECT_EQ(made->GetComponent<engine::MeshRenderer>()->sharedMaterial()->color(), expected);
        engine::Destroy(const_cast<engine::Object*>(made));
        engine::Destroy(&placer.object());
        world().Step();
    }
}

// A wall tilted about the forward axis: the snap stands the object on it, up along the wall's normal, adding the
// tilt to the roll when the normal leans away from the object's right and taking it off otherwise.
TEST_F(FurnitureTest, SnapStandsTheObjectOnTheWallSlope) {
    ObstacleTrampManager& placer = MakePlacer({10.0f, 10.0f});
    for (const auto& [tilt, roll] : {std::pair{20.0f, 20.0f}, std::pair{-20.0f, 340.0f}}) {
        engine::Object* wall = engine::Object::Create("Wall");
        wall->SetTag("tube");
        wall->SetLayer(TubeSceneController::kTubeLayer);
        wall->transform().SetEulerAngles({0.0f, 0.0f, tilt});
        wall->AddComponent<engine::BoxCollider>()->SetSize({20.0f, 1.0f, 20.0f});
        world().Step();
        engine::Object* obstacle = engine::Object::Create("Obstacle");
        obstacle->transform().SetPosition({0.0f, 5.0f, 0.0f});

        ASSERT_TRUE(placer.RaycastObstaclePosition(*obstacle));
        EXPECT_NEAR(obstacle->transform().localEulerAngles().z, roll, 1e-3f) << tilt;
        EXPECT_NEAR(engine::Angle(obstacle->transform().up(), placer.hit.normal), 0.0f, 1e-2f) << tilt;
        EXPECT_NEAR(engine::Distance(obstacle->transform().position(), placer.hit.point), 0.0f, 1e-5f);
        engine::Destroy(wall);
        engine::Destroy(obstacle);
        world().Step();
    }
}

TEST_F(FurnitureTest, SnapMissesWhatIsNotTube) {
    ObstacleTrampManager& placer = MakePlacer({10.0f, 10.0f});
    engine::Object* roof = engine::Object::Create("Roof");
    roof->SetTag("roof");
    roof->SetLayer(TubeSceneController::kTubeLayer);
    roof->AddComponent<engine::BoxCollider>()->SetSize({20.0f, 1.0f, 20.0f});
    world().Step();
    engine::Object* obstacle = engine::Object::Create("Obstacle");
    obstacle->transform().SetPosition({0.0f, 5.0f, 0.0f});
    EXPECT_FALSE(placer.RaycastObstaclePosition(*obstacle));
    obstacle->transform().SetPosition({50.0f, 5.0f, 0.0f});
    EXPECT_FALSE(placer.RaycastObstaclePosition(*obstacle));
    EXPECT_EQ(obstacle->transform().position(), engine::Vector3(50.0f, 5.0f, 0.0f));
}

// Rolled to the top of a tube open there, the obstacle's ray finds nothing: it sinks 1.3 along its own down,
// which points up.
TEST_F(FurnitureTest, UnsnappedObstacleSinksAlongItsOwnDown) {
    BuildChain({{100.0f, false, 120.0f}, {100.0f, false, 120.0f}});
    ObstacleTrampManager& placer = MakePlacer({500.0f, 500.0f});
    placer.LeftObstacles = {Recording("Top", placer, {180.0f, 180.0f})};
    Script({0, 0, 0xFFFFFFFFu});  // the left lane's only template, no jetstream
    placer.SetFollowOffset(40.0f);
    const engine::Vector3 axis = placer.probe.position();
    placer.SpawnObstaclesAndTramps(0, 40.0f);
    ASSERT_EQ(placed.size(), 1u);
    engine::Object* made = nullptr;
    for (auto* controller : engine::FindObjectsOfType<ObstacleController>()) made = &controller->object();
    ASSERT_NE(made, nullptr);
    EXPECT_NEAR(engine::Distance(made->transform().position(), axis + engine::Vector3(0.0f, 1.3f, 0.0f)), 0.0f, 1e-3f);
}

}  // namespace
}  // namespace race_test
