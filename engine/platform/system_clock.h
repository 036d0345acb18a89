#pragma once
// The operating system's clock and time zone.

#include "engine/platform/clock.h"

namespace engine {

class SystemClock final : public IClock {
public:
    DateTime UtcNow() const override;
    std::chrono::seconds UtcOffset() const override;
    // Reads the offset for the same instant, so a daylight-saving change between two readings cannot skew it.
    DateTime LocalNow() const override;
};

}  // namespace engine
