#pragma once
// A point in time as 100-ns ticks since 0001-01-01 00:00:00, either in UTC or in local wall-clock time. The tick
// count is what save data and configuration documents hold, so it is the value's identity: comparisons look at
// the ticks alone, whatever the kind.

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class DateTimeKind { Utc, Local };

class DateTime {
public:
    using TickDuration = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    // 9999-12-31 23:59:59.9999999, the last representable instant.
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;
    static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

    constexpr DateTime() = default;
    // Ticks outside [0, kMaxTicks] are clamped to that range.
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Utc);
    // A calendar date and time of day; the fields must form a valid date in years 1 to 9999.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Utc);

    static DateTime FromSystemTime(std::chrono::system_clock::time_point time);
    // The instant for a UTC value; a local value's wall-clock reading taken as if it were UTC.
    std::chrono::system_clock::time_point ToSystemTime() const;

    std::int64_t Ticks() const { return m_Ticks; }
    DateTimeKind Kind() const { return m_Kind; }

    // Saturates at the ends of the representable range.
    DateTime AddSeconds(double seconds) const;
    DateTime AddTicks(std::int64_t ticks) const;
    // Converts between kinds given the local offset from UTC; a value already of the wanted kind is kept.
    DateTime ToLocal(std::chrono::seconds utcOffset) const;
    DateTime ToUniversal(std::chrono::seconds utcOffset) const;

    friend bool operator==(DateTime a, DateTime b) { return a.m_Ticks == b.m_Ticks; }
    friend std::strong_ordering operator<=>(DateTime a, DateTime b) { return a.m_Ticks <=> b.m_Ticks; }
    friend TickDuration operator-(DateTime a, DateTime b) { return TickDuration(a.m_Ticks - b.m_Ticks); }

    // "2000-01-01T00:00:00.0000000Z" for UTC, without the "Z" for local time; Parse reads it back exactly.
    std::string ToIso8601() const;
    // strftime-style fields ("%Y-%m-%d %H:%M"), in the invariant culture.
    std::string Format(std::string_view pattern) const;

    // ISO 8601 ("2000-01-01", "2000-01-01T10:20:30", with fractions of a second, "Z" or an offset such as
    // "+08:00"; a space may stand for the "T") and RFC 1123 HTTP dates ("Sun, 06 Nov 1994 08:49:37 GMT").
    // A text with a zone gives UTC; one without gives local time, as ISO 8601 reads it.
    static std::optional<DateTime> Parse(std::string_view text);
    // Exactly an IMF-fixdate, the form of an HTTP "Date" header ("Sun, 06 Nov 1994 08:49:37 GMT"); any other form,
    // the obsolete HTTP ones included, gives nothing.
    static std::optional<DateTime> ParseImfFixdate(std::string_view text);
    // Exactly "dd/MM/yyyy HH:mm:ss zzz" ("31/12/2027 23:59:59 +02:00"), its offset applied to give UTC.
    static std::optional<DateTime> ParseDayMonthYearWithOffset(std::string_view text);

private:
    std::int64_t m_Ticks = 0;
    DateTimeKind m_Kind = DateTimeKind::Utc;
};

}  // namespace engine
