/*
 * Sends every size, the constructor's included, through Resize, so the texture must exist first
 * and version() is already 1 after construction.
 */
#include "engine/render/render_texture.h"

#include <algorithm>

namespace engine {

RenderTexture::RenderTexture(int width, int height) : m_Width(0), m_Height(0) {
    m_Texture = std::make_shared<Texture2D>();
    Resize(width, height);
}

void RenderTexture::Resize(int width, int height) {
    m_Width = std::clamp(width, 1, Texture2D::kMaxSide);
    m_Height = std::clamp(height, 1, Texture2D::kMaxSide);
    m_Texture->Resize(m_Width, m_Height);
    m_Texture->MarkChanged();
    ++m_Version;
}

}  // namespace engine
