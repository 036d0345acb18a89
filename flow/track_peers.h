#pragma once
// What the track reaches of the classes built above it (the race director, the coordinator, the player, path
// followers and boosters live in the race simulation or come later). Each implements its interface, and the track
// finds it in the loaded scenes, so the flow library never depends on the race library.

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "flow/base/game_mode.h"
#include "flow/base/peer_ref.h"

// The race director's settings for the race being assembled.
class TrackRaceDirector {
public:
    virtual ~TrackRaceDirector() = default;
    virtual int CurrentRaceNum() const = 0;
    // Target length of the race's chain, world units.
    virtual float TargetSceneLength() const = 0;
    virtual bool AreBoostersEnabled() const = 0;
    // The race number differs from the last generated one: draw a new layout and colour.
    virtual bool GeneratesNewScene() const = 0;
};

// The coordinator's shared race state.
class TrackCoordinator {
public:
    virtual ~TrackCoordinator() = default;
    virtual GameMode CurrentGameMode() const = 0;
    virtual bool IsGameStarted() const = 0;
};

// The configuration's environment table, as far as the tube sets and the environments care.
class TrackEnvironmentTable {
public:
    virtual ~TrackEnvironmentTable() = default;
    // The environment index of the first row naming the tube set; nothing when no row does.
    virtual std::optional<int> EnvironmentIndexOfTubeSet(std::string_view tubeSetId) const = 0;
    // The bonus-mode id of the first row of environment `index`; nothing when no row has that index, and nothing
    // while the table is not loaded.
    virtual std::optional<std::string> BonusModeIdOfEnvironment(int index) const = 0;
};

// The player's racer, as far as the booster spawner cares.
class TrackPlayer {
public:
    virtual ~TrackPlayer() = default;
    virtual bool IsBoosting() const = 0;
};

// A path follower riding the chain; the track stops every registered one when it is torn down.
class TrackFollower : public engine::Component {
public:
    virtual void StopFollow() = 0;
};

// The booster pickup a spawned booster carries; it starts riding when initialised.
class TrackBooster : public engine::Component {
public:
    virtual void Init() = 0;
};
