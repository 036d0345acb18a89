#pragma once
// Races for the tests: a coordinator and a race director whose answers the test sets, a chain of straight tube
// pieces built by the real track from the real piece builder, and the player's racer from its prefab.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "content/racer_prefabs.h"
#include "content/tube_piece.h"
#include "engine/core/object.h"
#include "engine/input/screen.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_input.h"
#include "engine/testing/test_world.h"
#include "flow/scene_manager.h"
#include "flow/track_peers.h"
#include "race/bot_controller.h"
#include "race/char_controller.h"
#include "race/chars_iteraction_manager.h"
#include "race/path_follower.h"
#include "race/player_controller.h"
#include "race/race_coordinator.h"
#include "race/touch_manager.h"

namespace race_test {

class TestCoordinator : public engine::Component, public RaceCoordinator {
public:
    GameMode mode = GameMode::Normal;
    bool started = true;
    bool initialized = true;
    bool taptic = true;
    bool marketing = false;

    GameMode CurrentGameMode() const override { return mode; }
    bool IsGameStarted() const override { return started; }
    bool IsGameInitialized() const override { return initialized; }
    bool IsTapticEnabled() const override { return taptic; }
    bool IsMarketingBuild() const override { return marketing; }
    void enteredPool() override { ++poolEntries; }
    void exitedPool() override { ++poolExits; }
    // The outcome calls, recorded in order; a knock-out ends the race as the coordinator's does.
    void RaceFinished(bool withTrigger) override { calls.push_back(withTrigger ? "RaceFinished(true)" : "RaceFinished(false)"); }
    void DisableTouch() override { calls.emplace_back("DisableTouch"); }
    void PreGameOver() override {
        calls.emplace_back("PreGameOver");
        started = false;
    }
    void GameOver() override { calls.emplace_back("GameOver"); }
    void SizeUp(int size) override { calls.push_back("SizeUp(" + std::to_string(size) + ")"); }
    void BowlingModeOver() override { calls.emplace_back("BowlingModeOver"); }
    void WinEndlessMode() override { calls.emplace_back("WinEndlessMode"); }
    void WinTargetMode() override { calls.emplace_back("WinTargetMode"); }
    void RegisterPin() override { ++pinsUp; }
    void PinDown() override { --pinsUp; }

    int pinsUp = 0;
    int poolEntries = 0;
    int poolExits = 0;
    std::vector<std::string> calls;
};

class TestDirector : public engine::Component, public TrackRaceDirector {
public:
    int CurrentRaceNum() const override { return 0; }
    float TargetSceneLength() const override { return 1e6f; }
    bool AreBoostersEnabled() const override { return false; }
    bool GeneratesNewScene() const override { return false; }
};

// One straight piece of the test chain.
struct Piece {
    float length = 20.0f;
    bool backward = false;
    float openArcDegrees = 0.0f;  // closed, so a ray from the axis always meets the wall
};

// Stands in for a racer's owner: installs every callback and records, in order, the ones the racer calls.
struct RecordingOwner {
    std::vector<std::string> calls;

    void Install(CharController& racer) {
        racer.SetControlFeedback([this](float) { calls.emplace_back("ControlFeedback"); });
        racer.SetDisableControlCallback([this] { calls.emplace_back("DisableControl"); });
        racer.SetEnableControlCallback([this] { calls.emplace_back("EnableControl"); });
        racer.SetEndlessRunOverCallback([this] { calls.emplace_back("EndlessRunOver"); });
        racer.SetFinishJumpCallback([this] { calls.emplace_back("FinishJump"); });
        racer.SetImpactCallback([this] { calls.emplace_back("Impact"); });
        racer.SetJumpAnimationsFinishedCallback([this] { calls.emplace_back("JumpAnimationsFinished"); });
        racer.SetJumpedCallback([this](bool, CharController*, bool, bool) { calls.emplace_back("Jumped"); });
        racer.SetKilledCallback([this](CharController*) { calls.emplace_back("Killed"); });
        racer.SetLandedCallback([this] { calls.emplace_back("Landed"); });
        racer.SetReachedLastTubeEndCallback([this] { calls.emplace_back("ReachedLastTubeEnd"); });
    }

