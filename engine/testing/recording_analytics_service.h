#pragma once
// An analytics service for tests: every call written down as text ("Progression(start, game, 0)").

#include <string>
#include <vector>

#include "engine/platform/analytics_service.h"

namespace engine::testing {

class RecordingAnalyticsService : public AnalyticsService {
public:
    void Initialize() override { calls.push_back("Initialize()"); }
    void Progression(ProgressionStatus status, const std::string& progression, int score) override;
    void CustomEvent(const std::string& eventName) override { calls.push_back("CustomEvent(" + eventName + ")"); }
    void ShowCohortDebugMenu() override { calls.push_back("ShowCohortDebugMenu()"); }

    std::vector<std::string> calls;
};

}  // namespace engine::testing
