#pragma once
// A shader as the game knows it: a name looked up in the registry of the shaders the renderer can draw. What the
// GPU runs for each name is the renderer backend's business.

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Shader {
public:
    explicit Shader(std::string name) : m_Name(std::move(name)) {}
    const std::string& name() const { return m_Name; }

    // The registered shader of that name, or nothing (with a warning) when none is.
    static std::shared_ptr<Shader> Find(std::string_view name);
    static void Register(std::string_view name);

    // Names the renderer always knows.
    static constexpr std::string_view kStandard = "Standard";
    static constexpr std::string_view kUnlit = "Unlit/Color";
    static constexpr std::string_view kUIDefault = "UI/Default";
    static constexpr std::string_view kParticles = "Particles/Standard";
    // UI shaders that add light instead of covering, scaled by the material float "_Alpha".
    static constexpr std::string_view kPelmakUIAdditive = "Pelmak/UI/Additive";
    static constexpr std::string_view kPondelUIAdditive = "Pondel/UI/Additive";
    static constexpr std::string_view kAdditiveAlpha = "_Alpha";
    // A UI shader that draws the sprite opaque and brightens it by the vertex alpha, which carries a bloom amount.
    static constexpr std::string_view kUIBloom = "UI/Bloom";

private:
    std::string m_Name;
};

using ShaderPtr = std::shared_ptr<Shader>;

}  // namespace engine
