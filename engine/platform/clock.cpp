/*
 * Keeps the clock in use in one slot, filled with a SystemClock at first use. Callers of Current
 * share ownership, so a clock replaced meanwhile lives until they let go.
 */
#include "engine/platform/clock.h"

#include "engine/platform/locked_value.h"
#include "engine/platform/system_clock.h"

namespace engine {

namespace {

LockedValue<std::shared_ptr<IClock>>& InUse() {
    static LockedValue<std::shared_ptr<IClock>> inUse(std::make_shared<SystemClock>());
    return inUse;
}

}  // namespace

void Clock::Use(std::shared_ptr<IClock> clock) {
    InUse().Set(clock ? std::move(clock) : std::make_shared<SystemClock>());
}

std::shared_ptr<IClock> Clock::Current() { return InUse().Get(); }

}  // namespace engine
