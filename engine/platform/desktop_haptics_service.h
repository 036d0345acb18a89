#pragma once

#include "engine/platform/haptics_service.h"

namespace engine {

// A desktop cannot vibrate: every haptic is a debug log line.
class DesktopHapticsService : public HapticsService {
public:
    void Play(HapticKind kind) override;
};

}  // namespace engine
