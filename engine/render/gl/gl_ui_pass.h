#pragma once
// The screen-space UI over everything the cameras drew: the UI's draw list in one streamed buffer, each command
// with its texture, clip rectangle and blending.

#include "engine/render/gl/gl_ui_drawer.h"
#include "engine/ui/ui_draw_list.h"

namespace engine::gl {

class GLUIPass {
public:
    GLUIPass(const GLFunctions& gl, GLResources& resources);

    // Builds the UI's draw list and draws it into the framebuffer bound now, `width` x `height` pixels.
    void Draw(int width, int height);
    // The list drawn by the latest Draw.
    const UIDrawList& drawList() const { return m_List; }

private:
    void Clip(const UIDrawCommand& command, int width, int height);

    const GLFunctions& m_Gl;
    GLUIDrawer m_Drawer;
    UIDrawList m_List;  // kept between frames so its buffers keep their capacity
};

}  // namespace engine::gl
