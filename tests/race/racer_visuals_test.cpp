/*
 * Puts a racer, a bot or a nickname board into the test world, makes the calls a race would make,
 * and checks what then shows. Calls on the visual controller or the figure set animator flags;
 * stepping the world lets the animator change state and the pose turn the limbs. Flags can
 * therefore be read straight after a call, while the figure's states and limb angles are read
 * after some steps. Skins, the shark, the glider, the place label and the name board are checked
 * through the objects they switch, swap or write to.
 */
#include <memory>

#include "content/racer_figure.h"
#include "content/racer_labels.h"
#include "engine/core/find.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "engine/render/mesh_renderer.h"
#include "flow/data_manager.h"
#include "race/body_renderer.h"
#include "race/char_position_indicator_controller.h"
#include "race/char_visual_controller.h"
#include "race/character_visual_container.h"
#include "race/glider_controller.h"
#include "race/humanoid_controller.h"
#include "race/humanoid_pose.h"
#include "race/humanoid_skin_color_controller.h"
#include "race/player_nickname_board.h"
#include "race/race_start_hook.h"
#include "race_fixture.h"

namespace race_test {
namespace {

// The helpers look the figure up through the racer at each call and keep nothing, because
// SetVisual puts a new figure in place of the old one and a stored reference would then point at
// the destroyed skin.
class RacerVisualsTest : public RaceTest {
protected:
    // The order counts: the course comes first, then the racer on it, and the player is
    // initialised last, when its racer exists.
    CharController& SetUpRacer() {
        BuildChain({{600.0f}, {600.0f}});
        CharController& racer = MakeRacer();
        player->InitPlayer();
        return racer;
    }

