#pragma once
// The shader properties the kit's flashes animate. Materials address their properties by name, so a property's
// id is its name.

#include <string_view>

#include "engine/render/shader.h"

namespace Pelmak::Rendering {

class ShaderPropertyIds {
public:
    static constexpr std::string_view Alpha = engine::Shader::kAdditiveAlpha;
};

}  // namespace Pelmak::Rendering
