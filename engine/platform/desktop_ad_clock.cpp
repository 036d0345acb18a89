/*
 * Feeds unscaled frame time to ad players through a component created on first need. Track finds
 * the clock or makes it and registers the player; Update then advances the players still alive.
 * The list holds them weakly, so tracking does not prolong a player's life.
 */
#include "engine/platform/desktop_ad_clock.h"

#include <algorithm>

#include "engine/core/find.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/time/time.h"

namespace engine {

void DesktopAdClock::Track(const std::shared_ptr<DesktopAdPlayer>& player) {
    if (!World::TryCurrent()) return;
    DesktopAdClock* clock = FindObjectOfExactType<DesktopAdClock>();
    if (!clock) {
        Object* host = Object::Create("[DesktopAdClock]");
        DontDestroyOnLoad(host);
        clock = host->AddComponent<DesktopAdClock>();
    }
    auto& players = clock->m_Players;
    // An expired entry locks to null and so never matches a live player.
    const bool tracked =
        std::any_of(players.begin(), players.end(), [&](const auto& known) { return known.lock() == player; });
    if (!tracked) players.push_back(player);
}

void DesktopAdClock::Update() {
    std::erase_if(m_Players, [](const auto& player) { return player.expired(); });
    // Iterates over a copy: Advance may run an ad's callback, which can open another video and
    // make Track grow m_Players.
    const std::vector<std::weak_ptr<DesktopAdPlayer>> players = m_Players;
    for (const auto& weak : players) {
        if (auto player = weak.lock()) player->Advance(Time::unscaledDeltaTime());
    }
}

}  // namespace engine
