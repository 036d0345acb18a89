#include "engine/platform/clock.h"

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/platform/fake_clock.h"
#include "engine/platform/system_clock.h"
#include "date_time_printer.h"

namespace engine {
namespace {

// Sets TZ for one test and puts the old value back afterwards.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) m_Old = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ScopedTimeZone() {
        if (m_Old) {
            setenv("TZ", m_Old->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    std::optional<std::string> m_Old;
};

TEST(ClockTest, AFakeClockInUseAnswersForTheClock) {
    auto fake = std::make_shared<FakeClock>(DateTime(2024, 6, 1, 23, 30, 0, DateTimeKind::Local),
                                             std::chrono::hours(2));
    Clock::Use(fake);
    EXPECT_EQ(Clock::UtcNow(), DateTime(2024, 6, 1, 21, 30, 0));
    EXPECT_EQ(Clock::LocalNow(), DateTime(2024, 6, 1, 23, 30, 0));
    EXPECT_EQ(Clock::LocalNow().Kind(), DateTimeKind::Local);
    EXPECT_EQ(Clock::UtcOffset(), std::chrono::hours(2));

    fake->Advance(std::chrono::minutes(45));
    EXPECT_EQ(Clock::LocalNow(), DateTime(2024, 6, 2, 0, 15, 0));
    fake->Set(DateTime(2030, 1, 1));
    fake->SetUtcOffset(std::chrono::hours(-5));
    EXPECT_EQ(Clock::UtcNow(), DateTime(2030, 1, 1));
    EXPECT_EQ(Clock::LocalNow(), DateTime(2029, 12, 31, 19, 0, 0));

    Clock::Use(nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<SystemClock>(Clock::Current()), nullptr);
}

TEST(ClockTest, SystemClockReadsTheLocalOffsetFromTheTimeZone) {
    const ScopedTimeZone zone("KST-9");
    const SystemClock clock;
    EXPECT_EQ(clock.UtcOffset(), std::chrono::hours(9));
    const DateTime utc = clock.UtcNow();
    const DateTime local = clock.LocalNow();
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_NEAR(std::chrono::duration<double>(local - utc).count(), 9 * 3600.0, 60.0);
    EXPECT_GT(utc, DateTime(2020, 1, 1));
}

}  // namespace
}  // namespace engine
