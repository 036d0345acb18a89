#pragma once
// A clock that stands still until a test sets or advances it.

#include <mutex>

#include "engine/platform/clock.h"

namespace engine {

class FakeClock final : public IClock {
public:
    explicit FakeClock(DateTime utcNow = DateTime(2000, 1, 1),
                       std::chrono::seconds utcOffset = std::chrono::seconds(0));

    DateTime UtcNow() const override;
    std::chrono::seconds UtcOffset() const override;

    // A local value is converted with the clock's offset.
    void Set(DateTime now);
    void SetUtcOffset(std::chrono::seconds utcOffset);
    void Advance(std::chrono::duration<double> elapsed);

private:
    mutable std::mutex m_Mutex;
    DateTime m_UtcNow;
    std::chrono::seconds m_UtcOffset;
};

}  // namespace engine
