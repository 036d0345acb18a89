#pragma once

#include "engine/platform/analytics_service.h"

namespace engine {

// Analytics on a desktop: every call becomes a debug log line.
class DesktopAnalyticsService : public AnalyticsService {
public:
    void Initialize() override;
};

}  // namespace engine
