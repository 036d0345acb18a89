/*
 * Keeps the ticket count in static state, mirrors it to Preferences and refills it over time. Init
 * restores the stored values, credits the time away and starts Tick, which counts seconds and adds
 * a ticket whenever the counter reaches the refill rate. Init has to run before tickets are added,
 * because the maximum is 0 until then and AddTickets caps at it. Count changes are saved before
 * their event is raised, so listeners find memory and storage in agreement.
 */
#include "liveops/tickets/ticket_manager.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/clock.h"
#include "engine/platform/preferences.h"
#include "liveops/support/coroutine_manager.h"

namespace Pelmak::Tickets {

namespace {

using engine::Preferences;
using Pelmak::Coroutines::CoroutineManager;

// The tick time is written and compared with this one clock; mixing in another would add their
// offset to the time away.
std::int64_t LocalTicks() { return engine::Clock::LocalNow().Ticks(); }

// The stored tick time: decimal 100-ns ticks of a representable local date and time.
std::int64_t ReadTickTime(const std::string& text) {
    std::int64_t ticks = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, ticks);
    // from_chars stops at the first character that is not part of the number, so the end is
    // compared too and "12x" is rejected.
    if (error != std::errc() || stop != end) throw std::invalid_argument("tick time \"" + text + "\" is no number");
    if (ticks < 0 || ticks > engine::DateTime::kMaxTicks) {
        throw std::out_of_range("tick time " + text + " is out of range");
    }
    return ticks;
}

// Rounded toward the past, so a clock set back by a fraction of a second is below 1 too.
std::int64_t WholeSecondsDown(std::int64_t ticks) {
    const std::int64_t seconds = ticks / engine::DateTime::kTicksPerSecond;
    // Division truncates toward zero, so half a second back, -5000000 ticks, would give 0; the
    // negative remainder turns it into -1.
    return ticks % engine::DateTime::kTicksPerSecond < 0 ? seconds - 1 : seconds;
}

}  // namespace

void TicketManager::Init(int initialTicketCount, int maxTicketCount, int ticketRefillRate) {
    // The rate is a divisor in RefillForTimeAway and gives the upper bound of a clamp there, so it
    // has to be at least 1.
    if (ticketRefillRate < 1) {
        engine::Log::Error("[TicketManager.Init] ticketRefillRate {} should be at least 1, using {}", ticketRefillRate,
                           kDefaultRefillRate);
        ticketRefillRate = kDefaultRefillRate;
    }
    s_MaxTicketCount = std::max(0, maxTicketCount);
    s_TicketRefillRate = ticketRefillRate;
    RestoreCount(std::max(0, initialTicketCount));
    // RestoreRate stands first because it also stores the rate; with the operands swapped, a full
    // count would skip that.
    if (RestoreRate() && !IsFull()) RefillForTimeAway();
    StartTick();
    // Set before Enable, because Enabled() needs both flags and the OnEnabled listeners may ask
    // for it.
    s_Initialised = true;
    Enable();
}

// A stored count takes precedence over the initial one and is not cut to the maximum here.
void TicketManager::RestoreCount(int initialTicketCount) {
    if (Preferences::HasKey(kCountKey)) {
        s_TicketCount = std::max(0, Preferences::GetInt(kCountKey));
        return;
    }
    s_TicketCount = initialTicketCount;
    SaveCount();
}

bool TicketManager::RestoreRate() {
    if (!Preferences::HasKey(kRefillRateKey)) {
        Preferences::SetInt(kRefillRateKey, s_TicketRefillRate);
        Preferences::Save();
        return false;
    }
    if (Preferences::GetInt(kRefillRateKey) == s_TicketRefillRate) return true;
    // Seconds counted under another rate do not carry over: 3000 of 3600 would already exceed a
    // new rate of 1800.
    s_TicketRefillCounter = 0;
    Preferences::SetInt(kRefillRateKey, s_TicketRefillRate);
    Preferences::SetInt(kRefillCounterKey, 0);
    Preferences::Save();
    return false;
}

// The seconds between the last tick and now, in 64 bits, so a clock far in the future earns at most the gap to the
// maximum instead of overflowing the counter.
void TicketManager::RefillForTimeAway() {
    // An unreadable tick time is only logged, so Init goes on to start the tick, which stores a
    // fresh time.
    try {
        const std::string stored = Preferences::GetString(kTickTimeKey);
        const std::int64_t now = LocalTicks();
        const std::int64_t last = Preferences::HasKey(kTickTimeKey) ? ReadTickTime(stored) : now;
        const std::int64_t elapsed = WholeSecondsDown(now - last);
        engine::Log::Warning("[TicketManager.Init] elapsedSeconds: {}", elapsed);
        if (elapsed < 1) {
            engine::Log::Warning("[TicketManager.Init] elapsedSeconds {} should be higher than 0", elapsed);
            return;
        }
        const int storedCounter = std::clamp(Preferences::GetInt(kRefillCounterKey), 0, s_TicketRefillRate - 1);
        // With a rate of 3600, 7300 seconds away and a stored counter of 200, counted is 7500: 2
        // tickets are earned and 300 seconds remain.
        const std::int64_t counted = elapsed + storedCounter;
        const std::int64_t earned = std::min<std::int64_t>(counted / s_TicketRefillRate,
                                                           s_MaxTicketCount - s_TicketCount);
        // The remainder is set before AddTickets, which clears the counter when the count becomes
        // full; the other order would leave seconds on a full count.
        s_TicketRefillCounter = static_cast<int>(counted % s_TicketRefillRate);
        if (earned >= 1) AddTickets(static_cast<int>(earned));
    } catch (const std::exception& failure) {
        engine::Log::Error(std::string("[TicketManager.Init] error ") + failure.what());
    }
}

