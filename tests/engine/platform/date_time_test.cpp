#include "engine/platform/date_time.h"

#include <gtest/gtest.h>

#include "date_time_printer.h"

namespace engine {
namespace {

constexpr std::int64_t kYear2000Ticks = 630'822'816'000'000'000;
constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;  // the last tick of 9999-12-31

TEST(DateTimeTest, TicksCountFromTheFirstDayOfYearOne) {
    EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
    EXPECT_EQ(DateTime(2000, 1, 1).Ticks(), kYear2000Ticks);
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59).AddTicks(9'999'999).Ticks(), kMaxTicks);
}

TEST(DateTimeTest, ConvertsToAndFromTheSystemClock) {
    const auto instant = std::chrono::sys_days(std::chrono::year(2000) / 1 / 1) + std::chrono::milliseconds(1500);
    const DateTime value = DateTime::FromSystemTime(instant);
    EXPECT_EQ(value.Ticks(), kYear2000Ticks + 15'000'000);
    EXPECT_EQ(value.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(value.ToSystemTime(), instant);
    // Year one lies before what the system clock can hold; it saturates instead of wrapping.
    EXPECT_LT(DateTime(1, 1, 1).ToSystemTime(), DateTime(1700, 1, 1).ToSystemTime());
}

TEST(DateTimeTest, ArithmeticSaturatesAndComparesByTicks) {
    const DateTime start(2000, 1, 1);
    EXPECT_EQ(start.AddSeconds(90.5).Ticks(), kYear2000Ticks + 905'000'000);
    EXPECT_EQ(start.AddSeconds(-86400), DateTime(1999, 12, 31));
    EXPECT_EQ(start.AddSeconds(1e30).Ticks(), kMaxTicks);
    EXPECT_EQ(start.AddSeconds(-1e30).Ticks(), 0);
    EXPECT_LT(start, start.AddTicks(1));
    EXPECT_EQ(start.AddSeconds(60) - start, std::chrono::minutes(1));
    EXPECT_EQ(DateTime(kYear2000Ticks, DateTimeKind::Local), start);
}

TEST(DateTimeTest, ConvertsBetweenKindsWithAnOffset) {
    const DateTime utc(2000, 1, 1, 22, 0, 0);
    const DateTime local = utc.ToLocal(std::chrono::hours(8));
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(local, DateTime(2000, 1, 2, 6, 0, 0, DateTimeKind::Local));
    EXPECT_EQ(local.ToLocal(std::chrono::hours(8)), local);
    EXPECT_EQ(local.ToUniversal(std::chrono::hours(8)), utc);
    EXPECT_EQ(local.ToUniversal(std::chrono::hours(8)).Kind(), DateTimeKind::Utc);
}

TEST(DateTimeTest, WritesIso8601ThatParsesBackExactly) {
    const DateTime utc = DateTime(2024, 2, 29, 13, 5, 9).AddTicks(1234567);
    EXPECT_EQ(utc.ToIso8601(), "2024-02-29T13:05:09.1234567Z");
    EXPECT_EQ(DateTime(2024, 2, 29, 0, 0, 0, DateTimeKind::Local).ToIso8601(), "2024-02-29T00:00:00.0000000");
    const auto parsed = DateTime::Parse(utc.ToIso8601());
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->Ticks(), utc.Ticks());
    EXPECT_EQ(parsed->Kind(), DateTimeKind::Utc);
    EXPECT_EQ(utc.Format("%d/%m/%Y %H:%M:%S"), "29/02/2024 13:05:09");
}

TEST(DateTimeTest, ParsesIsoAndHttpDates) {
    struct Case {
        const char* text;
        DateTime expected;
        DateTimeKind kind;
    };
    const Case cases[] = {
        {"Sun, 06 Nov 1994 08:49:37 GMT", DateTime(1994, 11, 6, 8, 49, 37), DateTimeKind::Utc},
        {"2000-01-01T00:00:00Z", DateTime(2000, 1, 1), DateTimeKind::Utc},
        {"2000-01-01T08:30:00+08:00", DateTime(2000, 1, 1, 0, 30, 0), DateTimeKind::Utc},
        {"2000-01-01T00:00:00-0130", DateTime(2000, 1, 1, 1, 30, 0), DateTimeKind::Utc},
        {"2000-01-01T12:00:00.5Z", DateTime(2000, 1, 1, 12, 0, 0).AddSeconds(0.5), DateTimeKind::Utc},
        {"2000-01-01 12:34:56", DateTime(2000, 1, 1, 12, 34, 56), DateTimeKind::Local},
        {"2000-01-01T12:34", DateTime(2000, 1, 1, 12, 34, 0), DateTimeKind::Local},
        {"  2023-05-01  ", DateTime(2023, 5, 1), DateTimeKind::Local},
    };
    for (const Case& c : cases) {
        const auto parsed = DateTime::Parse(c.text);
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(parsed->Ticks(), c.expected.Ticks()) << c.text;
        EXPECT_EQ(parsed->Kind(), c.kind) << c.text;
    }
}

TEST(DateTimeTest, RejectsTextsThatAreNotDates) {
    for (const char* text : {"", "tomorrow", "2023-02-30", "2023-13-01", "2023-01-01T25:00:00",
                             "2023-01-01T00:00:00Zjunk", "Sun, 06 Nov 1994 08:49:37 PST",
                             "Mon, 06 Nov 1994 08:49:37 GMT", "06 Nov 1994 08:49:37 GMT",
                             // a zone sign with no digits behind it once overflowed inside the date library
                             "2026-01-0-1e400T00:00:00Z", "2026-01-01-", "2026-01-01T10:00:00-x"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST(DateTimeTest, ReadsExactlyTheTwoFixedForms) {
    struct Case {
        const char* text;
        std::optional<DateTime> imfFixdate;
        std::optional<DateTime> dayMonthYear;
    };
    const Case cases[] = {
        {"Sun, 06 Nov 1994 08:49:37 GMT", DateTime(1994, 11, 6, 8, 49, 37), std::nullopt},
        {"31/12/2027 23:59:59 +02:00", std::nullopt, DateTime(2027, 12, 31, 21, 59, 59)},
        {"01/02/2026 00:30:00 -01:30", std::nullopt, DateTime(2026, 2, 1, 2, 0, 0)},
        // the obsolete HTTP forms, ISO and shapes close to the two
        {"Sunday, 06-Nov-94 08:49:37 GMT", std::nullopt, std::nullopt},
        {"Sun Nov  6 08:49:37 1994", std::nullopt, std::nullopt},
        {"Sun, 6 Nov 1994 08:49:37 GMT", std::nullopt, std::nullopt},
        {"2027-12-31T23:59:59+02:00", std::nullopt, std::nullopt},
        {"31/12/2027 23:59:59", std::nullopt, std::nullopt},
        {"31/12/2027 23:59:59 +0200", std::nullopt, std::nullopt},
        {"12/31/2027 23:59:59 +00:00", std::nullopt, std::nullopt},
        {"garbage", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DateTime::ParseImfFixdate(c.text), c.imfFixdate) << c.text;
        EXPECT_EQ(DateTime::ParseDayMonthYearWithOffset(c.text), c.dayMonthYear) << c.text;
    }
}

}  // namespace
}  // namespace engine