    static HumanoidController& Figure(CharController& racer) {
        return *racer.charVisualController->humanoidController;
    }
    static engine::Animator& Animator(CharController& racer) { return *Figure(racer).animator; }
    static engine::Transform& Torso(CharController& racer) {
        return Figure(racer).object().GetComponent<HumanoidPose>()->limbs[HumanoidPose::Torso]->transform();
    }
    // Sits the figure upright until its limbs rest there, and gives the torso's roll then.
    float RestUpright(CharController& racer) {
        Figure(racer).RollAnimation(0.0f);
        world().Step(90);
        // DeltaAngle gives a signed angle, so a roll that reads as 350 degrees comes out as -10
        // and can be compared with a small limit.
        return engine::Mathf::DeltaAngle(0.0f, Torso(racer).localEulerAngles().z);
    }
};

// A roll and the flags it must leave behind; exactly one of the three is true in each case.
struct RollCase {
    float roll;
    bool left, center, right;
};

// The limit belongs to the lean: 19.9 still counts as centre, 20.0 already leans. Positive rolls
// lean right and negative ones left, and 75 shows that a large roll is still a lean.
TEST_F(RacerVisualsTest, RollPosesLeanAtTwentyDegrees) {
    CharController& racer = SetUpRacer();
    // The cases run on one figure without a reset, so each call must also clear the flag set
    // before it: -20 follows 20 and has to drop "right" as it raises "left".
    for (const RollCase& c : {RollCase{19.9f, false, true, false}, RollCase{-19.9f, false, true, false},
                              RollCase{20.0f, false, false, true}, RollCase{-20.0f, true, false, false},
                              RollCase{75.0f, false, false, true}}) {
        Figure(racer).RollAnimation(c.roll);
        EXPECT_EQ(Animator(racer).GetBool("left"), c.left) << c.roll;
        EXPECT_EQ(Animator(racer).GetBool("center"), c.center) << c.roll;
        EXPECT_EQ(Animator(racer).GetBool("right"), c.right) << c.roll;
    }
}

// The lean pauses through a boost and comes back with its end; the figure's state follows the flags.
TEST_F(RacerVisualsTest, BoostPausesTheLean) {
    CharController& racer = SetUpRacer();
    CharVisualController& visual = *racer.charVisualController;
    Figure(racer).RollAnimation(30.0f);
    // The flag is set at once, but the animator needs steps to move into the matching state.
    world().Step(2);
    EXPECT_TRUE(Animator(racer).IsInState("right"));
    visual.BoostAnimation();
    // A roll of -30 is well past the 20 degree limit, so "left" can stay false here only because
    // the boost holds the lean back.
    Figure(racer).RollAnimation(-30.0f);
    EXPECT_FALSE(Animator(racer).GetBool("left"));
    world().Step(2);
    EXPECT_TRUE(Animator(racer).IsInState("boost"));
    visual.StopBoostAnimation();
    // The roll is given again after the boost; the test doesn't ask that the one refused during it
    // be remembered.
    Figure(racer).RollAnimation(-30.0f);
    world().Step(2);
    EXPECT_TRUE(Animator(racer).IsInState("left"));
}

// The flags lead the figure through a jump, the glider, the landing and the pool; the stand-up holds until idle.
TEST_F(RacerVisualsTest, StatesFollowTheRacersMoves) {
    CharController& racer = SetUpRacer();
    CharVisualController& visual = *racer.charVisualController;
    // Makes one call, gives the animator two steps to follow the flags, and returns the name of
    // the state it reached.
    auto stateAfter = [&](auto call) {
        call();
        world().Step(2);
        return std::string(Animator(racer).CurrentState().name);
    };
    // Each call starts from the state the previous one left, so the order is part of the test:
    // reaching "idle" after "glider", for instance, shows that the glider's flag no longer holds
    // the figure.
    EXPECT_EQ(stateAfter([&] { visual.CharacterAnimationFall(); }), "fall");
    EXPECT_EQ(stateAfter([&] { visual.CharacterAnimationGlider(); }), "glider");
    EXPECT_EQ(stateAfter([&] { visual.IdleAnimation(); }), "idle");
    EXPECT_EQ(stateAfter([&] { visual.CharacterAnimationDiveJump(true); }), "diveJump");
    EXPECT_EQ(stateAfter([&] { visual.CharacterAnimationSwim(); }), "swim");
    EXPECT_EQ(stateAfter([&] { visual.CharacterAnimationIdleSwim(); }), "idleSwim");
    EXPECT_EQ(stateAfter([&] { visual.CharacterAnimationStandUp(true); }), "standup");
    EXPECT_TRUE(Figure(racer).HeadStarEffects->activeSelf());
    // Thirty more steps without a call show that the stand-up does not run out by itself in that
    // time; the idle call ends it and puts the head stars away.
    world().Step(30);
    EXPECT_TRUE(Animator(racer).IsInState("standup"));
    EXPECT_EQ(stateAfter([&] { visual.CharacterAnimationIdle(); }), "idle");
    EXPECT_FALSE(Figure(racer).HeadStarEffects->activeSelf());
}

// The pose turns the limbs towards the state's pose: a lean rolls the torso towards the turn.
TEST_F(RacerVisualsTest, LeanRollsTheTorso) {
    CharController& racer = SetUpRacer();
    auto* pose = Figure(racer).object().GetComponent<HumanoidPose>();
    engine::Transform& torso = pose->limbs[HumanoidPose::Torso]->transform();
    // The signs are opposite: a roll of -40 must turn the torso's z angle above +10, and a roll of
    // 40 must turn it below -10.
    Figure(racer).RollAnimation(-40.0f);
    world().Step(60);
    const float leftRoll = engine::Mathf::DeltaAngle(0.0f, torso.localEulerAngles().z);
    Figure(racer).RollAnimation(40.0f);
    world().Step(60);
    const float rightRoll = engine::Mathf::DeltaAngle(0.0f, torso.localEulerAngles().z);
    EXPECT_GT(leftRoll, 10.0f);
    EXPECT_LT(rightRoll, -10.0f);
}

// A figure at rest in one pose that leans away for a moment comes back to it, though it never settled in the lean.
TEST_F(RacerVisualsTest, ABriefLeanReturnsToTheRestPose) {
    CharController& racer = SetUpRacer();
    engine::Transform& torso = Torso(racer);
    const float rest = RestUpright(racer);
    Figure(racer).RollAnimation(40.0f);
    // Three steps are enough for the lean to begin but cut it off early. The check for more than 1
    // degree makes sure there is something to come back from, or the final check would pass on a
    // torso that never moved.
    world().Step(3);
    EXPECT_GT(std::abs(engine::Mathf::DeltaAngle(rest, torso.localEulerAngles().z)), 1.0f) << "the lean began";
    Figure(racer).RollAnimation(0.0f);
    world().Step(90);
    EXPECT_NEAR(engine::Mathf::DeltaAngle(rest, torso.localEulerAngles().z), 0.0f, 0.5f);
}

// Swimming strokes the arms while the torso holds still: once the torso has reached its pose it stays there, and
// the arms go on swinging.
TEST_F(RacerVisualsTest, ASwimmerHoldsItsTorsoAndSwingsItsArms) {
    CharController& racer = SetUpRacer();
    auto* pose = Figure(racer).object().GetComponent<HumanoidPose>();
    engine::Transform& torso = pose->limbs[HumanoidPose::Torso]->transform();
    engine::Transform& arm = pose->limbs[HumanoidPose::ArmLeft]->transform();
    // The swim is entered by way of the dive, the same order in which StatesFollowTheRacersMoves
    // reaches it.
    Figure(racer).DiveJump();
    Figure(racer).Swim();
    world().Step(120);
    ASSERT_TRUE(Animator(racer).IsInState("swim"));
    EXPECT_NEAR(engine::Angle(torso.localRotation(), engine::Euler(75.0f, 0.0f, 0.0f)), 0.0f, 0.2f);
    // Both rotations are copied once the torso has had 120 steps to settle. Ten steps later the
    // torso must equal its copy, while the arm must be more than 5 degrees from its own.
    const engine::Quaternion heldTorso = torso.localRotation();
    const engine::Quaternion armBefore = arm.localRotation();
    world().Step(10);
    EXPECT_EQ(torso.localRotation(), heldTorso);
    EXPECT_GT(engine::Angle(arm.localRotation(), armBefore), 5.0f) << "the stroke goes on";
}

// A figure at rest is told of a new state by its animator, also one entered while the figure was switched off.
TEST_F(RacerVisualsTest, AFigureAtRestFollowsAStateEnteredWhileItWasOff) {
    CharController& racer = SetUpRacer();
    engine::Transform& torso = Torso(racer);
    const float rest = RestUpright(racer);
    Figure(racer).object().SetActive(false);
    // The roll and Play both ask for the left lean, so flags and state agree when the figure comes
    // back on. The steps in between pass while it is off, so the lean has to be picked up after
    // SetActive(true).
    Figure(racer).RollAnimation(-40.0f);
    Animator(racer).Play("left");
    world().Step(5);
    Figure(racer).object().SetActive(true);
    world().Step(60);
    EXPECT_GT(engine::Mathf::DeltaAngle(rest, torso.localEulerAngles().z), 10.0f) << "leaned into the left pose";
}

TEST_F(RacerVisualsTest, CrownOnlyInTheLead) {
    CharController& racer = SetUpRacer();
    engine::Object& crown = *Figure(racer).Crown;
    // Places count from 0, so 0 is the lead. The order 1, 0, 2, 0 makes the crown come on, go off
    // and come on again.
    for (int place : {1, 0, 2, 0}) {
        racer.RacePositionUpdated(place);
        EXPECT_EQ(crown.activeSelf(), place == 0) << place;
    }
}

// Item 0 wears a set of the racer's own; item 1 gets the hair put into a copy, so the designer's set never grows;
// other items keep their own colours.
TEST_F(RacerVisualsTest, InitSkinColoursTheDefaultSkinsOnly) {
    CharController& racer = SetUpRacer();
    CharVisualController& visual = *racer.charVisualController;
    // This is a copy taken before any skin is set, so a later change to the controller's own set
    // would show up as a difference.
    const HumanoidSkinMaterials designer = visual.PlayerMaterials;
    ASSERT_EQ(designer.MaterialSet.size(), 3u);

    visual.SetVisual(0, true);
    auto* body = Figure(racer).object().GetComponent<BodyRenderer>();
    EXPECT_EQ(body->materials(), designer.MaterialSet);

    // Repeating the set-up would expose hair added to the shared set: it would grow from 3
    // materials to 6, and the comparison with the copy would fail.
    for (int setUp = 0; setUp < 3; ++setUp) visual.SetVisual(1, true);
    EXPECT_EQ(visual.PlayerMaterials.MaterialSet, designer.MaterialSet);
    body = Figure(racer).object().GetComponent<BodyRenderer>();
    // The hair goes in at index 2 and moves the designer's third material to index 3. That third
    // material is also the one expected on the bra renderers.
    const std::vector<engine::MaterialPtr> withHair{designer.MaterialSet[0], designer.MaterialSet[1],
                                                    designer.HairMaterial, designer.MaterialSet[2]};
    EXPECT_EQ(body->materials(), withHair);
    auto* colours = Figure(racer).object().GetComponent<HumanoidSkinColorController>();
    EXPECT_EQ(colours->femaleBraRenderers.front()->sharedMaterial(), designer.MaterialSet[2]);
    EXPECT_EQ(colours->femaleHairRenderer->sharedMaterial(), designer.HairMaterial);

    visual.SetVisual(3, true);
    body = Figure(racer).object().GetComponent<BodyRenderer>();
    for (const engine::MaterialPtr& material : body->materials()) {
        EXPECT_EQ(std::count(designer.MaterialSet.begin(), designer.MaterialSet.end(), material), 0);
    }
}

TEST_F(RacerVisualsTest, BotsDrawTheirDefaultSkinFromTheBotSets) {
    RecordingOwner owner;
    BuildChain({{600.0f}, {600.0f}});
    CharController& bot = MakeBot(0, owner);
    CharVisualController& visual = *bot.charVisualController;
    // With more than one set there is a real choice, and the check below accepts whichever set was
    // drawn as long as the whole list matches.
    ASSERT_GT(visual.BotMaterials.size(), 1u);
    visual.SetVisual(0, false);
    const std::vector<engine::MaterialPtr> worn =
        visual.humanoidController->object().GetComponent<BodyRenderer>()->materials();
    const bool fromBotSets = std::any_of(visual.BotMaterials.begin(), visual.BotMaterials.end(),
                                         [&](const HumanoidSkinMaterials& set) { return set.MaterialSet == worn; });
    EXPECT_TRUE(fromBotSets);
}

// Without a shark model the skin is the container's first child, and only it goes; the shark calls do nothing.
TEST_F(RacerVisualsTest, SetSkinWithoutASharkDestroysOnlyTheFirstChild) {
    CharController& racer = SetUpRacer();
    CharacterVisualContainer& container = *racer.charVisualController->characterVisualContainer;
    engine::Destroy(&container.shark->object());
    container.shark = {};
    // The step lets the destruction take effect, so the container is left with the skin alone
    // before the extra child is added behind it.
    world().Step(1);
    engine::Object* extra = engine::Object::Create("Extra", &container.object());
    world().Step(1);
    // The Ref turns false once its object is destroyed, which is how the test sees that the old
    // skin has gone.
    engine::Ref<engine::Object> oldSkin = &container.transform().GetChild(0).object();
    racer.charVisualController->SetVisual(2, true);
    racer.charVisualController->ShowShark();
    world().Step(1);
    EXPECT_FALSE(oldSkin);
    // The children were the old skin and the extra one. With the old skin gone, the extra moves up
    // to index 0 and the new skin follows it, which makes two again.
    ASSERT_EQ(container.transform().childCount(), 2);
    EXPECT_EQ(&container.transform().GetChild(0).object(), extra);
    EXPECT_TRUE(racer.charVisualController->humanoidController->object().activeSelf());
}

// The shark outlives skin changes and stands in for the figure while shark mode runs; a fall tips it, a kill bites.
TEST_F(RacerVisualsTest, TheSharkStandsInForTheFigureAndOutlivesASkinChange) {
    CharController& racer = SetUpRacer();
    CharVisualController& visual = *racer.charVisualController;
    CharacterVisualContainer& container = *visual.characterVisualContainer;
    ASSERT_TRUE(container.shark);
    // Held across the skin change below: had the change destroyed the shark along with the old
    // skin, this Ref would read false.
    engine::Ref<engine::Animator> shark = container.shark;
    EXPECT_FALSE(shark->object().activeSelf());

    visual.SetVisual(3, true);
    world().Step(1);
    ASSERT_TRUE(shark);
    EXPECT_EQ(container.transform().childCount(), 2) << "the new skin and the shark";
    visual.ShowShark();
    EXPECT_TRUE(shark->object().activeSelf());
    EXPECT_FALSE(visual.humanoidController->object().activeSelf());

    // The same call that makes the figure fall has to reach the shark while it is shown.
    visual.CharacterAnimationFall();
    world().Step(1);
    EXPECT_TRUE(shark->IsInState("Falling"));
    visual.SharkKill();
    world().Step(1);
    EXPECT_TRUE(shark->IsInState("Bite"));
    EXPECT_TRUE(container.biteEffect->isPlaying());
    visual.HideShark();
    EXPECT_FALSE(shark->object().activeSelf());
    EXPECT_TRUE(visual.humanoidController->object().activeSelf());
}

TEST_F(RacerVisualsTest, GliderOpensInFlightAndClosesOnLanding) {
    CharController& racer = SetUpRacer();
    GliderController& glider = *racer.gliderController;
    racer.OpenGlider();
    world().Step(1);
    EXPECT_TRUE(glider.anim->IsInState("GliderOpen"));
    EXPECT_TRUE(glider.GliderEffects->activeSelf());
    EXPECT_TRUE(Animator(racer).GetBool("glider"));
    // The close is checked without a step in between, so the state and the effects must both
    // change within the call itself.
    glider.CloseGlider();
    EXPECT_TRUE(glider.anim->IsInState("GliderClose"));
    EXPECT_FALSE(glider.GliderEffects->activeSelf());
}

// Place 0 reads "第1名"; the label shows within two places of the player and hides from three.
TEST_F(RacerVisualsTest, ThePlaceLabelNamesThePlaceNearThePlayer) {
    SetUpRacer();
    RecordingOwner owner;
    CharController& bot = MakeBot(0, owner);
    content::AddPlaceLabel(bot.object(), bot);
    world().Step(1);
    CharPositionIndicatorController& label = *bot.charPositionIndicatorController;
    bot.RacePositionUpdated(0);
    EXPECT_EQ(label.placeLabel->text, "第1名");
    EXPECT_TRUE(label.placeLabel->object().activeSelf());
    // The player's place is written straight to the field, so the loop calls CheckTextVisibility
    // itself after each of the bot's places.
    player->currentRacePos = 4;
    // Distances from place 4: 2 and 6 are two away and show, 7 and 1 are three away and hide, and
    // 4 is level with the player and shows.
    for (const auto& [place, shown] : {std::pair{2, true}, std::pair{6, true}, std::pair{7, false},
                                       std::pair{1, false}, std::pair{4, true}}) {
        bot.RacePositionUpdated(place);
        label.CheckTextVisibility();
        EXPECT_EQ(label.Container->activeSelf(), shown) << "bot " << place << ", player 4";
    }
}

// Keeps the callback it is given, so the test can start the race by hand and as often as it likes.
// There is one slot, so a later callback replaces the earlier one.
class StartHook : public engine::Component, public RaceStartHook {
public:
    void SetGameStartCallBack(std::function<void()> callBack) override { raceStart = std::move(callBack); }
    std::function<void()> raceStart;
};

// The board shows the nickname as typed, markup included, again at each race start, and its callback outlives
// it harmlessly.
TEST_F(RacerVisualsTest, TheNicknameBoardShowsTheNameAsTyped) {
    // The hook is in the world before the board is built and stepped, so the board can find it and
    // register; the assertion on raceStart below confirms that it did.
    auto* hook = engine::Object::Create("Coordinator")->AddComponent<StartHook>();
    engine::Object* start = engine::Object::Create("Start");
    content::BuildNicknameBoard(*start);
    DataManager::SetNickName("<b>x</b>");
    world().Step(1);
    auto* board = engine::FindObjectOfType<PlayerNicknameBoard>();
    ASSERT_TRUE(board && hook->raceStart);
    EXPECT_EQ(board->text->text, "<b>x</b>");
    // With rich text off, the tags are drawn as plain characters and do not style the name.
    EXPECT_FALSE(board->text->richText);
    DataManager::SetNickName("<color=red>Ann</color>");
    hook->raceStart();
    EXPECT_EQ(board->text->text, "<color=red>Ann</color>");
    engine::Destroy(start);
    world().Step(1);
    // The hook still holds the callback of the destroyed board, and calling it must do no harm.
    hook->raceStart();
}

}  // namespace
}  // namespace race_test
