/*
 * Checks touch input at two levels. TouchTest plays scripted presses and records the events
 * TouchManager raises, in order. PlayerControlTest starts a race and follows drags and releases
 * through to the racer's roll, pitch, place and revival, partly with scripted input and partly by
 * calling the player's handlers directly.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "race/char_rigid_controller.h"
#include "race_fixture.h"

namespace race_test {
namespace {

// Writes each touch event as text into one list, so a single comparison checks the kind, the order
// and the movement of them all.
class TouchTest : public RaceTest {
protected:
    TouchTest() {
        touch = engine::Object::Create("TouchManager")->AddComponent<TouchManager>();
        touch->TouchActive = true;
        touch->OnTouchDown.Add([this](engine::Vector2 v) { events.push_back("down " + Text(v)); });
        touch->OnTouchUp.Add([this](engine::Vector2 v) { events.push_back("up " + Text(v)); });
        touch->OnTouchDrag.Add([this](engine::Vector2 v) { events.push_back("drag " + Text(v)); });
        world().Step(1);
    }

    // The casts drop any fraction, so the texts suit whole-pixel scripts.
    static std::string Text(engine::Vector2 v) {
        return std::to_string(static_cast<int>(v.x)) + "," + std::to_string(static_cast<int>(v.y));
    }

    TouchManager* touch = nullptr;
    std::vector<std::string> events;
};

TEST_F(TouchTest, PressDragsAndRelease) {
    auto script = std::make_shared<engine::ScriptedInput>();
    // Drag events carry the movement since the last one, not the distance from the press: 30,-20
    // for the move, then 0,0 while the finger rests at the same point. DeltaFromStartPosition
    // gives the whole way, 130 - 100 and 180 - 200, and keeps it after the release.
    script->Press({100, 200}).DragTo({130, 180}, 1).DragTo({130, 180}, 1).Release();
    Play(script);
    world().Step(6);
    EXPECT_EQ(events, (std::vector<std::string>{"down 0,0", "drag 0,0", "drag 30,-20", "drag 0,0", "up 0,0"}));
    EXPECT_EQ(touch->DeltaFromStartPosition(), engine::Vector2(30, -20));
}

TEST_F(TouchTest, TapInOneFrameRaisesNoDrag) {
    auto script = std::make_shared<engine::ScriptedInput>();
    script->Tap({100, 200});
    Play(script);
    world().Step(3);
    EXPECT_EQ(events, (std::vector<std::string>{"down 0,0", "up 0,0"}));
}

TEST_F(TouchTest, NothingWhileSwitchedOffOrNotInitialised) {
    // Each pass breaks one condition: first touch is off in an initialised race, then touch is on
    // but the race is not initialised.
    for (const bool active : {false, true}) {
        touch->TouchActive = active;
        coordinator->initialized = !active;
        auto script = std::make_shared<engine::ScriptedInput>();
        script->Press({100, 200}).DragTo({150, 200}, 2).Release();
        Play(script);
        world().Step(6);
        EXPECT_TRUE(events.empty());
    }
}

class PlayerControlTest : public RaceTest {
protected:
    // Sensitivity 90 on a screen 1080 pixels wide: 12 pixels of drag per degree of roll.
    CharController& StartRace() {
        BuildChain({{300.0f}, {300.0f}});
        CharController& racer = MakeRacer(90.0f);
        TouchManager::Instance()->TouchActive = true;
        player->InitPlayer();
        player->StartPlayer();
        return racer;
    }

    // The script has no release, so the finger stays down and the roll is not brought back to the
    // centre.
    void Drag(engine::Vector2 by) {
        auto script = std::make_shared<engine::ScriptedInput>();
        script->Press({540, 400}).DragTo(engine::Vector2(540, 400) + by, 1);
        Play(script);
        world().Step(2);
    }
};

TEST_F(PlayerControlTest, DragRollsByScreenShare) {
    CharController& racer = StartRace();
    EXPECT_FLOAT_EQ(player->screenK.x, 12.0f);
    // 120 pixels at 12 per degree give 10 degrees. The -240 below takes off 20 more and ends at
    // -10, and its vertical part does not affect the roll.
    Drag({120, 0});
    EXPECT_FLOAT_EQ(racer.GetCurrentRot(), 10.0f);
    player->ControlPlayer({-240, 35});
    EXPECT_FLOAT_EQ(racer.GetCurrentRot(), -10.0f);
}

TEST_F(PlayerControlTest, SteeringOffIgnoresDragsAndRollBack) {
    CharController& racer = StartRace();
    racer.SetCurrentRot(30.0f, false);
    player->DisableControl();
    Drag({120, 0});
    player->TouchUp({});
    world().Step(5);
    EXPECT_FLOAT_EQ(racer.GetCurrentRot(), 30.0f);
    // Nobody lifts the finger a second time: once steering is back, the roll returns towards the
    // centre by itself.
    player->EnableControl();
    world().Step(5);
    EXPECT_LT(racer.GetCurrentRot(), 30.0f);
}

TEST_F(PlayerControlTest, RollBackIsCapped) {
    CharController& racer = StartRace();
    player->ControlBringToCenterSpeed = 10.0f;
    racer.SetCurrentRot(60.0f, false);
    // The first move is made inside this call, before the world steps.
    player->TouchUp({});
    // 60 degrees x 10 asks for 600 degrees per second; the first step moves at the 400 cap.
    EXPECT_NEAR(racer.GetCurrentRot(), 60.0f - 400.0f * static_cast<float>(kFrame), 1e-3f);
    // A new touch stops the return, so the roll must stay put through the next steps.
    player->TouchDown({});
    const float held = racer.GetCurrentRot();
    world().Step(5);
    EXPECT_FLOAT_EQ(racer.GetCurrentRot(), held);
}

TEST_F(PlayerControlTest, OpenGliderTakesTheLargerComponent) {
    struct Case {
        engine::Vector2 drag;
        bool rolls;
        bool pitches;
    };
    CharController& racer = StartRace();
    racer.isGliderOpened = true;
    engine::Transform& body = racer.charRigidContainer->transform();
    // An equal drag of 3 and -3 does nothing, 4 against -3 rolls, and 3 against 4 pitches. Signs
    // don't matter, and the smaller part is dropped.
    for (const Case c : {Case{{3, -3}, false, false}, Case{{4, -3}, true, false}, Case{{3, 4}, false, true}}) {
        racer.SetCurrentRot(0.0f, false);
        body.SetEulerAngles({10.0f, 0.0f, 0.0f});
        player->ControlPlayer(c.drag);
        EXPECT_EQ(racer.GetCurrentRot() != 0.0f, c.rolls) << c.drag.x << "," << c.drag.y;
        EXPECT_EQ(std::abs(body.eulerAngles().x - 10.0f) > 1e-3f, c.pitches) << c.drag.x << "," << c.drag.y;
    }
}

TEST_F(PlayerControlTest, ReviveSetsBackOnlyFarDownTheSlide) {
    CharController& racer = StartRace();
    // A recorded distance of 100 is used as it is, while 150 is set back by 10 to 140.
    for (const auto& [recorded, expected] : {std::pair{100.0f, 100.0f}, std::pair{150.0f, 140.0f}}) {
        racer.StopCharacter();
        player->ReviveCharacter(recorded);
        EXPECT_NEAR(racer.pathFollower->FollowerDistancePassed, expected, 1e-3f);
        EXPECT_TRUE(racer.CharacterAlive);
        EXPECT_EQ(racer.GetCurrentRot(), 0.0f);
    }
}

TEST_F(PlayerControlTest, RacePositionChangesOnlyOnADifferentPlace) {
    StartRace();
    int changes = 0;
    player->onRacePositionChanged.Add([&](int) { ++changes; });
    // The place starts at -1, so the first real place counts as a change; the repeated 3 does not.
    EXPECT_EQ(player->currentRacePos, -1);
    player->SetRacePosition(3);
    player->SetRacePosition(3);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(player->characterController->CurrentRacePos, 3);
}

}  // namespace
}  // namespace race_test
