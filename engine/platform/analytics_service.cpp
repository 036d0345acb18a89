/*
 * Turns a progression status into its lower-case word; a value outside the enum, as from a cast,
 * throws instead of getting a name.
 */
#include "engine/platform/analytics_service.h"

#include <stdexcept>

namespace engine {

std::string_view ProgressionStatusName(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start: return "start";
        case ProgressionStatus::Complete: return "complete";
        case ProgressionStatus::Fail: return "fail";
    }
    throw std::invalid_argument("ProgressionStatusName: not a progression status");
}

}  // namespace engine
