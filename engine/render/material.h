#pragma once
// A material: a shader and its named properties (colours, floats, textures with offset and scale). Renderers
// share one material or copy it into their own on first write, like any engine.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/render/shader.h"
#include "engine/render/texture2d.h"

namespace engine {

class Material {
public:
    explicit Material(ShaderPtr shader = Shader::Find(Shader::kStandard));

    const ShaderPtr& shader() const { return m_Shader; }
    void SetShader(ShaderPtr shader) { m_Shader = std::move(shader); }

    // The main colour and texture are the properties "_Color" and "_MainTex".
    Color color() const { return GetColor("_Color"); }
    void SetColor(Color color) { SetColor("_Color", color); }
    TexturePtr mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(TexturePtr texture) { SetTexture("_MainTex", std::move(texture)); }
    Vector2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
    void SetMainTextureOffset(Vector2 offset) { SetTextureOffset("_MainTex", offset); }

    bool HasProperty(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, Color color);
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    TexturePtr GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, TexturePtr texture);
    Vector2 GetTextureOffset(std::string_view name) const;
    void SetTextureOffset(std::string_view name, Vector2 offset);
    Vector2 GetTextureScale(std::string_view name) const;
    void SetTextureScale(std::string_view name, Vector2 scale);

    const std::map<std::string, Color, std::less<>>& colors() const { return m_Colors; }
    const std::map<std::string, float, std::less<>>& floats() const { return m_Floats; }

private:
    struct TextureSlot {
        TexturePtr texture;
        Vector2 offset{0.0f};
        Vector2 scale{1.0f};
    };

    ShaderPtr m_Shader;
    std::map<std::string, Color, std::less<>> m_Colors;
    std::map<std::string, float, std::less<>> m_Floats;
    std::map<std::string, TextureSlot, std::less<>> m_Textures;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
