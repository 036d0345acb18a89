/*
 * Turns the tag of a touched object into the kind of contact a racer reacts to. Two rule tables,
 * one for contacts that begin and one for those that end, are searched by the same lookup. A begin
 * rule must also pass its condition against the game mode, the racer and the race state, while an
 * end is decided by the tag alone.
 */
#include "race/track_contact.h"

#include <array>

#include "flow/base/tags.h"

namespace {

// The two race conditions differ only in endless mode: there the player still gets Bowled but not
// GameOver. A bot, or the player before the race runs, gets neither.
enum class Condition { Always, NotBowling, PlayerInRaceNotEndless, PlayerInRace, Player };

struct TagRule {
    std::string_view tag;
    Condition condition;
    TrackContact contact;
};

// In the order the tags are tried.
constexpr std::array kBeginRules{
    TagRule{Tags::kTube, Condition::Always, TrackContact::Tube},
    TagRule{Tags::kCharacter, Condition::NotBowling, TrackContact::Character},
    TagRule{Tags::kBooster, Condition::Always, TrackContact::Booster},
    TagRule{Tags::kObstacle, Condition::Always, TrackContact::Obstacle},
    TagRule{Tags::kPendulum, Condition::Always, TrackContact::Pendulum},
    TagRule{Tags::kRoof, Condition::Always, TrackContact::Roof},
    TagRule{Tags::kGameOver, Condition::PlayerInRaceNotEndless, TrackContact::GameOver},
    TagRule{Tags::kBowled, Condition::PlayerInRace, TrackContact::Bowled},
    TagRule{Tags::kTarget, Condition::Always, TrackContact::Target},
    TagRule{Tags::kPoolWater, Condition::Always, TrackContact::PoolWater},
    TagRule{Tags::kCoin, Condition::Player, TrackContact::Coin},
    TagRule{Tags::kCoinTarget, Condition::Player, TrackContact::CoinTarget},
    TagRule{Tags::kMidAirCollectable, Condition::Player, TrackContact::MidAirCollectable},
    TagRule{Tags::kSharkCollectable, Condition::Always, TrackContact::SharkCollectable},
    TagRule{Tags::kPoolCollectable, Condition::Player, TrackContact::PoolCollectable},
    TagRule{Tags::kJetstream, Condition::Always, TrackContact::Jetstream},
    TagRule{Tags::kAirRing, Condition::Always, TrackContact::AirRing},
    TagRule{Tags::kKeyCollectable, Condition::Player, TrackContact::KeyCollectable},
};

// Ends are classified without looking at the condition, so anything but Always in this table would
// have no effect.
constexpr std::array kEndRules{
    TagRule{Tags::kTube, Condition::Always, TrackContact::Tube},
    TagRule{Tags::kTubeExit, Condition::Always, TrackContact::TubeExit},
    TagRule{Tags::kAirRing, Condition::Always, TrackContact::AirRing},
};

bool Holds(Condition condition, const ContactContext& context) {
    switch (condition) {
        case Condition::Always: return true;
        case Condition::NotBowling: return context.mode != GameMode::BowlingMode;
        case Condition::PlayerInRaceNotEndless:
            return context.mode != GameMode::Endless && context.isPlayer && context.raceRunning;
        case Condition::PlayerInRace: return context.isPlayer && context.raceRunning;
        case Condition::Player: return context.isPlayer;
    }
    // Reached only by a value outside the enumeration. The switch has no default, which lets a
    // compiler warn when a new condition is not handled.
    return false;
}

// The returned pointer refers into the table passed in, so that table has to outlive it; both
// tables here are static.
template <std::size_t N>
const TagRule* FindRule(const std::array<TagRule, N>& rules, std::string_view tag) {
    for (const TagRule& rule : rules) {
        if (rule.tag == tag) return &rule;
    }
    return nullptr;
}

}  // namespace

std::optional<TrackContact> ClassifyContactBegin(std::string_view tag, const ContactContext& context) {
    const TagRule* rule = FindRule(kBeginRules, tag);
    // A failed condition gives nothing instead of trying later rules, so a second row for the same
    // tag would never be reached.
    if (!rule || !Holds(rule->condition, context)) return std::nullopt;
    return rule->contact;
}

std::optional<TrackContact> ClassifyContactEnd(std::string_view tag) {
    const TagRule* rule = FindRule(kEndRules, tag);
    return rule ? std::optional(rule->contact) : std::nullopt;
}
