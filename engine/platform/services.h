#pragma once
// The third-party services the game talks to, behind interfaces: the application installs the desktop
// stand-ins (or the device's own), tests install recording fakes.

#include <memory>

#include "engine/platform/analytics_service.h"
#include "engine/platform/channel_service.h"
#include "engine/platform/game_service.h"
#include "engine/platform/haptics_service.h"

namespace engine {

class Services {
public:
    static ChannelService& Channel();
    static AnalyticsService& Analytics();
    static GameService& Game();
    static HapticsService& Haptics();

    static void UseChannel(std::shared_ptr<ChannelService> service);
    static void UseAnalytics(std::shared_ptr<AnalyticsService> service);
    static void UseGame(std::shared_ptr<GameService> service);
    static void UseHaptics(std::shared_ptr<HapticsService> service);
    // Back to the desktop stand-ins.
    static void Reset();
};

}  // namespace engine
