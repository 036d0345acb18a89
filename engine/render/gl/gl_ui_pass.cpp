/*
 * Rebuilds the screen UI's draw list on each call and draws its commands in list order, so later
 * ones blend over earlier ones. Depth testing is switched off and stays off afterwards.
 */
#include "engine/render/gl/gl_ui_pass.h"

#include <algorithm>
#include <cmath>

namespace engine::gl {

GLUIPass::GLUIPass(const GLFunctions& gl, GLResources& resources) : m_Gl(gl), m_Drawer(gl, resources, "") {}

void GLUIPass::Draw(int width, int height) {
    BuildUIDrawList(m_List);
    if (m_List.commands.empty() || width <= 0 || height <= 0) return;
    m_Drawer.Upload(m_List);

    m_Gl.Viewport(0, 0, width, height);
    m_Gl.Disable(GL_DEPTH_TEST);
    m_Drawer.SetAll("u_ScreenSize", Vector2(static_cast<float>(width), static_cast<float>(height)));
    m_Drawer.Begin();
    for (const UIDrawCommand& command : m_List.commands) {
        if (command.indexCount == 0) continue;
        m_Drawer.Select(command);
        Clip(command, width, height);
        m_Drawer.Draw(command);
    }
    m_Drawer.End();
    // The scissor also limits clears, so the last command's rectangle must not outlive the pass.
    m_Gl.Disable(GL_SCISSOR_TEST);
}

// Whole pixels that cover the clip rectangle, kept on the screen.
void GLUIPass::Clip(const UIDrawCommand& command, int width, int height) {
    if (!command.clip) {
        m_Gl.Disable(GL_SCISSOR_TEST);
        return;
    }
    const Vector4& rect = command.clipRect;
    const int left = std::clamp(static_cast<int>(std::floor(rect.x)), 0, width);
    const int bottom = std::clamp(static_cast<int>(std::floor(rect.y)), 0, height);
    // Rounding outwards covers partly touched pixels: x 10.4 with width 20.2 gives 10 to 31. The
    // lower bound `left` keeps the width from going negative, which glScissor rejects.
    const int right = std::clamp(static_cast<int>(std::ceil(rect.x + rect.z)), left, width);
    const int top = std::clamp(static_cast<int>(std::ceil(rect.y + rect.w)), bottom, height);
    m_Gl.Enable(GL_SCISSOR_TEST);
    m_Gl.Scissor(left, bottom, right - left, top - bottom);
}

}  // namespace engine::gl
