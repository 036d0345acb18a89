#pragma once
// The game scene's track managers with their real content, a stand-in coordinator that holds the game mode and
// the started flag, and the scene reset's track steps.

#include <memory>

#include "content/track_managers.h"
#include "engine/core/object.h"
#include "engine/math/random.h"
#include "flow/color_manager.h"
#include "flow/scene_manager.h"
#include "race/race_manager.h"
#include "tests/flow/flow_fixture.h"

class StandInCoordinator : public engine::Component, public TrackCoordinator {
public:
    GameMode CurrentGameMode() const override { return mode; }
    bool IsGameStarted() const override { return started; }

    GameMode mode = GameMode::Normal;
    bool started = false;
};

// Every draw yields the low end of its range.
class LowestRandom final : public engine::RandomSource {
public:
    uint32_t NextUInt() override { return 0; }
};

class TrackFixture : public FlowFixture {
public:
    TrackFixture() {
        content::BuildTrackManagers();
        coordinator = engine::Object::Create("GameManager")->AddComponent<StandInCoordinator>();
        track = Kestrune::SceneManager::Instance();
        race = RaceManager::Instance();
        colors = ColorManager::Instance();
        world.Step();
    }
    ~TrackFixture() { engine::Random::ResetSource(); }

    void UseLowestRandom() { engine::Random::SetSource(std::make_unique<LowestRandom>()); }

    // The track's part of the scene reset, for a race number and mode.
    void Assemble(int raceNum, GameMode mode = GameMode::Normal, bool holdCompletion = false) {
        coordinator->mode = mode;
        DataManager::GetRaceSettings().RaceNum = raceNum;
        race->GetRaceSettings();
        race->CalculateRaceHardness();
        colors->Init();
        track->InitScene(holdCompletion);
    }

    // The scene reset's tear-down, with the frame that carries the destruction out.
    void TearDown() {
        track->StopScene();
        world.Step();
    }

    std::vector<TubeSceneController*> chain() const {
        std::vector<TubeSceneController*> pieces;
        for (const auto& piece : track->tubeSceneControllers()) pieces.push_back(piece.get());
        return pieces;
    }

    StandInCoordinator* coordinator = nullptr;
    Kestrune::SceneManager* track = nullptr;
    RaceManager* race = nullptr;
    ColorManager* colors = nullptr;
};
