#include <cmath>
#include <vector>

#include "race/char_rigid_controller.h"
#include "race/race_manager.h"
#include "race_fixture.h"

namespace race_test {
namespace {

using Direction = CharsIteractionManager::CollisionDirectionStatus;

class ContactTest : public RaceTest {
protected:
    // The player and bot 1 standing still, bodies facing +z with +x to their right.
    void Stand() {
        BuildChain({{400.0f}, {400.0f}});
        director = engine::Object::Create("RaceManager")->AddComponent<RaceManager>();
        director->m_RaceNum = 1;
        me = &MakeRacer();
        player->InitPlayer();
        bot = &MakeBot(1, botOwner);
        contacts->MinMaxBumpForce = {6.0f, 14.0f};
        contacts->BumpForceK = 1.0f;
        contacts->BumpForceDecreasingK = 1e-3f;  // the first step of a bump turns the roll by nearly its force
        contacts->StartChecking();
    }

    static void Place(CharController& racer, engine::Vector3 position) {
        racer.charRigidContainer->transform().SetPosition(position);
    }

    // Racer 2 seen from racer 1 at `degrees` off racer 1's forward, on its left for angles between 0 and 180.
    static void PlaceAt(CharController& racer1, CharController& racer2, float degrees) {
        Place(racer1, {0.0f, 0.0f, 0.0f});
        const float a = glm::radians(degrees);
        Place(racer2, {-std::sin(a), 0.0f, -std::cos(a)});
    }

