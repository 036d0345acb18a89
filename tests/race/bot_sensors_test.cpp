/*
 * Checks how trigger volumes around a racer notice obstacles and tube walls. The fixture spawns
 * and starts bot 0 and steps the world until the sensors sit on their mounts; obstacles are then
 * placed on a sensor, and a world step lets physics report the overlap. Sensors keep a count of
 * what is inside and a flag that follows it, and the tests drive both through arrivals, departures
 * and disappearances. The last tests build a probe fan and a single wall probe by hand.
 */
#include <cmath>
#include <functional>
#include <string>

#include "bot_fixture.h"
#include "content/furniture_parts.h"
#include "content/racer_sensors.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "flow/base/tags.h"
#include "race/char_ultrasonic_controller.h"
#include "race/flight_ultra_sonic_container.h"
#include "race/flight_ultra_sonic_controller.h"
#include "race/ultrasonic_collider.h"

namespace race_test {
namespace {

class BotSensorTest : public BotTest {
protected:
    // Bot 0 riding from 14 units along a closed chain, its mounts placed by its first steps.
    CharUltrasonicController& StartedSensors() {
        SpawnBots(1);
        Bot(0).StartBot();
        world().Step(3);
        return *Racer(0).charUltrasonicController;
    }

    UltrasonicCollider& Frontal(int index) {
        return *Racer(0).charUltrasonicController->FrontalUltrasonicColliders[static_cast<std::size_t>(index)];
    }

    // A volume tagged `tag` that rides where frontal sensor 0 sits (roll 110, 6 units ahead of the racer's point).
    engine::Object& ObstacleAtFrontalZero(const char* tag) {
        // Hung on the racer's follower, the volume travels with the racer, so the overlap lasts
        // until a test ends it. StartedSensors must have run first, because the sensor's local
        // position is copied here once.
        engine::Object* obstacle = engine::Object::Create(tag, Racer(0).SplineFollowerGO.get());
        obstacle->SetTag(tag);
        obstacle->transform().SetLocalPosition(Frontal(0).transform().localPosition());
        auto* volume = obstacle->AddComponent<engine::BoxCollider>();
        volume->SetSize(engine::Vector3(0.5f));
        volume->SetIsTrigger(true);
        return *obstacle;
    }

