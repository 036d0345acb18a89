#pragma once
// Delayed calls by name on an owning component, fired in the frame phase once their game time has come.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

class Component;
struct TimeState;

class Invoker {
public:
    explicit Invoker(const TimeState& time) : m_Time(time) {}

    // A rate of 0 or less calls once.
    void Add(Component* owner, std::string name, double delay, double rate, std::function<void()> call);
    void Cancel(const Component* owner, std::string_view name);
    void CancelAll(const Component* owner);
    bool IsInvoking(const Component* owner, std::string_view name) const;

    void RunDue();

private:
    struct Entry {
        const Component* owner;
        Ref<Component> ownerRef;
        std::string name;
        double due;
        double rate;
        std::function<void()> call;
        bool cancelled = false;
    };

    const TimeState& m_Time;
    std::vector<Entry> m_Entries;
};

}  // namespace engine
