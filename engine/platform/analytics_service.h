#pragma once
// The analytics service: initialised at start-up, told of the player's progression and of custom events.

#include <string>
#include <string_view>

namespace engine {

enum class ProgressionStatus { Start, Complete, Fail };

// "start", "complete", "fail".
std::string_view ProgressionStatusName(ProgressionStatus status);

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    virtual void Initialize() = 0;
    // `progression` names the step, parts joined by ':' ("game", "game:level").
    virtual void Progression(ProgressionStatus status, const std::string& progression, int score) = 0;
    virtual void CustomEvent(const std::string& eventName) = 0;
    // A debug screen of the service that shows the player's cohorts.
    virtual void ShowCohortDebugMenu() = 0;
};

}  // namespace engine
