#pragma once
// Counts down the desktop stand-in's ads on real time, once a frame, so a video ends at any time scale.

#include <memory>
#include <vector>

#include "engine/core/world.h"
#include "engine/platform/desktop_ad_player.h"

namespace engine {

class DesktopAdTicker : public WorldSystem {
public:
    void Track(const std::shared_ptr<DesktopAdPlayer>& player);
    void OnAfterUpdate() override;

private:
    std::vector<std::weak_ptr<DesktopAdPlayer>> m_Players;
};

}  // namespace engine
