/*
 * Advances the tracked ad players by unscaled time in the world's after-update step. Track adds a
 * player once and holds it weakly; expired ones are dropped at the next step.
 */
#include "engine/platform/desktop_ad_ticker.h"

#include <algorithm>

namespace engine {

void DesktopAdTicker::Track(const std::shared_ptr<DesktopAdPlayer>& player) {
    const bool tracked = std::any_of(m_Players.begin(), m_Players.end(),
                                     [&](const auto& known) { return known.lock() == player; });
    if (!tracked) m_Players.push_back(player);
}

void DesktopAdTicker::OnAfterUpdate() {
    std::erase_if(m_Players, [](const auto& player) { return player.expired(); });
    // The copy keeps the loop valid if an ad's callback tracks another player.
    const std::vector<std::weak_ptr<DesktopAdPlayer>> players = m_Players;
    for (const auto& weak : players) {
        if (auto player = weak.lock()) player->Advance(Time::unscaledDeltaTime());
    }
}

}  // namespace engine
