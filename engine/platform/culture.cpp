#include "engine/platform/culture.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/platform/locked_value.h"

namespace engine {

namespace {

LockedValue<std::shared_ptr<const Culture>>& InUse() {
    static LockedValue<std::shared_ptr<const Culture>> inUse(std::make_shared<Culture>());
    return inUse;
}

}  // namespace

std::string Culture::Name() const { return ""; }

// fmt ignores the process locale unless asked, so these never pick up a "," separator from the environment.
std::string Culture::FormatInt(long long value) const { return fmt::format("{}", value); }

std::string Culture::FormatFloat(double value, int decimals) const {
    return fmt::format("{:.{}f}", value, std::max(decimals, 0));
}

std::string Culture::FormatDate(DateTime value, std::string_view pattern) const { return value.Format(pattern); }

void Culture::Use(std::shared_ptr<const Culture> culture) {
    InUse().Set(culture ? std::move(culture) : std::make_shared<Culture>());
}

std::shared_ptr<const Culture> Culture::Current() { return InUse().Get(); }

}  // namespace engine
