/*
 * Reads variables through a replaceable reader, or from the process when none is set.
 */
#include "engine/platform/environment.h"

#include <cstdlib>

#include "engine/platform/locked_value.h"

namespace engine {

namespace {

LockedValue<Environment::Reader>& InUse() {
    static LockedValue<Environment::Reader> inUse;
    return inUse;
}

std::optional<std::string> ProcessVariable(const std::string& name) {
    // Copied into a string at once, since a later change to the environment may invalidate the
    // pointer.
    const char* value = std::getenv(name.c_str());
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

}  // namespace

std::optional<std::string> Environment::Get(const std::string& name) {
    const Reader reader = InUse().Get();
    std::optional<std::string> value = reader ? reader(name) : ProcessVariable(name);
    // Holds for both sources, so a test reader's empty string also counts as unset.
    if (value && value->empty()) return std::nullopt;
    return value;
}

void Environment::Use(Reader reader) { InUse().Set(std::move(reader)); }

}  // namespace engine
