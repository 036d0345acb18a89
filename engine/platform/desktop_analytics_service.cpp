#include "engine/platform/desktop_analytics_service.h"

#include "engine/core/log.h"

namespace engine {

void DesktopAnalyticsService::Initialize() { Log::Debug("[Analytics] initialised"); }

}  // namespace engine
