#pragma once
// What the track reaches of the classes built above it (the race director, the coordinator, the player, path
// followers and boosters live in the race simulation or come later). Each implements its interface, and the track
// finds it in the loaded scenes, so the flow library never depends on the race library.

#include "engine/core/component.h"
#include "engine/core/find.h"
#include "engine/core/ref.h"
#include "flow/game_phase.h"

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

// A cached peer found by its interface: the component is kept as a weak handle and looked up again once it is
// gone, so a peer made after the track is still found.
template <typename Interface>
class PeerRef {
public:
    Interface* get() {
        if (!m_Component) m_Component = dynamic_cast<engine::Component*>(engine::FindObjectOfType<Interface>());
        return dynamic_cast<Interface*>(m_Component.get());
    }

private:
    engine::Ref<engine::Component> m_Component;
};
