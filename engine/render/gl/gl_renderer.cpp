/*
 * Runs a frame in a fixed order: gather what is to be drawn, clear the window, draw each camera,
 * lay the screen UI on top and let the resource caches sweep. Gathering happens once and its
 * result serves all cameras. A camera with a render texture draws into that texture's framebuffer,
 * and its picture is then copied back to memory. Screenshots use the same read-back on the
 * window's back buffer.
 */
#include "engine/render/gl/gl_renderer.h"

#include <cstring>

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/input/screen.h"

namespace engine {

namespace {

// Framebuffer rows go up from the bottom; Texture2D rows go down from the top.
void ReadFramebuffer(const gl::GLFunctions& gl, int width, int height, Texture2D& into) {
    if (into.width() != width || into.height() != height) into.Resize(width, height);
    gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
    std::vector<std::uint8_t> bottomUp(static_cast<std::size_t>(width) * height * 4);
    gl.ReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    for (int row = 0; row < height; ++row) {
        // With three rows, row 0 of the image comes from framebuffer row 2 and row 2 from
        // framebuffer row 0.
        std::memcpy(into.pixels().data() + row * rowBytes, bottomUp.data() + (height - 1 - row) * rowBytes, rowBytes);
    }
    into.MarkChanged();
}

}  // namespace

GLRenderer::GLRenderer(Window& window)
    : m_Window(window), m_Gl(window.gl()), m_Resources(m_Gl), m_Scene(m_Gl, m_Resources), m_WorldUI(m_Gl, m_Resources),
      m_UI(m_Gl, m_Resources) {}

GLRenderer::~GLRenderer() = default;

void GLRenderer::Render() {
    Screen::SetSize(m_Window.drawableWidth(), m_Window.drawableHeight());
    const std::vector<gl::SceneItem> items = m_Scene.Gather();
    m_WorldUI.Gather();
    m_Gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
    m_Gl.Viewport(0, 0, m_Window.drawableWidth(), m_Window.drawableHeight());
    // What no camera covers stays black rather than last frame's leftovers.
    m_Gl.ClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    m_Gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (Camera* camera : Camera::allCameras()) RenderCamera(*camera, items);
    // The last camera may have left its render texture's framebuffer bound.
    m_Gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
    m_UI.Draw(m_Window.drawableWidth(), m_Window.drawableHeight());
    m_Resources.Sweep();
}

void GLRenderer::RenderCamera(Camera& camera, const std::vector<gl::SceneItem>& items) {
    if (!camera.targetTexture) {
        m_Gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
        DrawScene(camera, items);
        return;
    }
    // A handle of its own keeps the later steps on one texture, whatever happens to the camera's
    // field.
    const RenderTexturePtr target = camera.targetTexture;
    const gl::GLRenderTarget& made = m_Resources.Target(target);
    m_Gl.BindFramebuffer(GL_FRAMEBUFFER, made.drawFramebuffer());
    DrawScene(camera, items);
    // Multisampled pixels cannot be read directly, so the blit first resolves them into the plain
    // framebuffer. Source and destination rectangles must match for that, and only colour is
    // needed.
    if (made.multisampleFramebuffer) {
        m_Gl.BindFramebuffer(GL_READ_FRAMEBUFFER, made.multisampleFramebuffer);
        m_Gl.BindFramebuffer(GL_DRAW_FRAMEBUFFER, made.framebuffer);
        m_Gl.BlitFramebuffer(0, 0, made.width, made.height, 0, 0, made.width, made.height, GL_COLOR_BUFFER_BIT,
                             GL_NEAREST);
        m_Gl.BindFramebuffer(GL_FRAMEBUFFER, made.framebuffer);
    }
    // Reading into memory makes the CPU wait for the GPU, once for each camera with a render
    // texture.
    ReadFramebuffer(m_Gl, made.width, made.height, *target->texture());
}

void GLRenderer::DrawScene(const Camera& camera, const std::vector<gl::SceneItem>& items) {
    m_Scene.Draw(camera, items);
    m_WorldUI.Draw(camera);
}

Texture2D GLRenderer::ReadPixels() {
    Texture2D image;
    m_Gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
    ReadFramebuffer(m_Gl, m_Window.drawableWidth(), m_Window.drawableHeight(), image);
    return image;
}

bool GLRenderer::Screenshot(const std::filesystem::path& path) {
    // Drawing afresh matters, as the back buffer's content is undefined after a swap.
    Render();
    const std::vector<std::uint8_t> png = ReadPixels().EncodeToPNG();
    if (png.empty()) {
        Log::Error("Screenshot {} could not be encoded", path.string());
        return false;
    }
    return Files::WriteAtomic(path, std::span<const std::uint8_t>(png));
}

}  // namespace engine
