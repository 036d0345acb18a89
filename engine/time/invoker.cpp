/*
 * Queues calls by owner and name and fires those whose game time has come. Add appends an entry
 * with an absolute due time; cancelling just flags it, which keeps indices valid while RunDue is
 * walking the list, and RunDue erases flagged entries at its end.
 */
#include "engine/time/invoker.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/time/time.h"

namespace engine {

void Invoker::Add(Component* owner, std::string name, double delay, double rate, std::function<void()> call) {
    m_Entries.push_back({owner, owner, std::move(name), m_Time.time + std::max(delay, 0.0), rate, std::move(call)});
}

void Invoker::Cancel(const Component* owner, std::string_view name) {
    for (Entry& entry : m_Entries) {
        if (entry.owner == owner && entry.name == name) entry.cancelled = true;
    }
}

void Invoker::CancelAll(const Component* owner) {
    for (Entry& entry : m_Entries) {
        if (entry.owner == owner) entry.cancelled = true;
    }
}

bool Invoker::IsInvoking(const Component* owner, std::string_view name) const {
    return std::any_of(m_Entries.begin(), m_Entries.end(), [&](const Entry& entry) {
        return !entry.cancelled && entry.owner == owner && entry.name == name && entry.ownerRef;
    });
}

void Invoker::RunDue() {
    // Calls may add or cancel entries, so walk by index over the entries that existed when the phase began.
    const std::size_t count = m_Entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (m_Entries[i].cancelled) continue;
        if (!m_Entries[i].ownerRef) {
            m_Entries[i].cancelled = true;
            continue;
        }
        if (m_Entries[i].due > m_Time.time) continue;
        // Repeats advance from the due time, not from now, and fire once per pass: due 1.0 at rate
        // 0.5, run at 2.2, moves to 1.5 and catches up on later passes.
        if (m_Entries[i].rate > 0.0) {
            m_Entries[i].due += m_Entries[i].rate;
        } else {
            m_Entries[i].cancelled = true;
        }
        // Copied first, since an Add inside the call can reallocate m_Entries and destroy the
        // function being run.
        std::function<void()> call = m_Entries[i].call;
        call();
    }
    std::erase_if(m_Entries, [](const Entry& entry) { return entry.cancelled; });
}

}  // namespace engine
