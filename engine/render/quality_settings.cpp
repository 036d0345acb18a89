/*
 * Keeps the level names, current index and sample count in one shared static state. The index
 * stays within the names: SetQualityLevel clamps it, and SetNames lowers it when the new list is
 * too short. The event lives in a static of its own, so Reset leaves its listeners attached.
 */
#include "engine/render/quality_settings.h"

#include <algorithm>

namespace engine {

namespace {

struct QualityState {
    std::vector<std::string> names{"Very Low", "Low", "Medium", "High", "Very High", "Ultra"};
    // Relies on `names` being declared first, as members initialize in that order: six names give
    // level 5.
    int level = static_cast<int>(names.size()) - 1;
    int antiAliasing = 0;
};

QualityState& State() {
    static QualityState state;
    return state;
}

int Highest() { return static_cast<int>(State().names.size()) - 1; }

}  // namespace

const std::vector<std::string>& QualitySettings::names() { return State().names; }

void QualitySettings::SetNames(std::vector<std::string> names) {
    // Without a level the index would have nothing to name; one nameless level keeps it valid.
    if (names.empty()) names.emplace_back("Default");
    State().names = std::move(names);
    // Highest() already counts the new names: going from level 5 to three names selects level 2
    // and raises levelChanged.
    if (State().level > Highest()) SetQualityLevel(Highest());
}

int QualitySettings::GetQualityLevel() { return State().level; }

int QualitySettings::antiAliasing() { return State().antiAliasing; }

void QualitySettings::SetAntiAliasing(int samples) { State().antiAliasing = std::max(samples, 0); }

void QualitySettings::SetQualityLevel(int index) {
    const int level = std::clamp(index, 0, Highest());
    if (level == State().level) return;
    // Stored before the event, so listeners calling GetQualityLevel see the new level.
    State().level = level;
    levelChanged().Invoke(level);
}

int QualitySettings::IndexOf(std::string_view name) {
    const auto& all = State().names;
    auto it = std::find(all.begin(), all.end(), name);
    return it == all.end() ? -1 : static_cast<int>(it - all.begin());
}

Event<void(int)>& QualitySettings::levelChanged() {
    static Event<void(int)> event;
    return event;
}

void QualitySettings::Reset() {
    State() = QualityState{};
}

}  // namespace engine
