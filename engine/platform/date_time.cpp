/*
 * Implements a tick count from year 1 on top of a date library that counts from 1970, shifting by
 * kUnixEpochTicks on the way in and out. Constructors clamp to the representable range and
 * arithmetic saturates before reaching them, whereas a parsed text that falls outside the range
 * gives nothing. Each public parser checks the text's shape with a regex, then hands it to the
 * library through ParseWhole, and InRange turns the result into a DateTime. Formatting and parsing
 * both run on streams with the classic locale, so the names of months and days stay English.
 */
#include "engine/platform/date_time.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>
#include <locale>
#include <regex>
#include <sstream>

#include <date/date.h>

namespace engine {

namespace {

using TickDuration = DateTime::TickDuration;
using SysTicks = date::sys_time<TickDuration>;
using LocalTicks = date::local_time<TickDuration>;

std::int64_t Clamped(std::int64_t ticks) { return std::clamp<std::int64_t>(ticks, 0, DateTime::kMaxTicks); }

// Overflow needs two operands of the same sign, so the sign of `b` tells which end was passed. A
// sum that does not overflow may still lie outside the tick range; the DateTime constructor brings
// it back in.
std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? std::numeric_limits<std::int64_t>::max() : 0;
    return sum;
}

// Both clocks count from 1970-01-01, so one tick offset serves UTC and local readings alike.
SysTicks AsSysTicks(std::int64_t ticks) { return SysTicks(TickDuration(ticks - DateTime::kUnixEpochTicks)); }

std::int64_t TicksOf(TickDuration sinceUnixEpoch) { return sinceUnixEpoch.count() + DateTime::kUnixEpochTicks; }

template <typename TimePoint>
std::string FormatTime(const std::string& pattern, TimePoint time) {
    std::ostringstream stream;
    stream.imbue(std::locale::classic());
    date::to_stream(stream, pattern.c_str(), time);
    return stream.str();
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// Parses the whole text with one format: anything left over means the text has another shape.
template <typename TimePoint>
std::optional<TimePoint> ParseWhole(const std::string& text, const std::string& format) {
    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    TimePoint time{};
    stream >> date::parse(format, time);
    // Once the parse has succeeded, peek gives eof only if nothing is left. "2000-01-01T10:20"
    // read as "%Y-%m-%d" stops before the "T" and is refused, which leaves it to a longer format.
    if (stream.fail() || stream.peek() != std::istringstream::traits_type::eof()) return std::nullopt;
    return time;
}

// Refuses instead of clamping, because a valid-looking text can leave the range once its offset is
// applied: "0001-01-01T00:00:00+01:00" is an hour before tick 0.
std::optional<DateTime> InRange(TickDuration sinceUnixEpoch, DateTimeKind kind) {
    const std::int64_t ticks = TicksOf(sinceUnixEpoch);
    if (ticks < 0 || ticks > DateTime::kMaxTicks) return std::nullopt;
    return DateTime(ticks, kind);
}

std::optional<DateTime> ParseRfc1123(const std::string& text) {
    const auto time = ParseWhole<SysTicks>(text, "%a, %d %b %Y %H:%M:%S GMT");
    if (!time) return std::nullopt;
    return InRange(time->time_since_epoch(), DateTimeKind::Utc);
}

// The shapes the two readers accept. The date library is handed only these: on some malformed zones (a '-' after
// the date followed by no digits) it negates its "no offset" sentinel, an overflow.
bool HasDateShape(const std::string& text) {
    // Tests the shape alone: "2000-13-45" matches, and it is the date library that refuses it.
    // Time and zone are optional independently of each other, so a bare date may carry a zone.
    static const std::regex kIso(R"(\d{4}-\d{1,2}-\d{1,2})"
                                 R"(([T ]\d{1,2}:\d{1,2}(:\d{1,2}(\.\d{1,9})?)?)?(Z|[+-]\d{2}(:?\d{2})?)?)");
    static const std::regex kRfc1123(R"([A-Za-z]{3}, \d{1,2} [A-Za-z]{3} \d{4} \d{1,2}:\d{1,2}:\d{1,2} GMT)");
    constexpr std::size_t kLongest = 64;
    // The length is tested first, so neither regex runs on a text longer than 64 characters.
    return text.size() <= kLongest && (std::regex_match(text, kIso) || std::regex_match(text, kRfc1123));
}

std::optional<DateTime> ParseIso8601(std::string text) {
    constexpr std::size_t kDateLength = 10;
    // In "2000-01-01 10:20:30" index 10 is the space; turning it into "T" lets the same formats
    // read both spellings.
    if (text.size() > kDateLength && text[kDateLength] == ' ') text[kDateLength] = 'T';
    // An attempt counts only if it consumes the whole text. "2000-01-01T10:20Z" fails with the
    // seconds format and is taken by "%Y-%m-%dT%H:%M" followed by "Z". Fractions need no format of
    // their own, since "%S" reads them at the precision of the time point.
    for (const char* dateAndTime : {"%Y-%m-%dT%H:%M:%S", "%Y-%m-%dT%H:%M", "%Y-%m-%d"}) {
        const std::string format = dateAndTime;
        // %Ez reads "+08:00" and "+08", %z reads "+0800"; either is applied to give UTC.
        for (const char* zone : {"Z", "%Ez", "%z"}) {
            if (const auto time = ParseWhole<SysTicks>(text, format + zone)) {
                // A match settles the answer even when InRange refuses it; no further format is
                // tried.
                return InRange(time->time_since_epoch(), DateTimeKind::Utc);
            }
        }
        // No zone matched, so the reading is kept as written and marked Local: "10:20" stays
        // 10:20.
        if (const auto time = ParseWhole<LocalTicks>(text, format)) {
            return InRange(time->time_since_epoch(), DateTimeKind::Local);
        }
    }
    return std::nullopt;
}

}  // namespace

// AddTicks, ToLocal, ToUniversal and FromSystemTime build their results here, which is how they
// come to stay within the range.
DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : m_Ticks(Clamped(ticks)), m_Kind(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : m_Kind(kind) {
    const date::year_month_day calendarDate{date::year(year), date::month(static_cast<unsigned>(month)),
                                            date::day(static_cast<unsigned>(day))};
    // The fields are checked by assert alone, which disappears under NDEBUG, so a caller with
    // fields from outside has to validate them first.
    assert(calendarDate.ok() && year >= 1 && year <= 9999);
    assert(hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60);
    const auto time = date::sys_days(calendarDate) + std::chrono::hours(hour) + std::chrono::minutes(minute) +
                      std::chrono::seconds(second);
    m_Ticks = Clamped(TicksOf(std::chrono::duration_cast<TickDuration>(time.time_since_epoch())));
}

DateTime DateTime::FromSystemTime(std::chrono::system_clock::time_point time) {
    // duration_cast drops what is finer than a tick, toward zero: 150 ns after the epoch becomes 1
    // tick.
    return DateTime(TicksOf(std::chrono::duration_cast<TickDuration>(time.time_since_epoch())), DateTimeKind::Utc);
}

// The system clock counts nanoseconds in 64 bits, which reaches only the years 1678 to 2262; values beyond
// saturate rather than wrap.
std::chrono::system_clock::time_point DateTime::ToSystemTime() const {
    using Duration = std::chrono::system_clock::duration;
    // The cast to ticks truncates, so multiplying the limit back up to the clock's unit cannot
    // overflow.
    constexpr auto kLimit = std::chrono::duration_cast<TickDuration>(Duration::max());
    const TickDuration sinceEpoch(m_Ticks - kUnixEpochTicks);
    const TickDuration clamped = std::clamp(sinceEpoch, -kLimit, kLimit);
    return std::chrono::system_clock::time_point(std::chrono::duration_cast<Duration>(clamped));
}

DateTime DateTime::AddSeconds(double seconds) const {
    const double ticks = std::round(seconds * static_cast<double>(kTicksPerSecond));
    // NaN has to leave before the cast below: clamp would let it through, and converting it to an
    // integer is undefined.
    if (std::isnan(ticks)) return *this;
    // As a double, kMaxTicks rounds up by one tick to 3155378976000000000, which still fits in 64
    // bits. A step of that size reaches either end from anywhere, so larger and infinite steps
    // lose nothing by the clamp.
    constexpr double kSpan = static_cast<double>(kMaxTicks);
    return AddTicks(static_cast<std::int64_t>(std::clamp(ticks, -kSpan, kSpan)));
}

DateTime DateTime::AddTicks(std::int64_t ticks) const { return DateTime(SaturatingAdd(m_Ticks, ticks), m_Kind); }

DateTime DateTime::ToLocal(std::chrono::seconds utcOffset) const {
    if (m_Kind == DateTimeKind::Local) return *this;
    // An offset of +08:00 is 28'800 s and adds 288'000'000'000 ticks. Since comparisons see ticks
    // alone, the result no longer equals the UTC value it came from; compare values of the same
    // kind.
    return DateTime(SaturatingAdd(m_Ticks, utcOffset.count() * kTicksPerSecond), DateTimeKind::Local);
}

DateTime DateTime::ToUniversal(std::chrono::seconds utcOffset) const {
    if (m_Kind == DateTimeKind::Utc) return *this;
    // Undoes ToLocal with the same offset, unless the first conversion was cut off at an end of
    // the range.
    return DateTime(SaturatingAdd(m_Ticks, -utcOffset.count() * kTicksPerSecond), DateTimeKind::Utc);
}

// Seconds are written with as many decimals as the time point's precision, so the round trip keeps every tick.
std::string DateTime::ToIso8601() const {
    // The "Z" is the only trace of the kind in the text: with it Parse returns Utc, without it
    // Local.
    return FormatTime(m_Kind == DateTimeKind::Utc ? "%FT%TZ" : "%FT%T", AsSysTicks(m_Ticks));
}

// Texts show whole seconds: "%S" of the tick-precise time would add seven decimals.
std::string DateTime::Format(std::string_view pattern) const {
    // Ticks before 1970 are negative here, and floor still rounds them back in time. A truncating
    // cast would show 1969-12-31 23:59:59.5 as 1970-01-01 00:00:00.
    return FormatTime(std::string(pattern), date::floor<std::chrono::seconds>(AsSysTicks(m_Ticks)));
}

std::optional<DateTime> DateTime::ParseImfFixdate(std::string_view text) {
    // Stricter than the RFC 1123 shape Parse accepts: "Sun, 6 Nov 1994 08:49:37 GMT" passes there
    // but lacks the two-digit day needed here.
    static const std::regex kImfFixdate(
        R"((Mon|Tue|Wed|Thu|Fri|Sat|Sun), \d{2} [A-Z][a-z]{2} \d{4} \d{2}:\d{2}:\d{2} GMT)");
    const std::string whole(text);
    if (!std::regex_match(whole, kImfFixdate)) return std::nullopt;
    return ParseRfc1123(whole);
}

// The shape is checked before the date library sees the text, for the reason HasDateShape gives.
std::optional<DateTime> DateTime::ParseDayMonthYearWithOffset(std::string_view text) {
    static const std::regex kShape(R"(\d{2}/\d{2}/\d{4} \d{2}:\d{2}:\d{2} [+-]\d{2}:\d{2})");
    const std::string whole(text);
    if (!std::regex_match(whole, kShape)) return std::nullopt;
    // "%Ez" subtracts the offset: "31/12/2027 23:59:59 +02:00" becomes 21:59:59 UTC on the same
    // day.
    const auto time = ParseWhole<SysTicks>(whole, "%d/%m/%Y %H:%M:%S %Ez");
    if (!time) return std::nullopt;
    return InRange(time->time_since_epoch(), DateTimeKind::Utc);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    const std::string trimmed(Trimmed(text));
    if (!HasDateShape(trimmed)) return std::nullopt;
    // The two shapes cannot be confused, one starting with letters and the other with digits, so
    // an RFC 1123 text refused here fails as ISO 8601 too.
    if (auto parsed = ParseRfc1123(trimmed)) return parsed;
    return ParseIso8601(trimmed);
}

}  // namespace engine
