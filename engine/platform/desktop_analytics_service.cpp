/*
 * Turns analytics calls into JSON records, which Record writes to the debug log and appends to the
 * events file; the cohort menu only logs a line.
 */
#include "engine/platform/desktop_analytics_service.h"

#include "engine/core/log.h"

namespace engine {

void DesktopAnalyticsService::Initialize() {
    Log::Debug("[Analytics] initialised");
    // The records are ordered_json, which keeps keys as written, so "call" comes first on the
    // line.
    Record({{"call", "Initialize"}});
}

void DesktopAnalyticsService::Progression(ProgressionStatus status, const std::string& progression, int score) {
    Record({{"call", "Progression"}, {"status", ProgressionStatusName(status)}, {"progression", progression}, {"score", score}});
}

void DesktopAnalyticsService::CustomEvent(const std::string& eventName) {
    Record({{"call", "CustomEvent"}, {"event", eventName}});
}

void DesktopAnalyticsService::ShowCohortDebugMenu() { Log::Info("[Analytics] cohort debug menu: no cohorts on a desktop"); }

void DesktopAnalyticsService::Record(const nlohmann::ordered_json& record) const {
    // dump without an indent gives a single line, as the log entry needs.
    Log::Debug("[Analytics] {}", record.dump());
    m_Events.Append(record);
}

}  // namespace engine
