#pragma once
// A multicast event. Handlers may add or remove handlers (themselves included) while the event fires: a removed
// handler is not called again, and one added during a fire first runs on the next fire.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

using EventHandlerId = std::uint64_t;

template <typename Signature>
class Event;

template <typename... Args>
class Event<void(Args...)> {
public:
    using Handler = std::function<void(Args...)>;

    EventHandlerId Add(Handler handler) {
        const EventHandlerId id = ++m_LastId;
        m_Handlers.push_back({id, std::move(handler)});
        return id;
    }

    void Remove(EventHandlerId id) {
        for (Entry& entry : m_Handlers) {
            if (entry.id == id) entry.id = 0;
        }
        Compact();
    }

    void Clear() {
        for (Entry& entry : m_Handlers) entry.id = 0;
        Compact();
    }

    bool empty() const {
        for (const Entry& entry : m_Handlers) {
            if (entry.id != 0) return false;
        }
        return true;
    }

    // Copies of the arguments are not made: handlers see what the caller passed.
    void Invoke(Args... args) {
        ++m_FiringDepth;
        const std::size_t count = m_Handlers.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (m_Handlers[i].id == 0) continue;
            // The handler may grow the list, so it runs from a copy that survives reallocation.
            Handler handler = m_Handlers[i].handler;
            handler(args...);
        }
        --m_FiringDepth;
        Compact();
    }

    void operator()(Args... args) { Invoke(args...); }

private:
    struct Entry {
        EventHandlerId id;
        Handler handler;
    };

    void Compact() {
        if (m_FiringDepth > 0) return;
        std::erase_if(m_Handlers, [](const Entry& entry) { return entry.id == 0; });
    }

    std::vector<Entry> m_Handlers;
    EventHandlerId m_LastId = 0;
    int m_FiringDepth = 0;
};

}  // namespace engine