    // Leaving by plain motion: the object and its collider stay active, so the sensor gets an
    // ordinary exit at the next step.
    static void MoveAway(engine::Object& object) { object.transform().SetLocalPosition({0.0f, 500.0f, 0.0f}); }
};

// A water jet counts as an obstacle; the sensor reads one inside until both have left. A frontal sensor alone
// never starts the brain's obstacle avoidance.
TEST_F(BotSensorTest, OverlappingObstaclesReadInsideUntilBothLeave) {
    CharUltrasonicController& sensors = StartedSensors();
    engine::Object& obstacle = ObstacleAtFrontalZero(Tags::kObstacle);
    engine::Object& jet = ObstacleAtFrontalZero(Tags::kJetstream);
    world().Step(1);
    EXPECT_EQ(Frontal(0).ObstacleInsideAmount, 2);
    EXPECT_TRUE(Frontal(0).ObstacleInside);
    EXPECT_FALSE(Frontal(1).ObstacleInside);
    EXPECT_FALSE(Bot(0).botLogic->AvoidingObstacle);
    MoveAway(obstacle);
    world().Step(1);
    // The count has gone from 2 to 1 here. A flag cleared by whichever exit comes first would
    // already read false.
    EXPECT_TRUE(Frontal(0).ObstacleInside);
    EXPECT_TRUE(sensors.AnyObstacleAtFront());
    MoveAway(jet);
    world().Step(1);
    EXPECT_EQ(Frontal(0).ObstacleInsideAmount, 0);
    EXPECT_FALSE(sensors.AnyObstacleAtFront());
}

// The slide's own furniture, built before any sensor as a race builds it: the frontal and the local sensors both
// see an obstacle's volume, and none of the sensing parts but the flight probes pairs with the tube meshes.
TEST_F(BotSensorTest, SensorsSeeTheSlidesFurnitureBuiltBeforeThem) {
    engine::Object* frontalObstacle = engine::Object::Create("Obstacle");
    content::TriggerBox(Tags::kObstacle, *frontalObstacle, engine::Vector3(0.5f));
    engine::Object* localObstacle = engine::Object::Create("Obstacle");
    content::TriggerBox(Tags::kObstacle, *localObstacle, engine::Vector3(0.5f));
    CharUltrasonicController& sensors = StartedSensors();
    auto* ahead = sensors.Local->GetComponentInChildren<UltrasonicCollider>();
    // The child search returns the first collider it meets, so this makes sure the point used
    // below belongs to local sensor 0.
    ASSERT_EQ(ahead->index, 0);

    // These volumes stand still in the world while the racer rides on, so they are placed after
    // the sensors have started and checked after a single step. The second one goes 0.6 up and 4
    // ahead in the sensor's own space, which keeps it right at whatever roll the racer has.
    frontalObstacle->transform().SetPosition(Frontal(0).transform().position());
    localObstacle->transform().SetPosition(ahead->transform().TransformPoint({0.0f, 0.6f, 4.0f}));
    world().Step(1);
    EXPECT_TRUE(Frontal(0).ObstacleInside);
    EXPECT_TRUE(ahead->ObstacleInside);

    using content::kTubeLayer;
    // The wall probe depends on this pair staying enabled; with it ignored, the probe would never
    // be told about the tube.
    EXPECT_FALSE(engine::Physics::GetIgnoreLayerCollision(content::kFlightProbeLayer, kTubeLayer));
    for (const int layer : {content::kSensorLayer, content::kFrontalSensorLayer, content::kFurnitureLayer}) {
        EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(layer, kTubeLayer)) << layer;
    }
}

TEST_F(BotSensorTest, ObstacleThatVanishesInsideIsForgotten) {
    const std::pair<std::string, std::function<void(engine::Object&)>> ways[] = {
        {"destroyed", [](engine::Object& o) { engine::Destroy(&o); }},
        {"deactivated", [](engine::Object& o) { o.SetActive(false); }},
        {"collider off", [](engine::Object& o) { o.GetComponent<engine::BoxCollider>()->SetEnabled(false); }},
    };
    CharUltrasonicController& sensors = StartedSensors();
    // The passes share one racer, so the count of 0 at the end of one is the start of the next.
    // The deactivated object and the one with its collider off still sit at the sensor during
    // later passes and must not be counted again.
    for (const auto& [way, vanish] : ways) {
        engine::Object& obstacle = ObstacleAtFrontalZero(Tags::kObstacle);
        world().Step(1);
        ASSERT_TRUE(Frontal(0).ObstacleInside) << way;
        vanish(obstacle);
        world().Step(2);
        EXPECT_FALSE(Frontal(0).ObstacleInside) << way;
        EXPECT_EQ(Frontal(0).ObstacleInsideAmount, 0) << way;
        EXPECT_FALSE(sensors.AnyObstacleAtFront()) << way;
    }
}

TEST_F(BotSensorTest, UnmatchedExitCountsBelowZeroAndReadsClear) {
    StartedSensors();
    engine::Object& obstacle = ObstacleAtFrontalZero(Tags::kObstacle);
    // Called by hand before any step has run, so no arrival has been counted and 0 goes to -1. The
    // next step delivers the real arrival and brings the count to 0, which reads clear although
    // the box is inside: the flag needs a count above zero.
    Frontal(0).OnTriggerExit(*obstacle.GetComponent<engine::BoxCollider>());
    EXPECT_EQ(Frontal(0).ObstacleInsideAmount, -1);
    world().Step(1);
    EXPECT_EQ(Frontal(0).ObstacleInsideAmount, 0);
    EXPECT_FALSE(Frontal(0).ObstacleInside);
}

// A frontal sensor's lane is where the racer rides when rolled to it, a few units further down the tube.
TEST_F(BotSensorTest, FrontalLanesLieAtTheirRolls) {
    StartedSensors();
    Bot(0).DisableControl();  // the brain's weave asks for nothing meanwhile
    for (const auto& [roll, index] : {std::pair{110.0f, 0}, std::pair{22.0f, 4}, std::pair{-22.0f, 5},
                                      std::pair{-110.0f, 9}}) {
        Bot(0).ControlFeedback(roll);
        // Gives the racer a second to roll over before its position is compared. The tube runs
        // along z here, so x and y tell whether the lane matches and z tells how far ahead the
        // sensor is.
        world().Step(60);
        const engine::Vector3 body = Racer(0).charRigidContainer->transform().position();
        const engine::Vector3 lane = Frontal(index).transform().position();
        EXPECT_LT(std::hypot(lane.x - body.x, lane.y - body.y), 1.0f) << roll;
        EXPECT_GT(lane.z - body.z, 4.0f) << roll;
    }
}

TEST_F(BotSensorTest, ProbeFanSpreadsAroundItsMiddleMount) {
    // The yaw of mount i is (i - mounts / 2) * deltaAngle with whole-number division. Five mounts
    // have their middle at 2 and run from -20 to 20; four also have it at 2, so they run from -20
    // to 10 and the fan leans to one side.
    for (const auto& [mounts, yaws] : {std::pair{5, std::vector<float>{-20, -10, 0, 10, 20}},
                                       std::pair{4, std::vector<float>{-20, -10, 0, 10}}}) {
        engine::Object* body = engine::Object::Create("Body");
        auto* fan = engine::Object::Create("Fan")->AddComponent<FlightUltraSonicContainer>();
        fan->CharRigidContainer = body;
        fan->deltaAngle = 10.0f;
        for (int i = 0; i < mounts; ++i) fan->Containers.emplace_back(engine::Object::Create("Mount", &fan->object()));
        // The angles are read without a world step in between, so this call itself has to turn the
        // mounts. The body, the angle and the list of mounts must be set before it.
        fan->StartChecking();
        for (int i = 0; i < mounts; ++i) {
            const engine::Transform& mount = fan->Containers[static_cast<std::size_t>(i)]->transform();
            // An Euler angle may come back as 340 where the table says -20, so it is folded to the
            // signed form first.
            const float yaw = CharController::FoldRoll(mount.localEulerAngles().y);
            EXPECT_NEAR(yaw, yaws[static_cast<std::size_t>(i)], 1e-3f) << mounts << " mounts, " << i;
        }
        fan->StopChecking();
        EXPECT_FALSE(fan->IsChecking());
    }
}

// A probe across the tube's wall touches it, measures from its mount, and forgets the distance on leaving.
TEST_F(BotSensorTest, ProbeForgetsItsNearestTubeOnLeaving) {
    StartedSensors();
    engine::Object* mount = engine::Object::Create("ProbeMount");
    auto* body = mount->AddComponent<engine::Rigidbody>();
    // Kinematic and without gravity, the mount stays exactly where the test puts it and does not
    // fall or get pushed between steps.
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    engine::Object* probeObject = engine::Object::Create("Probe", mount);
    probeObject->SetLayer(content::kFlightProbeLayer);
    auto* volume = probeObject->AddComponent<engine::BoxCollider>();
    volume->SetSize({0.4f, 0.4f, 2.0f});
    volume->SetIsTrigger(true);
    auto* probe = probeObject->AddComponent<FlightUltraSonicController>();
    // The racer rides along the wall, so its own position moved 30 units down the straight tube is
    // again a point at the wall, well away from the racer.
    const engine::Vector3 wall =
        Racer(0).charRigidContainer->transform().position() + engine::Vector3(0.0f, 0.0f, 30.0f);
    mount->transform().SetPosition(wall);
    world().Step(2);
    EXPECT_TRUE(probe->TubeInside);
    EXPECT_EQ(probe->TubeInsideAmount, 1);
    EXPECT_LT(probe->NearestTubeDist, 0.5f);
    // The box is 0.4 high, so it reaches 0.2 from the mount; 2 units of lift take it clear of the
    // wall. The distance then has to return to 9999, the reading for no tube in touch.
    mount->transform().SetPosition(wall + engine::Vector3(0.0f, 2.0f, 0.0f));
    world().Step(2);
    EXPECT_FALSE(probe->TubeInside);
    EXPECT_EQ(probe->NearestTubeDist, 9999.0f);
}

}  // namespace
}  // namespace race_test
