/*
 * Keeps one process-wide set of four services and hands them out by reference. The Use functions
 * replace one pointer in that set and Reset replaces them all, so later accessor calls see the new
 * service at once. The references own nothing: one kept across a replacement dangles unless
 * something else still holds the old service.
 */
#include "engine/platform/services.h"

#include "engine/platform/desktop_analytics_service.h"
#include "engine/platform/desktop_channel_service.h"
#include "engine/platform/desktop_game_service.h"
#include "engine/platform/desktop_haptics_service.h"

namespace engine {

namespace {

struct Installed {
    std::shared_ptr<ChannelService> channel = std::make_shared<DesktopChannelService>();
    std::shared_ptr<AnalyticsService> analytics = std::make_shared<DesktopAnalyticsService>();
    std::shared_ptr<GameService> game = std::make_shared<DesktopGameService>();
    std::shared_ptr<HapticsService> haptics = std::make_shared<DesktopHapticsService>();
};

Installed& Current() {
    // Built on the first call of any function here, with all four desktop services, even when that
    // call is about to replace one of them.
    static Installed installed;
    return installed;
}

}  // namespace

ChannelService& Services::Channel() { return *Current().channel; }
AnalyticsService& Services::Analytics() { return *Current().analytics; }
GameService& Services::Game() { return *Current().game; }
HapticsService& Services::Haptics() { return *Current().haptics; }

// The service must not be null, since the accessor dereferences the pointer unchecked; the same
// holds for the other three.
void Services::UseChannel(std::shared_ptr<ChannelService> service) { Current().channel = std::move(service); }
void Services::UseAnalytics(std::shared_ptr<AnalyticsService> service) { Current().analytics = std::move(service); }
void Services::UseGame(std::shared_ptr<GameService> service) { Current().game = std::move(service); }
void Services::UseHaptics(std::shared_ptr<HapticsService> service) { Current().haptics = std::move(service); }

// The new desktop set is complete before the assignment releases the services it replaces.
void Services::Reset() { Current() = Installed{}; }

}  // namespace engine
