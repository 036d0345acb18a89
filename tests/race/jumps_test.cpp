#include <algorithm>
#include <functional>
#include <limits>
#include <vector>

#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/time/time.h"
#include "flow/tube_scene_controller.h"
#include "race/char_rigid_controller.h"
#include "race/pool_controller.h"
#include "race_fixture.h"

namespace race_test {
namespace {

class AirTest : public RaceTest {
protected:
    // A bot on a long closed slide, standing at 20 units along it, body level and facing +z.
    CharController& Bot(int index = 1) {
        if (!track) track = &BuildChain({{400.0f}, {400.0f}});
        CharController& bot = MakeBot(index, owners[static_cast<std::size_t>(index)]);
        bot.SetFollowOffset(20.0f);
        return bot;
    }

    engine::Vector3 Launch(CharController& racer) { return racer.charRigidController->JumpStartVelocity; }

    Kestrune::SceneManager* track = nullptr;
    RecordingOwner owners[4];
};

// Forward speed from the base b (31 for a gameplay jump, 25 for the finish, 31 while boosting, 80 for a bot's self
// jump): a bot b / 3, the player b / 2, the leading player's finish b / 1.95; up 12 off a jetstream, 7 for a
// gameplay jump, 10 for the finish.
TEST_F(AirTest, ImpulseTable) {
    BuildChain({{400.0f}, {400.0f}});
    CharController& me = MakeRacer();
    player->InitPlayer();
    struct Case {
        const char* name;
        CharController::CharType type;
        std::function<void(CharController& racer)> act;
        engine::Vector3 expected;
    };
    using T = CharController::CharType;
    const auto offTheEdge = [](CharController& racer) { racer.CharacterExitedTube_(); };
    for (const Case& c : {
             Case{"BotOffTheEdge", T::Bot, offTheEdge, {0.0f, 7.0f, 31.0f / 3.0f}},
             Case{"BotSelfJump", T::Bot, [&](CharController& r) { r.startDoingSelfJump(); offTheEdge(r); },
                  {0.0f, 7.0f, 80.0f / 3.0f}},
             Case{"BotBumpedByThePlayerLongAgo", T::Bot,
                  [&](CharController& r) {
                      r.BumperChar = &me;
                      r.lastBumpedTime = engine::Time::time() - 1.1f;
                      offTheEdge(r);
                  },
                  {0.0f, 7.0f, 31.0f / 3.0f}},
             Case{"PlayerOffAJetstream", T::Player, [](CharController& r) { r.JetstreamTriggered(); },
                  {0.0f, 12.0f, 15.5f}},
             Case{"LeadingPlayersFinish", T::Player,
                  [](CharController& r) {
                      r.CurrentRacePos = 0;
                      r.ReachedLastTube();
                  },
                  {0.0f, 10.0f, 25.0f / 1.95f}},
             Case{"BoostingLeadersFinish", T::Player,
                  [](CharController& r) {
                      r.CurrentRacePos = 0;
                      r.Boost(nullptr, std::numeric_limits<float>::max());
                      r.ReachedLastTube();
                  },
                  {0.0f, 10.0f, 31.0f / 1.95f}},
         }) {
        CharController* racer = &me;
        if (c.type == T::Bot) {
            racer = &MakeBot(1, owners[1]);
        } else {
            player->InitPlayer();
        }
        racer->SetFollowOffset(20.0f);
        c.act(*racer);
        const engine::Vector3 v = Launch(*racer);
        EXPECT_NEAR(v.x, c.expected.x, 1e-3f) << c.name;
        EXPECT_NEAR(v.y, c.expected.y, 1e-3f) << c.name;
        EXPECT_NEAR(v.z, c.expected.z, 1e-3f) << c.name;
        EXPECT_EQ(racer->characterIteractionStatus, CharIteractionStatus::Normal) << c.name;
    }
}

// A bot the player bumped less than a second before it fell follows the player: 1.2 x the player's forward speed
// in the player's own frame, up 4.
TEST_F(AirTest, BotKnockedOffByThePlayerFollowsIt) {
    BuildChain({{400.0f}, {400.0f}});
    CharController& me = MakeRacer();
    player->InitPlayer();
    me.velocity = {0.0f, 0.0f, 20.0f};
    CharController& bot = MakeBot(1, owners[1]);
    bot.SetFollowOffset(20.0f);
    bot.BumperChar = &me;
    bot.lastBumpedTime = engine::Time::time() - 0.9f;
    bot.characterIteractionStatus = CharIteractionStatus::BumpedToLeft;
    bot.CharacterExitedTube_();
    const engine::Vector3 v = Launch(bot);
    EXPECT_NEAR(v.z, 24.0f, 1e-3f);
    EXPECT_NEAR(v.y, 4.0f, 1e-3f);
    EXPECT_EQ(bot.characterStatus, CharacterStatus::BumpedJump);
    EXPECT_EQ(me.KilledAmount, 1);
}

// Who is credited with a racer's fall.
TEST_F(AirTest, KillCredit) {
    struct Case {
        const char* name;
        GameMode mode;
        CharIteractionStatus status;
        bool bumped;
        int kills;
    };
    using S = CharIteractionStatus;
    for (const Case& c : {Case{"BumpedSideways", GameMode::Normal, S::BumpedToRight, true, 1},
                          Case{"BumpedFromBehind", GameMode::Normal, S::BumpedForward, true, 0},
                          Case{"Braked", GameMode::Normal, S::BumpedBackward, true, 0},
                          Case{"Bowling", GameMode::BowlingMode, S::BumpedToLeft, true, 0},
                          Case{"NoBumper", GameMode::Normal, S::BumpedToLeft, false, 0}}) {
        coordinator->mode = c.mode;
        CharController& bumper = Bot(2);
        CharController& victim = Bot(1);
        if (c.bumped) victim.BumperChar = &bumper;
        victim.characterIteractionStatus = c.status;
        victim.CharacterExitedTube_();
        EXPECT_EQ(bumper.KilledAmount, c.kills) << c.name;
        EXPECT_EQ(owners[2].Count("Killed"), c.kills) << c.name;
        EXPECT_EQ(owners[1].Count("Jumped"), 1) << c.name;
        for (RecordingOwner& owner : owners) owner.calls.clear();
    }
}

TEST_F(AirTest, RideEndThrowsTheRiddenOffAndCreditsTheRider) {
    CharController& rider = Bot(2);
    CharController& ridden = Bot(1);
    rider.charRidingStatus = CharRidingStatus::Riding;
    ridden.charRidingStatus = CharRidingStatus::Rode;
    rider.m_RodeCharacter = &ridden;
    rider.StopRiding();
    EXPECT_EQ(ridden.characterStatus, CharacterStatus::BumpedJump);
    EXPECT_EQ(ridden.charRidingStatus, CharRidingStatus::Normal);
    EXPECT_EQ(rider.KilledAmount, 1);
    EXPECT_FALSE(rider.m_RodeCharacter);
}

// One take-off per flight: a roof or a tube exit touched in the air launches nothing.
TEST_F(AirTest, AirborneRacerIsNotLaunchedAgain) {
    CharController& bot = Bot();
    bot.RoofTriggered();
    const engine::Vector3 first = Launch(bot);
    bot.RoofTriggered();
    bot.CharacterExitedTube_();
    bot.JetstreamTriggered();
    EXPECT_EQ(owners[1].Count("Jumped"), 1);
    EXPECT_EQ(Launch(bot), first);
}

TEST_F(AirTest, LeavingATubeJumpsOnlyOffTheLastWithNothingBelow) {
    CharController& bot = Bot();
    engine::Object& first = *engine::Object::Create("TubeA");
    engine::Object& second = *engine::Object::Create("TubeB");
    bot.CharacterEnteredTube(first);
    bot.CharacterEnteredTube(second);
    bot.TubeAtBottomExists = false;
    bot.CharacterExitedTube(first);
    EXPECT_EQ(owners[1].Count("Jumped"), 0);
    bot.TubeAtBottomExists = true;
    bot.CharacterExitedTube(second);
    EXPECT_EQ(owners[1].Count("Jumped"), 0);
    bot.CharacterEnteredTube(second);
    bot.TubeAtBottomExists = false;
    bot.CharacterExitedTube(second);
    EXPECT_EQ(owners[1].Count("Jumped"), 1);
    EXPECT_EQ(bot.characterStatus, CharacterStatus::ControlJumped);
}

// Booster pieces in a row: leaving the first keeps the boost the second holds.
TEST_F(AirTest, ConsecutiveBoosterTubesKeepTheBoost) {
    CharController& bot = Bot();
    track->AccelerationCurve = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    track->MaxAcceleration = 6.0f;
    std::vector<engine::Object*> pieces;
    for (const char* name : {"BoosterA", "BoosterB"}) {
        engine::Object* piece = engine::Object::Create(name);
        piece->AddComponent<TubeSceneController>()->isBooster = true;
        pieces.push_back(engine::Object::Create("Tube", piece));
    }
    bot.TubeAtBottomExists = true;
    bot.CharacterEnteredTube(*pieces[0]);
    bot.CharacterEnteredTube(*pieces[1]);
    bot.CharacterExitedTube(*pieces[0]);
    EXPECT_TRUE(bot.lockSpeed);
    EXPECT_EQ(bot.characterIteractionStatus, CharIteractionStatus::Boosting);
    EXPECT_FLOAT_EQ(bot.deltaIteractionSpeed, 6.0f);
    bot.CharacterExitedTube(*pieces[1]);
    EXPECT_FALSE(bot.lockSpeed);
    EXPECT_EQ(bot.deltaIteractionSpeed, 0.0f);
}

// A racer off the edge of a closed tube flies up inside it, comes back down onto the wall and rides on; the
// owner hears the take-off and then the landing in order.
TEST_F(AirTest, FlightLandsBackOnTheTube) {
    CharController& bot = Bot();
    bot.StartCharacter();
    world().Step(20);
    owners[1].calls.clear();
    bot.CharacterExitedTube_();
    EXPECT_FALSE(bot.pathFollower->isFollowing());
    ASSERT_TRUE(world().StepUntil([&] { return owners[1].Count("Landed") > 0; }, 300));
    EXPECT_EQ(bot.characterStatus, CharacterStatus::OnTube);
    EXPECT_TRUE(bot.pathFollower->isFollowing());
    const std::vector<std::string> expected{"DisableControl", "Jumped",        "EnableControl", "JumpAnimationsFinished",
                                            "DisableControl", "EnableControl", "Landed"};
    EXPECT_EQ(owners[1].calls, expected);
    world().StepSeconds(1.0f);
    EXPECT_EQ(owners[1].Count("Landed"), 1);
    EXPECT_EQ(bot.characterStatus, CharacterStatus::OnTube);
}

// A landing with no tube below the chosen roll is no freeze: the racer falls on, and the player is out.
TEST_F(AirTest, LandingWithoutATubeFallsOn) {
    track = &BuildChain({{400.0f}, {400.0f}});
    CharController& me = MakeRacer();
    player->InitPlayer();
    int knockOuts = 0;
    player->onNoTubesAtBottom.Add([&] { ++knockOuts; });
    me.SetFollowOffset(20.0f);
    me.characterStatus = CharacterStatus::ControlJumped;
    for (const auto& piece : track->tubeSceneControllers()) {
        for (auto* collider : piece->object().GetComponentsInChildren<engine::MeshCollider>()) collider->SetEnabled(false);
    }
    me.NearestPositionFound();
    EXPECT_EQ(knockOuts, 1);
    EXPECT_EQ(me.characterStatus, CharacterStatus::ControlJumped);
    EXPECT_FALSE(me.rb->isKinematic());
    const float height = me.charRigidContainer->transform().position().y;
    world().StepSeconds(0.5f);
    EXPECT_LT(me.charRigidContainer->transform().position().y, height - 0.5f);
}

// The bot is dropped from 10 above and 20 to one side of the place ahead, lands there a second later, once.
TEST_F(AirTest, LandAheadDropsOntoTheTube) {
    CharController& bot = Bot();
    bot.StartCharacter();
    world().Step(5);
    owners[1].calls.clear();
    bot.SetLandAheadPosition(120.0f);
    const engine::Vector3 follower = bot.SplineFollowerGO->transform().position();
    const engine::Vector3 offset = bot.charRigidContainer->transform().position() - follower;
    // The move's first step has run already: within one step's share of the fall.
    EXPECT_NEAR(offset.y, 10.0f, 0.4f);
    EXPECT_NEAR(std::abs(offset.x), 20.0f, 0.5f);
    EXPECT_EQ(bot.characterStatus, CharacterStatus::ControlJumped);
    EXPECT_EQ(owners[1].Count("Jumped"), 1);
    world().StepSeconds(0.5f);
    EXPECT_EQ(owners[1].Count("Landed"), 0);
    world().StepSeconds(0.6f);
    EXPECT_EQ(owners[1].Count("Landed"), 1);
    EXPECT_EQ(bot.characterStatus, CharacterStatus::OnTube);
    EXPECT_TRUE(bot.pathFollower->isFollowing());
    EXPECT_NEAR(bot.pathFollower->FollowerDistancePassed, 120.0f, 25.0f);
}

// The dive ends 13 or 14 whole units below the water, the rise 0.1 below it, carried 10 on unless the dive
// finished the race; without a pool nothing moves.
TEST_F(AirTest, PoolDiveAndRise) {
    CharController& bot = Bot();
    bot.TubeCollisionCheckingEnabled = false;  // the dive passes through the slide's tube
    engine::Transform& body = bot.charRigidContainer->transform();
    const engine::Vector3 before = body.position();
    bot.charRigidController->PoolWaterEntered(false);
    world().Step(5);
    EXPECT_EQ(body.position(), before);

    engine::Object* pool = engine::Object::Create("Pool");
    pool->transform().SetPosition({0.0f, -30.0f, 0.0f});
    engine::Object* water = engine::Object::Create("Water", pool);
    pool->AddComponent<PoolController>()->PoolWater = water;
    for (const bool finished : {false, true}) {
        body.SetPositionAndRotation({0.0f, -25.0f, 0.0f}, engine::kIdentityRotation);
        bot.charRigidController->PoolWaterEntered(finished);
        float deepest = 0.0f;
        for (int i = 0; i < 6 * 60; ++i) {
            world().Step(1);
            deepest = std::min(deepest, body.position().y);
        }
        EXPECT_TRUE(deepest == -43.0f || deepest == -44.0f) << deepest;
        EXPECT_NEAR(body.position().y, -30.1f, 1e-3f);
        EXPECT_NEAR(body.position().z, finished ? 1.0f : 11.0f, 1e-2f);
    }
    engine::Destroy(pool);
    world().Step(1);
    body.SetPosition({0.0f, -25.0f, 0.0f});
    bot.StandUp(false);
    EXPECT_EQ(body.position().y, -25.0f);
}

}  // namespace
}  // namespace race_test
