#pragma once
// Play tickets: each bonus-mode launch costs one, and they refill over real time up to a maximum, one per refill
// period, also while the app is closed (the next start grants the time since the last tick).

#include <cstdint>

#include "engine/core/event.h"
#include "engine/time/routine.h"

namespace Pelmak::Tickets {

class TicketManager {
public:
    using OnEnabledEventHandler = void();
    using OnDisabledEventHandler = void();
    using OnTicketTickEventHandler = void();
    using OnTicketCountChangeEventHandler = void();

    static inline engine::Event<OnEnabledEventHandler> OnEnabled;
    static inline engine::Event<OnDisabledEventHandler> OnDisabled;
    static inline engine::Event<OnTicketTickEventHandler> OnTicketTick;
    static inline engine::Event<OnTicketCountChangeEventHandler> OnTicketCountChange;

    static constexpr int kDefaultRefillRate = 3600;
    static constexpr const char* kCountKey = "pelmak:ticket:count";
    static constexpr const char* kRefillRateKey = "pelmak:ticket:refill:rate";
    static constexpr const char* kRefillCounterKey = "pelmak:ticket:refill:counter";
    static constexpr const char* kTickTimeKey = "pelmak:ticket:tick:time";

    // Restores or seeds the count, grants the refill earned since the last tick, restarts the tick and enables.
    static void Init(int initialTicketCount, int maxTicketCount, int ticketRefillRate);
    static void AddTickets(int addedTicketAmount);
    static void ConsumeTickets(int consumedTicketAmount);
    // Each call raises its event, also when the state does not change.
    static void Enable();
    static void Disable();
    static void Dispose();

    static int MaxTicketCount() { return s_MaxTicketCount; }
    static int TicketRefillRate() { return s_TicketRefillRate; }
    static int TicketCount() { return s_TicketCount; }
    static int TicketRefillCounter() { return s_TicketRefillCounter; }
    static bool Initialised() { return s_Initialised; }
    static bool Enabled() { return s_Initialised && s_Enabled; }
    static bool IsEmpty() { return s_TicketCount <= 0; }
    static bool IsFull() { return s_TicketCount >= s_MaxTicketCount; }

    // Back to the state of a process that never called Init (the tick stopped, the events kept).
    static void ResetForTests();

private:
    static void RestoreCount(int initialTicketCount);
    // False when the refill for the time away does not apply (first start, new rate, full).
    static bool RestoreRate();
    static void RefillForTimeAway();
    static void StartTick();
    static void StopTick();
    static engine::Routine Tick();
    static void SaveCount();
    static void SaveCounter();

    static inline int s_MaxTicketCount = 0;
    static inline int s_TicketRefillRate = 0;
    static inline int s_TicketCount = 0;
    static inline int s_TicketRefillCounter = 0;
    static inline bool s_Initialised = false;
    static inline bool s_Enabled = false;
    static inline engine::RoutineHandle s_TickRoutine;
};

}  // namespace Pelmak::Tickets
