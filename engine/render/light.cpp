/*
 * Finds the sun by giving the enabled-component search a test on the light's type.
 */
#include "engine/render/light.h"

#include "engine/render/enabled_components.h"

namespace engine {

Light* Light::sun() {
    return FindEnabledComponent<Light>([](const Light& light) { return light.type == LightType::Directional; });
}

}  // namespace engine
