#pragma once
// Settings that depend on the device: an old Android (API level 23 or lower) draws less far and at the lowest
// quality. Anything that is not Android keeps its settings.

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "engine/ui/rect_transform.h"
#include "screens/rect_edges.h"

// The tablet scale and offset are kept for the designers; nothing applies them.
class DeviceScreenHandler : public engine::Component, public RectEdges {
public:
    static constexpr int kLowEndApiLevel = 23;
    static constexpr float kLowEndFarClipPlane = 500.0f;
    static constexpr int kLowEndQualityLevel = 0;

    static inline float s_IpadScreenK = 1.0f;

    std::vector<engine::Ref<engine::RectTransform>> CanvasTransforms;
    engine::Vector3 scaleForIpad{1.0f, 1.0f, 1.0f};
    engine::Vector2 transformForIpad{0.0f, 0.0f};
    engine::Ref<engine::RectTransform> GameOverRect;

    // nullopt (not Android) forces nothing.
    static void ApplyLowEndSettings(std::optional<int> androidApiLevel);

protected:
    void Awake() override;
};
