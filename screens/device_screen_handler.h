#pragma once
// Settings that depend on the device: an old Android (API level 23 or lower) draws less far and at the lowest
// quality. Anything that is not Android keeps its settings.

#include <optional>

#include "engine/core/component.h"

class DeviceScreenHandler : public engine::Component {
public:
    static constexpr int kLowEndApiLevel = 23;
    static constexpr float kLowEndFarClipPlane = 500.0f;
    static constexpr int kLowEndQualityLevel = 0;

    static inline float s_IpadScreenK = 1.0f;

    // nullopt (not Android) forces nothing.
    static void ApplyLowEndSettings(std::optional<int> androidApiLevel);

protected:
    void Awake() override;
};
