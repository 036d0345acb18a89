#pragma once
// The kinds of track object a racer's body reacts to, recognised by their tags. When a trigger contact begins
// the first tag that matches (and whose condition holds) decides; ends are recognised for three tags only.

#include <optional>
#include <string_view>

#include "flow/base/game_mode.h"

enum class TrackContact {
    Tube,
    Character,
    Booster,
    Obstacle,
    Pendulum,
    Roof,
    GameOver,
    Bowled,
    Target,
    PoolWater,
    Coin,
    CoinTarget,
    MidAirCollectable,
    SharkCollectable,
    PoolCollectable,
    Jetstream,
    AirRing,
    KeyCollectable,
    TubeExit,
};

// What the conditions of the tags depend on.
struct ContactContext {
    GameMode mode = GameMode::Normal;
    bool isPlayer = false;
    bool raceRunning = false;  // the coordinator's GameStarted
};

// Nothing when no tag matches or the matching tag's condition does not hold.
std::optional<TrackContact> ClassifyContactBegin(std::string_view tag, const ContactContext& context);
std::optional<TrackContact> ClassifyContactEnd(std::string_view tag);
