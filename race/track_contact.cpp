#include "race/track_contact.h"

#include <array>

namespace {

enum class Condition { Always, NotBowling, PlayerInRaceNotEndless, PlayerInRace, Player };

struct TagRule {
    std::string_view tag;
    Condition condition;
    TrackContact contact;
};

// In the order the tags are tried.
constexpr std::array kBeginRules{
    TagRule{"tube", Condition::Always, TrackContact::Tube},
    TagRule{"character", Condition::NotBowling, TrackContact::Character},
    TagRule{"booster", Condition::Always, TrackContact::Booster},
    TagRule{"obstacle", Condition::Always, TrackContact::Obstacle},
    TagRule{"pendulum", Condition::Always, TrackContact::Pendulum},
    TagRule{"roof", Condition::Always, TrackContact::Roof},
    TagRule{"gameOver", Condition::PlayerInRaceNotEndless, TrackContact::GameOver},
    TagRule{"bowled", Condition::PlayerInRace, TrackContact::Bowled},
    TagRule{"target", Condition::Always, TrackContact::Target},
    TagRule{"poolWater", Condition::Always, TrackContact::PoolWater},
    TagRule{"coin", Condition::Player, TrackContact::Coin},
    TagRule{"coinTarget", Condition::Player, TrackContact::CoinTarget},
    TagRule{"midAirCollectable", Condition::Player, TrackContact::MidAirCollectable},
    TagRule{"sharkCollectable", Condition::Always, TrackContact::SharkCollectable},
    TagRule{"poolCollectable", Condition::Player, TrackContact::PoolCollectable},
    TagRule{"jetstream", Condition::Always, TrackContact::Jetstream},
    TagRule{"airRing", Condition::Always, TrackContact::AirRing},
    TagRule{"keyCollectable", Condition::Player, TrackContact::KeyCollectable},
};

constexpr std::array kEndRules{
    TagRule{"tube", Condition::Always, TrackContact::Tube},
    TagRule{"tubeExit", Condition::Always, TrackContact::TubeExit},
    TagRule{"airRing", Condition::Always, TrackContact::AirRing},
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
    return false;
}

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
    if (!rule || !Holds(rule->condition, context)) return std::nullopt;
    return rule->contact;
}

std::optional<TrackContact> ClassifyContactEnd(std::string_view tag) {
    const TagRule* rule = FindRule(kEndRules, tag);
    return rule ? std::optional(rule->contact) : std::nullopt;
}
