/*
 * Turns the kind into text with HapticKindName and logs it.
 */
#include "engine/platform/desktop_haptics_service.h"

#include "engine/core/log.h"

namespace engine {

void DesktopHapticsService::Play(HapticKind kind) { Log::Debug("[Haptics] {}", HapticKindName(kind)); }

}  // namespace engine
