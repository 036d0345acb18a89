/*
 * Gather joins the draw lists of all world canvases into one and uploads it; Draw then replays
 * that list for a camera, so Gather has to run first. m_Placed ties each canvas's matrix and layer
 * to its run of commands. Canvases write no depth, so where they overlap the later one in the list
 * blends over the earlier.
 */
#include "engine/render/gl/gl_world_ui_pass.h"

#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_registry.h"

namespace engine::gl {

namespace {

// Only the negative width matters to the shader, which then skips its clip test.
constexpr Vector4 kNoClip{0.0f, 0.0f, -1.0f, -1.0f};

}  // namespace

GLWorldUIPass::GLWorldUIPass(const GLFunctions& gl, GLResources& resources)
    : m_Gl(gl), m_Drawer(gl, resources, "WORLD") {}

void GLWorldUIPass::Gather() {
    m_List.Clear();
    m_Placed.clear();
    for (Canvas* canvas : CanvasRegistry::Current().WorldCanvases()) {
        BuildWorldCanvasDrawList(*canvas, m_Canvas);
        if (m_Canvas.commands.empty()) continue;
        // The command count is read before Append grows the list, which makes it the index of this
        // canvas's first command.
        m_Placed.push_back({canvas->transform().localToWorldMatrix(), canvas->object().layer(),
                            m_List.commands.size(), m_Canvas.commands.size()});
        Append(m_Canvas);
    }
    m_Drawer.Upload(m_List);
}

void GLWorldUIPass::Append(const UIDrawList& canvas) {
    const auto base = static_cast<std::uint32_t>(m_List.vertices.size());
    const auto firstIndex = static_cast<std::uint32_t>(m_List.indices.size());
    m_List.vertices.insert(m_List.vertices.end(), canvas.vertices.begin(), canvas.vertices.end());
    // Each canvas numbers its vertices from 0, so its indices shift by those already joined: after
    // 40 vertices, index 3 becomes 43.
    for (std::uint32_t index : canvas.indices) m_List.indices.push_back(base + index);
    for (UIDrawCommand command : canvas.commands) {
        command.firstIndex += firstIndex;
        m_List.commands.push_back(std::move(command));
    }
}

void GLWorldUIPass::Draw(const Camera& camera) {
    if (m_Placed.empty()) return;
    const Vector4 pixels = camera.pixelRect();
    m_Gl.Viewport(static_cast<GLint>(pixels.x), static_cast<GLint>(pixels.y), static_cast<GLsizei>(pixels.z),
                  static_cast<GLsizei>(pixels.w));
    m_Gl.Enable(GL_DEPTH_TEST);
    m_Gl.DepthFunc(GL_LEQUAL);
    const Matrix4 viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
    m_Drawer.Begin();
    for (const PlacedCanvas& placed : m_Placed) {
        if (!camera.DrawsLayer(placed.layer)) continue;
        const Matrix4 modelViewProjection = viewProjection * placed.localToWorld;
        for (std::size_t i = placed.firstCommand; i < placed.firstCommand + placed.commandCount; ++i) {
            const UIDrawCommand& command = m_List.commands[i];
            if (command.indexCount == 0) continue;
            GLProgram& program = m_Drawer.Select(command);
            // These uniforms follow Select because they go to the program in use, and commands of
            // one canvas may use different programs.
            program.Set("u_ModelViewProjection", modelViewProjection);
            program.Set("u_ClipRect", command.clip ? command.clipRect : kNoClip);
            m_Drawer.Draw(command);
        }
    }
    m_Drawer.End();
}

}  // namespace engine::gl
