#include "engine/render/render_settings.h"

#include <algorithm>

namespace engine {

float RenderSettings::FogVisibility(float distance) const {
    if (!fog) return 1.0f;
    const float range = fogEndDistance - fogStartDistance;
    if (range <= 0.0f) return distance < fogStartDistance ? 1.0f : 0.0f;
    return std::clamp((fogEndDistance - distance) / range, 0.0f, 1.0f);
}

RenderSettings& RenderSettings::current() {
    static RenderSettings settings;
    return settings;
}

}  // namespace engine
