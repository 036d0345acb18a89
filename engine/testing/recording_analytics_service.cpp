/*
 * Writes each progression report as one line of text, with its status by name, into the call list.
 */
#include "engine/testing/recording_analytics_service.h"

#include <fmt/format.h>

namespace engine::testing {

void RecordingAnalyticsService::Progression(ProgressionStatus status, const std::string& progression, int score) {
    calls.push_back(fmt::format("Progression({}, {}, {})", ProgressionStatusName(status), progression, score));
}

}  // namespace engine::testing
