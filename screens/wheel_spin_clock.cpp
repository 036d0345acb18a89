/*
 * Keeps the time of the last spin in the preferences and works out from it and the configured
 * interval how long the next has to wait. A missing or unreadable value travels up as an empty
 * optional, which SpinReady takes as ready.
 */
#include "screens/wheel_spin_clock.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "engine/platform/clock.h"
#include "engine/platform/preferences.h"
#include "liveops/Config/config_manager.h"

namespace {
constexpr double kTicksPerMinute = 60.0 * 10'000'000.0;
}  // namespace

void WheelSpinClock::RecordSpin() {
    engine::Preferences::SetString(kLastSpinTimeKey, std::to_string(engine::Clock::UtcNow().Ticks()));
}

std::optional<std::int64_t> WheelSpinClock::LastSpinTicks() {
    if (!engine::Preferences::HasKey(kLastSpinTimeKey)) return std::nullopt;
    const std::string text = engine::Preferences::GetString(kLastSpinTimeKey);
    std::int64_t ticks = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    // Text left over after the number, as in 12a, refuses the whole value.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return ticks;
}

std::optional<double> WheelSpinClock::MinutesLeft() {
    const auto last = LastSpinTicks();
    int interval = 0;
    if (!last || !Pelmak::Config::ConfigManager::GetConfigProperty(kIntervalProperty, interval)) return std::nullopt;
    // Ticks are subtracted as integers first, since a double cannot hold such large counts
    // exactly.
    const double elapsed = static_cast<double>(engine::Clock::UtcNow().Ticks() - *last) / kTicksPerMinute;
    return static_cast<double>(interval) - elapsed;
}

bool WheelSpinClock::SpinReady() {
    const auto left = MinutesLeft();
    return !left || *left <= 0.0;
}

std::string WheelSpinClock::Countdown(double minutes) {
    // 61.5 minutes are 3690 seconds, shown as 01:01:30; hours do not wrap at 24.
    const auto seconds = static_cast<long long>(std::trunc(minutes * 60.0));
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}
