#pragma once
// Counts down the desktop stand-in's ads on real time, once a frame, so a video ends at any time scale. It
// lives on a host object of its own, kept across scene loads and made when the first video opens.

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/platform/desktop_ad_player.h"

namespace engine {

class DesktopAdClock : public Component {
public:
    // Outside a world nothing counts down: the caller advances the player itself.
    static void Track(const std::shared_ptr<DesktopAdPlayer>& player);

protected:
    void Update() override;

private:
    std::vector<std::weak_ptr<DesktopAdPlayer>> m_Players;
};

}  // namespace engine
