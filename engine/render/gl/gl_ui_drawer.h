#pragma once
// What every UI pass draws with: the UI's three programs (straight alpha; additive materials add light scaled by
// their "_Alpha"; the bloom shader keeps sprites opaque and brightens them by the vertex alpha) and one streamed
// buffer for a draw list, uploaded only when the list changed. A pass sets its programs' frame uniforms, binds
// the buffer, then selects and draws command by command.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/render/gl/gl_program.h"
#include "engine/render/gl/gl_resources.h"
#include "engine/ui/ui_draw_list.h"

namespace engine::gl {

class GLUIDrawer {
public:
    // `space` is a define of the UI shaders' vertex stage: "" for screen pixels, "WORLD" for a canvas's plane.
    GLUIDrawer(const GLFunctions& gl, GLResources& resources, std::string_view space);
    ~GLUIDrawer();
    GLUIDrawer(const GLUIDrawer&) = delete;
    GLUIDrawer& operator=(const GLUIDrawer&) = delete;

    // A UI at rest draws from the buffer it uploaded before.
    void Upload(const UIDrawList& list);
    // Sets a uniform that every program reads alike.
    template <typename T>
    void SetAll(std::string_view uniform, const T& value) {
        for (GLProgram* program : {&m_Default, &m_Additive, &m_Bloom}) {
            program->Use();
            program->Set(uniform, value);
        }
        m_Current = nullptr;
    }
    // Binds the uploaded buffer, blending over what is drawn without writing depth or culling faces.
    void Begin();
    // The program `command` draws with, in use and with its blending and strength set.
    GLProgram& Select(const UIDrawCommand& command);
    // The command's run of indices, with its texture.
    void Draw(const UIDrawCommand& command);
    // Back to the state the scene draws in.
    void End();

private:
    const GLFunctions& m_Gl;
    GLResources& m_Resources;
    GLProgram m_Default;
    GLProgram m_Additive;
    GLProgram m_Bloom;
    GLGeometry m_Geometry;
    const GLProgram* m_Current = nullptr;  // in use since Begin
    std::vector<std::uint8_t> m_UploadedVertices;  // what the buffers hold now
    std::vector<std::uint32_t> m_UploadedIndices;
};

}  // namespace engine::gl
