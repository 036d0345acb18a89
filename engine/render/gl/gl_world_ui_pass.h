#pragma once
// World-space canvases, drawn in the 3D scene of every camera whose culling mask takes their layer: after the
// camera's scene, tested against its depth (so what stands in front hides them) and writing none, each canvas
// placed by its transform. Every canvas is laid out and uploaded once a frame, for all cameras.

#include <cstddef>
#include <vector>

#include "engine/math/math.h"
#include "engine/render/camera.h"
#include "engine/render/gl/gl_ui_drawer.h"
#include "engine/ui/ui_draw_list.h"

namespace engine::gl {

class GLWorldUIPass {
public:
    GLWorldUIPass(const GLFunctions& gl, GLResources& resources);

    // Lays out every enabled world-space root canvas of the current world and uploads them.
    void Gather();
    // Draws what `camera` sees of them into the framebuffer bound now, over the scene it has just drawn.
    void Draw(const Camera& camera);

private:
    // One canvas's run of commands in the frame's list.
    struct PlacedCanvas {
        Matrix4 localToWorld;
        int layer;
        std::size_t firstCommand;
        std::size_t commandCount;
    };

    void Append(const UIDrawList& canvas);

    const GLFunctions& m_Gl;
    GLUIDrawer m_Drawer;
    UIDrawList m_List;     // every canvas, one after the other
    UIDrawList m_Canvas;   // one canvas, while it is laid out
    std::vector<PlacedCanvas> m_Placed;
};

}  // namespace engine::gl
