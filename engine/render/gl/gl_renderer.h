#pragma once
// Draws the current world into the window each frame: every enabled camera by depth (into the screen or its
// render texture), each with the world-space canvases in its scene, then the screen-space UI over the screen's
// picture (camera-space canvases come in the same list as the overlays, so they too go over every camera). Also
// reads the picture back for screenshots.

#include <filesystem>
#include <memory>

#include "engine/render/gl/gl_resources.h"
#include "engine/render/gl/gl_scene_pass.h"
#include "engine/render/gl/gl_ui_pass.h"
#include "engine/render/gl/gl_world_ui_pass.h"
#include "engine/render/gl/window.h"
#include "engine/render/texture2d.h"

namespace engine {

class GLRenderer {
public:
    explicit GLRenderer(Window& window);
    ~GLRenderer();
    GLRenderer(const GLRenderer&) = delete;
    GLRenderer& operator=(const GLRenderer&) = delete;

    // One frame into the back buffer; the window's SwapBuffers shows it.
    void Render();
    // The back buffer as drawn by the latest Render, rows from the top. Read it before SwapBuffers.
    Texture2D ReadPixels();
    // Renders a frame and writes it as a PNG file (replacing it in one step); false, with the error logged, when
    // the file cannot be written.
    bool Screenshot(const std::filesystem::path& path);

private:
    void RenderCamera(Camera& camera, const std::vector<gl::SceneItem>& items);
    void DrawScene(const Camera& camera, const std::vector<gl::SceneItem>& items);

    Window& m_Window;
    const gl::GLFunctions& m_Gl;
    gl::GLResources m_Resources;
    gl::GLScenePass m_Scene;
    gl::GLWorldUIPass m_WorldUI;
    gl::GLUIPass m_UI;
};

}  // namespace engine
