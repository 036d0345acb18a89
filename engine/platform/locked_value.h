#pragma once
// One value that any thread may read or replace: the platform's injectable services (clock, culture, store in
// use, environment reader) each keep theirs in one. Reads hand out copies, so a replacement never pulls a value
// out from under a caller.

#include <mutex>
#include <utility>

namespace engine {

template <typename T>
class LockedValue {
public:
    explicit LockedValue(T initial = T()) : m_Value(std::move(initial)) {}

    T Get() const {
        std::lock_guard lock(m_Mutex);
        return m_Value;
    }

    void Set(T value) {
        std::lock_guard lock(m_Mutex);
        m_Value = std::move(value);
    }

private:
    mutable std::mutex m_Mutex;
    T m_Value;
};

}  // namespace engine
