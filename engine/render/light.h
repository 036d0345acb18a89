#pragma once
// A directional light: it shines along its object's +Z from infinitely far away. The renderer lights the scene
// with the first enabled one it finds, plus the ambient colour of RenderSettings.

#include "engine/core/component.h"
#include "engine/math/color.h"

namespace engine {

enum class LightType { Directional };

class Light : public Component {
public:
    LightType type = LightType::Directional;
    Color color = Color::white;
    float intensity = 1.0f;

    // The first enabled light on an active object of the loaded scenes, or null.
    static Light* sun();
};

}  // namespace engine
