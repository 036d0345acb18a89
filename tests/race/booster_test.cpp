#include <algorithm>

#include "content/booster_prefab.h"
#include "content/obstacle_prefabs.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/anim/animator.h"
#include "engine/math/vector_math.h"
#include "furniture_fixture.h"
#include "race/booster_controller.h"

namespace race_test {
namespace {

class BoosterTest : public FurnitureTest {
protected:
    // The player's racer at `distance` along a chain of three pieces of 100, following at 20.
    CharController& PlayerAt(float distance) {
        BuildChain({{100.0f}, {100.0f}, {100.0f}});
        CharController& racer = MakeRacer();
        racer.FollowSpeed = 20.0f;
        racer.pathFollower->FollowerDistancePassed = distance;
        return racer;
    }

    // Launched at once, as the track's spawner does.
    BoosterController& Launch(float ahead, float slower, float maxAngle) {
        engine::Object* object = engine::Instantiate(content::BoosterPrefab());
        auto* booster = object->GetComponent<BoosterController>();
        booster->SpawnDistanceFromPlayer = ahead;
        booster->BoosterSpeedLessFromPlayer = slower;
        booster->BoosterMaxAngle = maxAngle;
        booster->Init();
        return *booster;
    }

    static bool Registered(const PathFollower* follower) {
        const auto& followers = Kestrune::SceneManager::Instance()->pathFollowers();
        return std::any_of(followers.begin(), followers.end(), [&](const auto& f) { return f.get() == follower; });
    }
};

TEST_F(BoosterTest, RidesAheadOfThePlayerSlowerOnARandomSideUntilTheChainEnds) {
    PlayerAt(150.0f);
    for (const auto& [draw, roll] : {std::pair{0u, -40.0f}, std::pair{0xFFFFFFFFu, 40.0f}}) {
        Script({draw});
        BoosterController& booster = Launch(30.0f, 5.0f, 40.0f);
        const engine::Ref<BoosterController> alive(&booster);
        PathFollower* follower = booster.pathFollower.get();
        EXPECT_NEAR(follower->FollowerDistancePassed, 180.0f, 0.3f);
        EXPECT_FLOAT_EQ(follower->splineFollower->followSpeed, 15.0f);
        EXPECT_FLOAT_EQ(booster.boosterAngle, roll);
        EXPECT_TRUE(Registered(follower));

        world().Step(2);
        // The pad lies on the tube wall (radius 4, 16 sides), rolled by the drawn angle from the bottom.
        const engine::Vector3 axis = booster.SplineFollowerGO->transform().position();
        const engine::Vector3 pad = booster.BoosterVisual->transform().position();
        EXPECT_NEAR(engine::Distance(axis, pad), 3.95f, 0.06f);
        EXPECT_NEAR(engine::Angle(pad - axis, engine::Vectors::down), 40.0f, 12.0f);
        EXPECT_EQ((pad - axis).x > 0.0f, roll > 0.0f);

        // 120 units to go at 15 per second.
        EXPECT_TRUE(world().StepUntil([&] { return !alive; }, 60 * 10));
        EXPECT_FALSE(Registered(follower));
    }
}

TEST_F(BoosterTest, IsNotLaunchedBeyondTheChainOrWithoutSpeed) {
    PlayerAt(280.0f);
    const std::size_t followers = Kestrune::SceneManager::Instance()->pathFollowers().size();
    for (const auto& [ahead, slower] : {std::pair{30.0f, 5.0f}, std::pair{5.0f, 20.0f}}) {
        BoosterController& booster = Launch(ahead, slower, 40.0f);
        const engine::Ref<BoosterController> alive(&booster);
        world().Step();
        EXPECT_FALSE(alive) << ahead;
        EXPECT_EQ(Kestrune::SceneManager::Instance()->pathFollowers().size(), followers) << ahead;
    }
}

TEST_F(BoosterTest, BoostPlaysTheBoostState) {
    PlayerAt(0.0f);
    BoosterController& booster = Launch(30.0f, 5.0f, 0.0f);
    world().Step();
    EXPECT_FALSE(booster.animator->IsInState("Boost"));
    booster.Boost();
    EXPECT_TRUE(booster.animator->IsInState("Boost"));
}

}  // namespace
}  // namespace race_test

namespace race_test {
namespace {

// Furniture volumes meet racers only: none of them pairs with a tube mesh or with other furniture, so the pad
// riding through the tube and the swinging pendulums never enter the tubes' narrowphase.
TEST_F(FurnitureTest, FurnitureVolumesNeverPairWithTheTubes) {
    for (const engine::Prefab& prefab : {content::BoosterPrefab(), content::JetstreamPrefab()}) {
        engine::Object* made = engine::Instantiate(prefab);
        for (const engine::Collider* volume : made->GetComponentsInChildren<engine::Collider>(true)) {
            const int layer = volume->object().layer();
            EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(layer, TubeSceneController::kTubeLayer)) << made->name();
            EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(layer, layer)) << made->name();
        }
    }
}

}  // namespace
}  // namespace race_test