void TicketManager::StartTick() {
    // A second Init would otherwise leave two loops running, each counting every second.
    StopTick();
    s_TickRoutine = CoroutineManager::Instance().StartExternalCoroutine(Tick());
}

void TicketManager::StopTick() {
    if (s_TickRoutine.IsRunning()) CoroutineManager::Instance().StopExternalCoroutine(s_TickRoutine);
    s_TickRoutine = {};
}

engine::Routine TicketManager::Tick() {
    for (;;) {
        co_await engine::WaitRealSeconds(1.0);
        if (s_TicketCount < s_MaxTicketCount) {
            s_TicketRefillCounter = std::max(0, s_TicketRefillCounter + 1);
            if (s_TicketRefillCounter >= s_TicketRefillRate) {
                // Cleared before AddTickets, whose listeners read the counter to show the
                // remaining time.
                s_TicketRefillCounter = 0;
                AddTickets(1);
            }
        }
        // Time and counter are stored together, also while full, because the next start adds the
        // seconds since this time to this counter.
        Preferences::SetString(kTickTimeKey, std::to_string(LocalTicks()));
        Preferences::SetInt(kRefillCounterKey, s_TicketRefillCounter);
        Preferences::Save();
        OnTicketTick.Invoke();
    }
}

void TicketManager::AddTickets(int addedTicketAmount) {
    engine::Log::Warning("[TicketManager.AddTickets] addedTicketAmount: {}", addedTicketAmount);
    if (addedTicketAmount <= 0) {
        engine::Log::Warning("[TicketManager.AddTickets] addedTicketAmount {} should be higher than 0",
                             addedTicketAmount);
        return;
    }
    // The sum is taken in 64 bits so that a large amount cannot overflow before the cap applies.
    s_TicketCount = static_cast<int>(
        std::min<std::int64_t>(static_cast<std::int64_t>(s_TicketCount) + addedTicketAmount, s_MaxTicketCount));
    if (IsFull()) {
        // A full count holds no partial progress, so the next ticket after a launch takes a whole
        // period.
        s_TicketRefillCounter = 0;
        SaveCounter();
    }
    engine::Log::Warning("[TicketManager.AddTickets] TicketCount: {}", s_TicketCount);
    SaveCount();
    OnTicketCountChange.Invoke();
}

void TicketManager::ConsumeTickets(int consumedTicketAmount) {
    engine::Log::Warning("[TicketManager.ConsumeTickets] {}", consumedTicketAmount);
    if (consumedTicketAmount <= 0) {
        engine::Log::Warning("[TicketManager.ConsumeTickets] consumedTicketAmount {} should be higher than 0",
                             consumedTicketAmount);
        return;
    }
    // A shortage is logged but not refused: taking 3 from 2 leaves 0. A caller that needs the full
    // amount checks TicketCount first.
    if (s_TicketCount < consumedTicketAmount) {
        engine::Log::Warning("[TicketManager.ConsumeTickets] consumedTicketAmount: {} is higher than TicketCount: {}",
                             consumedTicketAmount, s_TicketCount);
    }
    s_TicketCount = std::max(0, s_TicketCount - consumedTicketAmount);
    engine::Log::Warning("[TicketManager.ConsumeTickets] TicketCount: {}", s_TicketCount);
    SaveCount();
    OnTicketCountChange.Invoke();
}

void TicketManager::Enable() {
    s_Enabled = true;
    OnEnabled.Invoke();
}

void TicketManager::Disable() {
    s_Enabled = false;
    OnDisabled.Invoke();
}

void TicketManager::Dispose() {
    StopTick();
    // The check keeps a repeated Dispose from raising OnDisabled again.
    if (s_Enabled) Disable();
}

void TicketManager::SaveCount() {
    Preferences::SetInt(kCountKey, s_TicketCount);
    Preferences::Save();
}

void TicketManager::SaveCounter() {
    Preferences::SetInt(kRefillCounterKey, s_TicketRefillCounter);
    Preferences::Save();
}

// Stored preferences stay, so a later Init restores from them.
void TicketManager::ResetForTests() {
    StopTick();
    s_MaxTicketCount = s_TicketRefillRate = s_TicketCount = s_TicketRefillCounter = 0;
    s_Initialised = s_Enabled = false;
}

}  // namespace Pelmak::Tickets
