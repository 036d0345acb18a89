#pragma once
// The third-party services the game talks to, behind interfaces: the application installs the desktop
// stand-ins (or the device's own), tests install recording fakes.

#include <memory>

#include "engine/platform/analytics_service.h"
#include "engine/platform/channel_service.h"

namespace engine {

class Services {
public:
    static ChannelService& Channel();
    static AnalyticsService& Analytics();

    static void UseChannel(std::shared_ptr<ChannelService> service);
    static void UseAnalytics(std::shared_ptr<AnalyticsService> service);
    // Back to the desktop stand-ins.
    static void Reset();
};

}  // namespace engine
