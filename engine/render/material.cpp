/*
 * Stores a material's properties in separate maps for colours, floats and textures, so one name
 * can exist in several of them at once. Getters never insert: a missing name yields a default.
 * Setters create the entry on first use, and a texture shares its slot with its offset and scale,
 * which may be set before it.
 */
#include "engine/render/material.h"

namespace engine {

namespace {

template <typename Map, typename Value>
Value Lookup(const Map& map, std::string_view name, Value fallback) {
    // The maps' std::less<> lets a string_view be looked up without building a std::string.
    auto it = map.find(name);
    return it == map.end() ? fallback : it->second;
}

}  // namespace

// A new material thus already has "_Color", and HasProperty reports it.
Material::Material(ShaderPtr shader) : m_Shader(std::move(shader)) { m_Colors.emplace("_Color", Color::white); }

bool Material::HasProperty(std::string_view name) const {
    // A slot made by setting just an offset or scale counts too, though its texture is null.
    return m_Colors.count(name) || m_Floats.count(name) || m_Textures.count(name);
}

Color Material::GetColor(std::string_view name) const { return Lookup(m_Colors, name, Color::white); }

void Material::SetColor(std::string_view name, Color color) { m_Colors.insert_or_assign(std::string(name), color); }

float Material::GetFloat(std::string_view name) const { return Lookup(m_Floats, name, 0.0f); }

void Material::SetFloat(std::string_view name, float value) { m_Floats.insert_or_assign(std::string(name), value); }

TexturePtr Material::GetTexture(std::string_view name) const {
    auto it = m_Textures.find(name);
    return it == m_Textures.end() ? nullptr : it->second.texture;
}

void Material::SetTexture(std::string_view name, TexturePtr texture) {
    m_Textures[std::string(name)].texture = std::move(texture);
}

Vector2 Material::GetTextureOffset(std::string_view name) const {
    auto it = m_Textures.find(name);
    return it == m_Textures.end() ? Vector2(0.0f) : it->second.offset;
}

void Material::SetTextureOffset(std::string_view name, Vector2 offset) { m_Textures[std::string(name)].offset = offset; }

Vector2 Material::GetTextureScale(std::string_view name) const {
    auto it = m_Textures.find(name);
    return it == m_Textures.end() ? Vector2(1.0f) : it->second.scale;
}

void Material::SetTextureScale(std::string_view name, Vector2 scale) { m_Textures[std::string(name)].scale = scale; }

}  // namespace engine
