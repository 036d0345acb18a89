#pragma once
// Haptics for tests: the kinds played, in order.

#include <vector>

#include "engine/platform/haptics_service.h"

namespace engine::testing {

class RecordingHapticsService : public HapticsService {
public:
    void Play(HapticKind kind) override { played.push_back(kind); }
    std::vector<HapticKind> played;
};

}  // namespace engine::testing
