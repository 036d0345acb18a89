/*
 * Maps each haptic kind to a fixed English phrase.
 */
#include "engine/platform/haptics_service.h"

#include <stdexcept>

namespace engine {

std::string_view HapticKindName(HapticKind kind) {
    switch (kind) {
        case HapticKind::LightImpact: return "light impact";
        case HapticKind::MediumImpact: return "medium impact";
        case HapticKind::HeavyImpact: return "heavy impact";
        case HapticKind::Success: return "success";
        case HapticKind::Failure: return "failure";
    }
    // Reached only by a value outside the enumeration, such as a cast integer. With no default
    // case above, compilers can warn about a kind left out.
    throw std::invalid_argument("HapticKindName: not a haptic kind");
}

}  // namespace engine