    long Count(std::string_view name) const { return std::count(calls.begin(), calls.end(), name); }
};

class RaceTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    RaceTest() : m_World(engine::testing::TestWorldOptions{kFrame, static_cast<float>(kFrame)}) {
        engine::Screen::SetSize(1080, 1920);
        coordinator = engine::Object::Create("Coordinator")->AddComponent<TestCoordinator>();
        engine::Object::Create("Director")->AddComponent<TestDirector>();
        contacts = engine::Object::Create("CharsIteractionManager")->AddComponent<CharsIteractionManager>();
    }

    engine::testing::TestWorld& world() { return m_World; }

    // The first piece, the middle pieces and the finish piece, placed end to end by the track.
    Kestrune::SceneManager& BuildChain(const std::vector<Piece>& pieces) {
        auto* track = engine::Object::Create("SceneManager")->AddComponent<Kestrune::SceneManager>();
        track->m_FirstTubeObject = PiecePrefab(pieces.front(), 0, false);
        track->m_FinishTubeObject = PiecePrefab(pieces.back(), static_cast<int>(pieces.size()) - 1, true);
        track->FirstLevelScene = {0};
        for (std::size_t i = 1; i + 1 < pieces.size(); ++i) {
            track->FirstLevelScene.push_back(static_cast<int>(track->m_TubeObjects.size()));
            track->m_TubeObjects.push_back(PiecePrefab(pieces[i], static_cast<int>(i), false));
        }
        track->InitScene();
        return *track;
    }

    // A bare follower on its own object, as a booster carries one.
    PathFollower& MakeFollower() {
        engine::Object* object = engine::Object::Create("Follower");
        auto* spline = object->AddComponent<engine::SplineFollower>();
        auto* follower = object->AddComponent<PathFollower>();
        follower->splineFollower = spline;
        follower->SetFollowerUpdateCallback([follower, this] { distances.push_back(follower->FollowerDistancePassed); });
        world().Step(1);
        follower->InitFollower(0);
        return *follower;
    }

    // The player's controls and racer as the game scene has them; a sensitivity of 0 keeps the designer's.
    CharController& MakeRacer(float sensitivity = 0.0f) {
        content::BuildPlayerControl();
        player = PlayerController::Instance();
        if (sensitivity > 0.0f) player->Sensitivity = sensitivity;
        world().Step(1);
        return *player->characterController;
    }

    // A racer set up as bot `index`, driven by `owner`.
    CharController& MakeBot(int index, RecordingOwner& owner) {
        engine::Object* object = engine::Instantiate(content::PlayerRacerPrefab());
        auto* racer = object->GetComponent<CharController>();
        auto* controller = object->AddComponent<BotController>();
        controller->botIndex = index;
        controller->characterController = racer;
        racer->botController = controller;
        owner.Install(*racer);
        world().Step(1);
        racer->InitCharacter(CharController::CharType::Bot);
        return *racer;
    }

    static void Play(std::shared_ptr<engine::ScriptedInput> script) {
        engine::World::Current().System<engine::InputSystem>().Play(std::move(script));
    }

    static float ChainLength(const std::vector<Piece>& pieces) {
        float sum = 0.0f;
        for (const Piece& piece : pieces) sum += piece.length;
        return sum;
    }

    TestCoordinator* coordinator = nullptr;
    CharsIteractionManager* contacts = nullptr;  // the tests set its tuning
    PlayerController* player = nullptr;
    std::vector<float> distances;  // FollowerDistancePassed after each step of a bare follower

private:
    // Piece meshes are shared by name, so every test piece gets a name of its own.
    static engine::Prefab PiecePrefab(const Piece& piece, int position, bool finish) {
        static int pieceNames = 0;
        content::TubePieceShape shape;
        shape.name = "TestPiece" + std::to_string(pieceNames++);
        shape.path.Straight(piece.length);
        shape.backward = piece.backward;
        shape.openArcDegrees = piece.openArcDegrees;
        shape.index = position;
        shape.flags.isFirstScene = position == 0;
        shape.flags.isFinishScene = finish;
        return content::TubePiecePrefab(std::move(shape));
    }

    engine::testing::TestWorld m_World;
};

}  // namespace race_test
