#pragma once
// The daily wheel's cooldown: the free spin comes back "wof_interval" minutes after the last one, whose time is
// stored as the decimal text of its UTC ticks.

#include <cstdint>
#include <optional>
#include <string>

class WheelSpinClock {
public:
    static constexpr const char* kLastSpinTimeKey = "extra:last_spin_time";
    static constexpr const char* kIntervalProperty = "wof_interval";

    // Stores now as the last spin.
    static void RecordSpin();
    // The stored spin's ticks; nothing when absent or not a decimal integer (read as "never spun").
    static std::optional<std::int64_t> LastSpinTicks();
    // Minutes until the free spin is back, fractional; nothing when there is no stored spin or no interval.
    static std::optional<double> MinutesLeft();
    // Ready when never spun, when the interval is unknown, or when no time is left.
    static bool SpinReady();
    // A span of minutes as "hh:mm:ss", whole seconds toward zero.
    static std::string Countdown(double minutes);
};
