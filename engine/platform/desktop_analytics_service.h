#pragma once

#include "engine/platform/analytics_service.h"
#include "engine/platform/json_lines_file.h"

namespace engine {

// Analytics on a desktop: every event goes as a JSON line to "analytics_events.jsonl" in the persistent folder
// and as a debug log line; the cohort menu is a log line.
class DesktopAnalyticsService : public AnalyticsService {
public:
    static constexpr const char* kEventsFile = "analytics_events.jsonl";

    void Initialize() override;
    void Progression(ProgressionStatus status, const std::string& progression, int score) override;
    void CustomEvent(const std::string& eventName) override;
    void ShowCohortDebugMenu() override;

    const JsonLinesFile& Events() const { return m_Events; }

private:
    void Record(const nlohmann::ordered_json& record) const;

    JsonLinesFile m_Events{kEventsFile};
};

}  // namespace engine
