#pragma once
// The game's window: an SDL window with an OpenGL ES 3.0 context. It turns the platform's events into input
// and screen-size changes once a frame. Headless runs never make one, so no display or GL library is needed.

#include <memory>
#include <string>

#include "engine/render/gl/gl_functions.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

struct WindowOptions {
    std::string title = "Kestrune";
    int width = 540;  // portrait, like the phones the game is made for
    int height = 960;
    bool resizable = true;
    bool vsync = true;
    bool hidden = false;  // for off-screen rendering: tests and screenshots
};

class Window {
public:
    // A window with its context current, or null (with the reason logged) when there is no display or no
    // OpenGL ES 3.0 driver.
    static std::unique_ptr<Window> Create(const WindowOptions& options = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Handles every waiting event; false once the user asked to quit.
    bool PumpEvents();
    void SwapBuffers();

    // The size of the picture in pixels, which is more than the window's size on high-density screens.
    int drawableWidth() const { return m_DrawableWidth; }
    int drawableHeight() const { return m_DrawableHeight; }
    const gl::GLFunctions& gl() const { return m_Gl; }

private:
    // The window through one of X11's GL paths (`forceEgl` is SDL's hint); null, with the reason in `error`.
    static std::unique_ptr<Window> Open(const WindowOptions& options, const char* forceEgl, std::string& error);
    Window(SDL_Window* window, void* context);
    void HandleEvent(const SDL_Event& event);
    void RefreshDrawableSize();

    SDL_Window* m_Window;
    void* m_Context;
    gl::GLFunctions m_Gl;
    int m_DrawableWidth = 0;
    int m_DrawableHeight = 0;
    bool m_QuitRequested = false;
};

}  // namespace engine
