#pragma once
// A target a camera renders into instead of the screen. After each frame the image is read back into a CPU
// texture, so game code and tests can look at it or encode it.

#include <memory>

#include "engine/render/texture2d.h"

namespace engine {

class RenderTexture {
public:
    RenderTexture(int width, int height);

    int width() const { return m_Width; }
    int height() const { return m_Height; }
    // Sides are clamped to [1, Texture2D::kMaxSide]; the backend rebuilds its target on the next frame.
    void Resize(int width, int height);

    // The latest read-back image, rows from the top.
    const TexturePtr& texture() const { return m_Texture; }

    std::uint64_t version() const { return m_Version; }

private:
    int m_Width;
    int m_Height;
    TexturePtr m_Texture;
    std::uint64_t m_Version = 0;
};

using RenderTexturePtr = std::shared_ptr<RenderTexture>;

}  // namespace engine
