/*
 * Callers play a kind through an interface, and platforms supply the implementation.
 */
#pragma once
// Haptic feedback by kind.

#include <string_view>

namespace engine {

// A new kind also needs a case in HapticKindName, which throws otherwise.
enum class HapticKind { LightImpact, MediumImpact, HeavyImpact, Success, Failure };

std::string_view HapticKindName(HapticKind kind);

class HapticsService {
public:
    virtual ~HapticsService() = default;
    virtual void Play(HapticKind kind) = 0;
};

}  // namespace engine
