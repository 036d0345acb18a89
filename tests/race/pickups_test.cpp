#include <algorithm>
#include <cmath>

#include "content/coin_prefab.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/math/vector_math.h"
#include "race/coin_controller.h"
#include "race/fever_coins_manager.h"
#include "race/pool_floating_collectable_controller.h"
#include "race_fixture.h"
#include "tests/param_name.h"

namespace race_test {
namespace {

class PickupsTest : public RaceTest {
protected:
    FeverCoinsManager& MakeFeverCoins(float rows, float spacing) {
        engine::Object* object = engine::Object::Create("FeverCoinsManager");
        auto* coins = object->AddComponent<FeverCoinsManager>();
        engine::Object* probe = engine::Object::Create("Probe", object);
        probe->AddComponent<engine::SplineFollower>()->follow = false;
        coins->probe.SplineFollowerGO = probe;
        coins->CoinPrefab = content::CoinPrefab();
        coins->CoinsAmount = rows;
        coins->CoinsDistance = {0.0f, spacing};
        coins->coinMaxX = 2.0f;
        return *coins;
    }

    static std::vector<CoinController*> Coins() { return engine::FindObjectsOfType<CoinController>(); }
};

struct RowsCase {
    const char* name;
    float rows;
    float chain;  // length of each of the chain's two pieces
    float player;
    std::size_t coins;
};

class FeverRows : public PickupsTest, public ::testing::WithParamInterface<RowsCase> {};

// Rows every 5 units from 70 ahead; rows 6 to 10 and 16 to 20 stay empty; the end of the track ends the layout.
TEST_P(FeverRows, LayOutRowsOfThreeWithTheirGaps) {
    const RowsCase& c = GetParam();
    BuildChain({{c.chain}, {c.chain}});
    MakeRacer().pathFollower->FollowerDistancePassed = c.player;
    MakeFeverCoins(c.rows, 5.0f).CreateCoins();
    EXPECT_EQ(Coins().size(), c.coins);
}

INSTANTIATE_TEST_SUITE_P(Rows, FeverRows,
                         ::testing::Values(RowsCase{"SixRows", 6.0f, 200.0f, 0.0f, 18},
                                           RowsCase{"SixteenRowsSkipTheFirstGap", 16.0f, 200.0f, 0.0f, 33},
                                           RowsCase{"TwentyFiveRows", 25.0f, 200.0f, 0.0f, 45},
                                           // rows at 88, 93, 98: the next would lie beyond the end
                                           RowsCase{"StopAtTheTrackEnd", 6.0f, 50.0f, 18.0f, 9},
                                           RowsCase{"StartBeyondTheEnd", 6.0f, 50.0f, 40.0f, 0}),
                         test_names::ByName());

// The first row stands 70 units ahead, 4 above the centre line, a coin in the middle and one to each side.
TEST_F(PickupsTest, FirstFeverRowStandsSeventyAhead) {
    BuildChain({{200.0f}, {200.0f}});
    MakeRacer().pathFollower->FollowerDistancePassed = 30.0f;
    FeverCoinsManager& fever = MakeFeverCoins(1.0f, 5.0f);
    ASSERT_TRUE(fever.SetFollowOffset(100.0f));
    const engine::Vector3 centre = fever.probe.position() + engine::Vector3(0.0f, 4.0f, 0.0f);
    fever.CreateCoins();
    std::vector<CoinController*> coins = Coins();
    ASSERT_EQ(coins.size(), 3u);
    EXPECT_EQ(coins[0]->object().tag(), "obstacleContainer") << "the scene reset clears the coins left over";
    for (const float side : {0.0f, 2.0f, -2.0f}) {
        const bool found = std::any_of(coins.begin(), coins.end(), [&](CoinController* coin) {
            return engine::Distance(coin->transform().position(), centre + engine::Vector3(side, 0.0f, 0.0f)) < 1e-3f;
        });
        EXPECT_TRUE(found) << side;
    }
}

// The flight takes 0.2 s (12 frames at 60), after which the coin goes at the next frame's end; a second collect
// starts the flight over from where the coin is.
TEST_F(PickupsTest, CollectedCoinFliesIntoThePlayerAndGoes) {
    BuildChain({{100.0f}, {100.0f}});
    CharController& racer = MakeRacer();
    const engine::Vector3 body = racer.charRigidContainer->transform().position();
    for (const int recollectAfter : {0, 6}) {
        engine::Object* object = engine::Instantiate(content::CoinPrefab(), body + engine::Vector3(0.0f, 0.0f, 20.0f),
                                                     engine::kIdentityRotation);
        auto* coin = object->GetComponent<CoinController>();
        const engine::Ref<CoinController> alive(coin);
        world().Step();
        coin->collect();
        EXPECT_FALSE(coin->boxCollider->enabled());
        if (recollectAfter > 0) {
            world().Step(recollectAfter);
            const float gap = engine::Distance(coin->transform().position(), body);
            EXPECT_LT(gap, 20.0f);
            coin->collect();
        }
        world().Step(11);
        ASSERT_TRUE(alive) << recollectAfter;
        EXPECT_TRUE(world().StepUntil([&] { return !alive; }, 3)) << recollectAfter;
    }
}

// A pool duck at (0, 0, 0) hit by a racer heading down and along +x: it dives for 1 s to 10 below and twice the
// flat part of the racer's heading along, waits 1 s there, and rises for 10 s to rest 2 below where it floated;
// it is not hit again.
TEST_F(PickupsTest, DuckDivesPausesAndRises) {
    BuildChain({{100.0f}, {100.0f}});
    CharController& racer = MakeRacer();
    engine::Object* object = engine::Instantiate(engine::Prefab("Duck", [] {
        engine::Object* area = engine::Object::Create("PoolCollectable");
        auto* duck = area->AddComponent<PoolFloatingCollectableController>();
        engine::Object* body = engine::Object::Create("Duck", area);
        duck->collectableContainer = body;
        duck->SphereCollider = body->AddComponent<engine::SphereCollider>();
        return area;
    }));
    auto* duck = object->GetComponent<PoolFloatingCollectableController>();
    const engine::Transform& body = duck->collectableContainer->transform();
    world().Step();
    racer.charRigidContainer->transform().SetRotation(engine::LookRotation({1.0f, -1.0f, 0.0f}));
    duck->CollectPoolCollectable();
    EXPECT_FALSE(duck->SphereCollider->enabled());

    const engine::Vector3 end{std::sqrt(2.0f), -10.0f, 0.0f};
    world().StepSeconds(0.5);
    EXPECT_GT(body.position().y, -10.0f);
    EXPECT_LT(body.position().y, 0.0f);
    world().StepSeconds(0.55);
    EXPECT_NEAR(engine::Distance(body.position(), end), 0.0f, 1e-3f);
    world().StepSeconds(0.9);
    EXPECT_NEAR(engine::Distance(body.position(), end), 0.0f, 1e-3f) << "it waits below";
    world().StepSeconds(5.0);
    EXPECT_GT(body.position().y, -10.0f);
    world().StepSeconds(5.5);
    EXPECT_NEAR(engine::Distance(body.position(), {0.0f, -2.0f, 0.0f}), 0.0f, 1e-3f);
    EXPECT_FALSE(duck->CollectAnimationsRoutineC.IsRunning());
    EXPECT_FALSE(duck->SphereCollider->enabled());

    duck->InitCollectable();
    EXPECT_TRUE(duck->SphereCollider->enabled());
    EXPECT_EQ(body.localEulerAngles(), engine::Vectors::zero);
}

}  // namespace
}  // namespace race_test
