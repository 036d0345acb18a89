#pragma once
// The screen-space UI over everything the cameras drew: the UI's draw list in one streamed buffer, each command
// with its texture, clip rectangle and blending (straight alpha; the additive UI shaders add light scaled by
// their material's "_Alpha"; the bloom shader keeps sprites opaque and brightens them by the vertex alpha).

#include <cstdint>
#include <vector>

#include "engine/render/gl/gl_program.h"
#include "engine/render/gl/gl_resources.h"
#include "engine/ui/ui_draw_list.h"

namespace engine::gl {

class GLUIPass {
public:
    GLUIPass(const GLFunctions& gl, GLResources& resources);
    ~GLUIPass();
    GLUIPass(const GLUIPass&) = delete;
    GLUIPass& operator=(const GLUIPass&) = delete;

    // Builds the UI's draw list and draws it into the framebuffer bound now, `width` x `height` pixels.
    void Draw(int width, int height);
    // The list drawn by the latest Draw.
    const UIDrawList& drawList() const { return m_List; }

private:
    void UploadIfChanged();
    void DrawCommand(const UIDrawCommand& command, int width, int height);
    void Clip(const UIDrawCommand& command, int width, int height);

    const GLFunctions& m_Gl;
    GLResources& m_Resources;
    GLProgram m_Default;
    GLProgram m_Additive;
    GLProgram m_Bloom;
    GLGeometry m_Geometry;
    const GLProgram* m_Current = nullptr;  // in use while Draw runs
    UIDrawList m_List;  // kept between frames so its buffers keep their capacity
    std::vector<std::uint8_t> m_UploadedVertices;  // what the buffers hold now
    std::vector<std::uint32_t> m_UploadedIndices;
};

}  // namespace engine::gl
