#pragma once
// Where the current date and time come from. Code asks Clock, never the system, so a test can put a FakeClock in
// place and a daily reward or a timed offer can be tested at any date.

#include <chrono>
#include <memory>

#include "engine/platform/date_time.h"

namespace engine {

class IClock {
public:
    virtual ~IClock() = default;
    virtual DateTime UtcNow() const = 0;
    // The local time's offset from UTC now (it changes with daylight saving time).
    virtual std::chrono::seconds UtcOffset() const = 0;
    virtual DateTime LocalNow() const { return UtcNow().ToLocal(UtcOffset()); }
};

class Clock {
public:
    // nullptr goes back to the system clock.
    static void Use(std::shared_ptr<IClock> clock);
    static std::shared_ptr<IClock> Current();

    static DateTime UtcNow() { return Current()->UtcNow(); }
    static DateTime LocalNow() { return Current()->LocalNow(); }
    static std::chrono::seconds UtcOffset() { return Current()->UtcOffset(); }
};

}  // namespace engine
