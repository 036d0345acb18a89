#include <algorithm>
#include <memory>
#include <vector>

#include "content/coin_prefab.h"
#include "content/furniture_managers.h"
#include "content/mid_air_collectable.h"
#include "engine/core/find.h"
#include "engine/math/vector_math.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/platform/services.h"
#include "engine/testing/recording_haptics_service.h"
#include "flow/base/tags.h"
#include "flow/mid_air_collectable_controller.h"
#include "liveops/chest/chest_manager.h"
#include "race/char_rigid_controller.h"
#include "race/coin_controller.h"
#include "race/fever_coins_manager.h"
#include "race/path_follower.h"
#include "race/pool_floating_collectable_controller.h"
#include "race/race_manager.h"
#include "race_fixture.h"
#include "tests/race/recording_score.h"

namespace race_test {
namespace {

using Pelmak::Chest::ChestManager;

// Where no racer's body reaches: only the contacts a test hands over count.
constexpr engine::Vector3 kFarOff{500.0f, 0.0f, 0.0f};

// The player's racer and a bot side by side on a long slide, both set up by their owners; the score hears the
// player's pickups.
class PlayerPickupsTest : public RaceTest {
protected:
    PlayerPickupsTest() {
        engine::Services::UseHaptics(haptics);
        ChestManager::ResetState();
        score = engine::Object::Create("Score")->AddComponent<RecordingScore>();
        BuildChain({{400.0f}, {400.0f}});
        racer = &MakeRacer();
        player->InitPlayer();
        bot = &MakeBot(1, botOwner);
    }
    ~PlayerPickupsTest() override {
        ChestManager::ResetState();
        engine::Services::Reset();
    }

    // The racer's body touches `volume`, as the physics reports a trigger contact.
    static void Touch(CharController& who, engine::Collider& volume) { who.charRigidController->OnTriggerEnter(volume); }

    // A collectable of the mid-air kind with its contact volume, tagged `tag`.
    static MidAirCollectableController& Collectable(const char* tag) {
        engine::Object* object = engine::Object::Create(tag);
        object->transform().SetPosition(kFarOff);
        object->SetTag(tag);
        object->AddComponent<engine::SphereCollider>()->SetIsTrigger(true);
        return *object->AddComponent<MidAirCollectableController>();
    }

