#include "engine/platform/services.h"

#include "engine/platform/desktop_analytics_service.h"
#include "engine/platform/desktop_channel_service.h"

namespace engine {

namespace {

struct Installed {
    std::shared_ptr<ChannelService> channel = std::make_shared<DesktopChannelService>();
    std::shared_ptr<AnalyticsService> analytics = std::make_shared<DesktopAnalyticsService>();
};

Installed& Current() {
    static Installed installed;
    return installed;
}

}  // namespace

ChannelService& Services::Channel() { return *Current().channel; }
AnalyticsService& Services::Analytics() { return *Current().analytics; }

void Services::UseChannel(std::shared_ptr<ChannelService> service) { Current().channel = std::move(service); }
void Services::UseAnalytics(std::shared_ptr<AnalyticsService> service) { Current().analytics = std::move(service); }

void Services::Reset() { Current() = Installed{}; }

}  // namespace engine