    RaceManager* director = nullptr;
    CharController* me = nullptr;
    CharController* bot = nullptr;
    RecordingOwner botOwner;
};

TEST_F(ContactTest, DirectionByAngleBoostAndRide) {
    Stand();
    struct Case {
        float degrees;
        CharIteractionStatus status;
        CharRidingStatus riding;
        Direction expected;
    };
    using S = CharIteractionStatus;
    using R = CharRidingStatus;
    for (const Case& c : {Case{29.9f, S::Normal, R::Normal, Direction::CollidedFromBack},
                          Case{31.0f, S::Normal, R::Normal, Direction::CollidedFromLeft},
                          Case{-31.0f, S::Normal, R::Normal, Direction::CollidedFromRight},
                          Case{149.9f, S::Normal, R::Normal, Direction::CollidedFromLeft},
                          Case{151.0f, S::Normal, R::Normal, Direction::CollidedFromFront},
                          Case{151.0f, S::Boosting, R::Normal, Direction::CollidedFromLeft},
                          Case{60.0f, S::Boosting, R::Riding, Direction::CollidedFromFront},
                          Case{20.0f, S::Boosting, R::Riding, Direction::CollidedFromBack}}) {
        PlaceAt(*me, *bot, c.degrees);
        me->characterIteractionStatus = c.status;
        me->charRidingStatus = c.riding;
        EXPECT_EQ(CharsIteractionManager::Direction(*me, *bot), c.expected) << c.degrees;
    }
}

// The sideways speed is the world x of the velocity projected onto the racer's right: a racer turned a quarter
// has none, however fast it moves sideways.
TEST_F(ContactTest, ForcePriorityBySidewaysSpeed) {
    Stand();
    RecordingOwner otherOwner;
    CharController& bot2 = MakeBot(2, otherOwner);
    struct Case {
        const char* name;
        CharController* racer1;
        engine::Vector3 v1;
        CharController* racer2;
        engine::Vector3 v2;
        float expected;
    };
    for (const Case& c : {Case{"TieGoesToRacer1", me, {1.0f, 0.0f, 0.0f}, bot, {-1.0f, 0.0f, 9.0f}, 6.0f},
                          Case{"PlayerAtLeastTheMinimum", me, {1.0f, 0.0f, 0.0f}, bot, {0.5f, 0.0f, 0.0f}, 6.0f},
                          Case{"PlayerThreeTimesItsSpeed", me, {-3.0f, 0.0f, 0.0f}, bot, {0.0f, 0.0f, 0.0f}, 9.0f},
                          Case{"PlayerAtMostTheMaximum", me, {10.0f, 0.0f, 0.0f}, bot, {0.0f, 0.0f, 0.0f}, 14.0f},
                          Case{"BotWinnerAThirdOfTheMinimum", me, {0.0f, 0.0f, 0.0f}, bot, {5.0f, 0.0f, 0.0f}, -2.0f},
                          Case{"BotsTie", bot, {0.0f, 0.0f, 0.0f}, &bot2, {0.0f, 0.0f, 0.0f}, 2.0f},
                          Case{"PlayerWinnerAsRacer2", bot, {0.0f, 0.0f, 0.0f}, me, {4.0f, 0.0f, 0.0f}, -12.0f}}) {
        c.racer1->velocity = c.v1;
        c.racer2->velocity = c.v2;
        EXPECT_FLOAT_EQ(contacts->ForcePriority(*c.racer1, *c.racer2), c.expected) << c.name;
    }
    me->charRigidContainer->transform().SetRotation(engine::Euler(0.0f, 90.0f, 0.0f));
    me->velocity = me->charRigidContainer->transform().right() * 20.0f;
    bot->velocity = {0.1f, 0.0f, 0.0f};
    EXPECT_FLOAT_EQ(contacts->ForcePriority(*me, *bot), -2.0f);
}

// The bot on the player's left wins (2 = 6 / 3): the player is pushed right by a third of it in race 0 and by
// half in later races; the roll is first cleared of the far bot by one 0.2-degree step.
TEST_F(ContactTest, LosingPlayerIsSpareInTheFirstRace) {
    Stand();
    for (const auto [raceNum, push] : {std::pair{0, 2.0f / 3.0f}, std::pair{3, 1.0f}}) {
        director->m_RaceNum = raceNum;
        PlaceAt(*me, *bot, 90.0f);
        Place(*bot, {-40.0f, 0.0f, 0.0f});
        bot->velocity = {5.0f, 0.0f, 0.0f};
        me->SetCurrentRot(0.0f, false);
        contacts->CharsCollided(*me->charRigidController, *bot->charRigidController);
        EXPECT_EQ(me->characterIteractionStatus, CharIteractionStatus::BumpedToRight) << raceNum;
        EXPECT_NEAR(me->GetCurrentRot(), 0.2f + push, 1e-3f) << raceNum;
        EXPECT_EQ(botOwner.Count("DisableControl"), 1) << raceNum;
        botOwner.calls.clear();
    }
}

TEST_F(ContactTest, BoostingPlayerAlwaysWinsTheSide) {
    Stand();
    PlaceAt(*me, *bot, 151.0f);
    bot->velocity = {5.0f, 0.0f, 0.0f};
    me->characterIteractionStatus = CharIteractionStatus::Boosting;
    contacts->CharsCollided(*me->charRigidController, *bot->charRigidController);
    EXPECT_EQ(bot->characterIteractionStatus, CharIteractionStatus::BumpedToLeft);
    EXPECT_EQ(bot->BumperChar.get(), me);
    EXPECT_EQ(botOwner.Count("Impact"), 1);
}

// Running into a bot from behind brakes the player and speeds the bot up; a boosting rider also knocks it aside.
TEST_F(ContactTest, RearContactsChangeSpeeds) {
    Stand();
    contacts->AccelerationCurve = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    contacts->MaxAcceleration = 10.0f;
    contacts->BrakingCurve = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    contacts->MaxBraking = -1.0f;
    PlaceAt(*me, *bot, 170.0f);
    contacts->CharsCollided(*me->charRigidController, *bot->charRigidController);
    EXPECT_FLOAT_EQ(me->deltaIteractionSpeed, -1.0f);
    EXPECT_FLOAT_EQ(bot->deltaIteractionSpeed, 10.0f);
    EXPECT_EQ(bot->characterIteractionStatus, CharIteractionStatus::BumpedForward);
    EXPECT_EQ(bot->BumperChar.get(), me);

    me->characterIteractionStatus = CharIteractionStatus::Boosting;
    me->charRidingStatus = CharRidingStatus::Riding;
    PlaceAt(*me, *bot, 120.0f);
    contacts->CharsCollided(*me->charRigidController, *bot->charRigidController);
    EXPECT_EQ(bot->characterIteractionStatus, CharIteractionStatus::BumpedToLeft);
    EXPECT_EQ(botOwner.Count("Impact"), 3);
}

// Both bodies of a contact report it; two bots resolve it from one report only, and nothing happens while the
// contacts are off.
TEST_F(ContactTest, BotPairResolvedOnceAndNothingWhileOff) {
    Stand();
    RecordingOwner otherOwner;
    CharController& bot2 = MakeBot(2, otherOwner);
    PlaceAt(*bot, bot2, 90.0f);
    contacts->Init();
    botOwner.calls.clear();
    otherOwner.calls.clear();
    contacts->CharsCollided(*bot->charRigidController, *bot2.charRigidController);
    contacts->CharsCollided(*bot2.charRigidController, *bot->charRigidController);
    contacts->CharsCollided(*me->charRigidController, *bot->charRigidController);
    EXPECT_TRUE(botOwner.calls.empty());
    EXPECT_TRUE(otherOwner.calls.empty());

    contacts->StartChecking();
    contacts->CharsCollided(*bot->charRigidController, *bot2.charRigidController);
    contacts->CharsCollided(*bot2.charRigidController, *bot->charRigidController);
    contacts->CharsCollided(*bot->charRigidController, *me->charRigidController);  // the player's own report counts
    EXPECT_EQ(botOwner.Count("Impact") + otherOwner.Count("Impact"), 2);
    EXPECT_EQ(bot->characterIteractionStatus, CharIteractionStatus::BumpedToRight);  // bot 2 won from its right
}

// Two bots ride side by side down a straight slide; one steers into the other. The physics reports the touch to
// both bodies, the pair is resolved once, the bumped racer's roll moves away and settles on the slide.
TEST_F(RaceTest, SideBySideRacersPushEachOtherApart) {
    BuildChain({{600.0f}, {600.0f}});
    contacts->MinMaxBumpForce = {30.0f, 40.0f};
    contacts->BumpForceK = 1.0f;
    contacts->BumpForceDecreasingK = 60.0f;
    RecordingOwner firstOwner;
    RecordingOwner secondOwner;
    CharController& first = MakeBot(1, firstOwner);
    CharController& second = MakeBot(2, secondOwner);
    for (CharController* racer : {&first, &second}) {
        racer->SetFollowOffset(10.0f);
        racer->StartCharacter();
    }
    second.SetCurrentRot(40.0f, false);
    world().StepSeconds(1.0f);
    contacts->StartChecking();
    world().StepSeconds(0.5f);
    EXPECT_EQ(firstOwner.Count("Impact") + secondOwner.Count("Impact"), 0);

    second.SetCurrentRot(8.0f, false);
    ASSERT_TRUE(world().StepUntil([&] { return firstOwner.Count("Impact") + secondOwner.Count("Impact") > 0; }, 120));
    world().StepSeconds(2.0f);
    EXPECT_EQ(firstOwner.Count("Impact"), 1);
    EXPECT_EQ(secondOwner.Count("Impact"), 1);
    EXPECT_GT(std::abs(second.GetCurrentRot() - first.GetCurrentRot()), 20.0f);
    for (CharController* racer : {&first, &second}) {
        EXPECT_EQ(racer->characterStatus, CharacterStatus::OnTube);
        EXPECT_LT(std::abs(racer->GetCurrentRot()), 120.0f);
        EXPECT_TRUE(racer->TubeAtBottomExists);
    }
    const float settled = second.GetCurrentRot();
    world().StepSeconds(1.0f);
    EXPECT_NEAR(second.GetCurrentRot(), settled, 1e-3f);
}

}  // namespace
}  // namespace race_test