    std::shared_ptr<engine::testing::RecordingHapticsService> haptics =
        std::make_shared<engine::testing::RecordingHapticsService>();
    RecordingScore* score = nullptr;
    CharController* racer = nullptr;
    CharController* bot = nullptr;
    RecordingOwner botOwner;
};

// The player's touch sends the coin flying into the racer and counts it once, with a light tap; a bot's touch
// takes nothing.
TEST_F(PlayerPickupsTest, ACoinTouchedByThePlayerIsTakenAndCounted) {
    engine::Object* object = engine::Instantiate(content::CoinPrefab(), kFarOff, engine::kIdentityRotation);
    auto* coin = object->GetComponent<CoinController>();
    const engine::Ref<CoinController> alive(coin);
    world().Step();

    Touch(*bot, *coin->boxCollider);
    EXPECT_EQ(score->coins, 0);
    EXPECT_TRUE(coin->boxCollider->enabled());

    Touch(*racer, *coin->boxCollider);
    EXPECT_EQ(score->coins, 1);
    EXPECT_FALSE(coin->boxCollider->enabled());
    EXPECT_EQ(haptics->played, std::vector{engine::HapticKind::LightImpact});
    EXPECT_TRUE(world().StepUntil([&] { return !alive; }, 30)) << "the coin flies in and goes";
    EXPECT_EQ(score->coins, 1);
}

// The duck dives away from the player's hit, once, and the hit is reported; a bot passing it does neither.
TEST_F(PlayerPickupsTest, TheDuckHitByThePlayerDivesAndIsReported) {
    engine::Object* area = engine::Object::Create("PoolCollectable");
    area->transform().SetPosition(kFarOff);
    auto* duck = area->AddComponent<PoolFloatingCollectableController>();
    engine::Object* body = engine::Object::Create("Duck", area);
    body->SetTag(Tags::kPoolCollectable);
    duck->collectableContainer = body;
    duck->SphereCollider = body->AddComponent<engine::SphereCollider>();
    duck->SphereCollider->SetIsTrigger(true);
    world().Step();

    Touch(*bot, *duck->SphereCollider);
    EXPECT_EQ(score->poolCollectables, 0);
    EXPECT_TRUE(duck->SphereCollider->enabled());

    Touch(*racer, *duck->SphereCollider);
    EXPECT_EQ(score->poolCollectables, 1);
    EXPECT_FALSE(duck->SphereCollider->enabled());
    EXPECT_TRUE(duck->CollectAnimationsRoutineC.IsRunning());
}

// Catching the mid-air collectable opens the glider and plays the catch where the racer is.
TEST_F(PlayerPickupsTest, TheMidAirCollectableOpensTheGlider) {
    engine::Object* object = engine::Instantiate(content::MidAirCollectablePrefab(), kFarOff, engine::kIdentityRotation);
    auto* collectable = object->GetComponent<MidAirCollectableController>();
    world().Step();

    Touch(*bot, *object->GetComponent<engine::SphereCollider>());
    EXPECT_FALSE(collectable->IsCollected());
    EXPECT_FALSE(bot->isGliderOpened);

    Touch(*racer, *object->GetComponent<engine::SphereCollider>());
    EXPECT_TRUE(racer->isGliderOpened);
    EXPECT_TRUE(collectable->IsCollected());
    EXPECT_FALSE(collectable->visualContainer->activeSelf());
    EXPECT_TRUE(collectable->CollectEffects->activeSelf());
    EXPECT_EQ(collectable->transform().position(), racer->charRigidContainer->transform().position());
}

// A key taken in race 7 (shown as race 8) stores 7 as the chest's last key level; touching the same key again
// while its catch still plays pays no second key.
TEST_F(PlayerPickupsTest, AKeyIsPaidOnceAndRemembersItsRace) {
    engine::Object::Create("RaceManager")->AddComponent<RaceManager>()->m_RaceNum = 7;
    MidAirCollectableController& key = Collectable(Tags::kKeyCollectable);
    world().Step();

    Touch(*bot, *key.GetComponent<engine::SphereCollider>());
    EXPECT_EQ(ChestManager::Keys(), 0);

    Touch(*racer, *key.GetComponent<engine::SphereCollider>());
    Touch(*racer, *key.GetComponent<engine::SphereCollider>());
    EXPECT_EQ(ChestManager::Keys(), 1);
    EXPECT_TRUE(ChestManager::HasKeyBeenRewarded);
    EXPECT_EQ(ChestManager::LastKeyLevel(), 7);
    EXPECT_FALSE(racer->isGliderOpened) << "a key is no mid-air collectable";
}

// Fever lays its rows from where the racer stood when the run began: the first 70 ahead of it.
TEST_F(PlayerPickupsTest, FeverLaysItsCoinRowsAheadOfThePlayer) {
    auto* fever = engine::Object::Create("FeverCoinsManager")->AddComponent<FeverCoinsManager>();
    content::SetUpFeverCoins(*fever);
    fever->CoinsAmount = 1.0f;
    racer->SetFollowOffset(20.0f);
    racer->StartCharacter();
    world().Step(10);
    const float start = racer->pathFollower->FollowerDistancePassed;

    player->DoFever();
    EXPECT_TRUE(racer->isDoingFever);
    const std::vector<CoinController*> coins = engine::FindObjectsOfType<CoinController>();
    ASSERT_EQ(coins.size(), 3u);
    ASSERT_TRUE(fever->SetFollowOffset(start + 70.0f));
    const engine::Vector3 middle = fever->probe.position() + fever->probe.up() * 4.0f;
    EXPECT_TRUE(std::any_of(coins.begin(), coins.end(), [&](const CoinController* coin) {
        return engine::Distance(coin->transform().position(), middle) < 1e-3f;
    }));
}

// The fever run carries the racer's body through the middle coins of the rows it lays (the game's rows, 4 above
// the slide's centre line): each coin it touches flies in and counts once.
TEST_F(PlayerPickupsTest, AFeverRunCollectsTheCoinsOnItsWay) {
    content::SetUpFeverCoins(*engine::Object::Create("FeverCoinsManager")->AddComponent<FeverCoinsManager>());
    racer->SetFollowOffset(20.0f);
    racer->StartCharacter();
    world().Step(10);
    player->DoFever();
    const std::size_t laid = engine::FindObjectsOfType<CoinController>().size();
    ASSERT_GT(laid, 18u);
    ASSERT_TRUE(world().StepUntil([&] { return !racer->isDoingFever; }, 600));
    world().StepSeconds(0.5);
    const std::size_t left = engine::FindObjectsOfType<CoinController>().size();
    EXPECT_GE(score->coins, 6) << "at least the first run of six rows";
    EXPECT_EQ(static_cast<std::size_t>(score->coins), laid - left);
}

}  // namespace
}  // namespace race_test
