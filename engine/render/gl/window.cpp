/*
 * Opens an SDL window with a GLES context, keeps its drawable size current and passes other events
 * on as input. Create tries each context path through Open, and an attempt that fails is torn down
 * completely before the next. PumpEvents drains SDL's queue through HandleEvent, which either
 * notes a quit, refreshes the size or forwards to WindowInput.
 */
#include "engine/render/gl/window.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/render/gl/window_input.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"

namespace engine {

namespace {

// SDL's two ways to a GLES context on X11, in the order tried: GLX where it offers one (Mesa's does), else EGL.
// Mesa's software renderer shows a GLX frame through shared memory but sends an EGL frame's pixels over the X
// connection, which took 2.3 ms of every 540 x 960 frame under Xvfb; EGL stays for a GLX without GLES.
constexpr const char* kForceEglChoices[] = {"0", "1"};

bool InitVideo(const char* forceEgl, std::string& error) {
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, forceEgl);
    // Makes Android deliver its back button as a key event, which the input code maps to Escape.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = fmt::format("Cannot open the display: {}", SDL_GetError());
        return false;
    }
    // SDL takes GL attributes only once video is up, and they must be set before the window is
    // created, since its pixel format is chosen from them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    return true;
}

Uint32 WindowFlags(const WindowOptions& options) {
    // High-density drawing lets the drawable have more pixels than the window has points, which is
    // why the two sizes are queried separately.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    return flags;
}

}  // namespace

std::unique_ptr<Window> Window::Create(const WindowOptions& options) {
    std::string error;
    for (const char* forceEgl : kForceEglChoices) {
        // `error` is overwritten by each failed attempt, so the log shows the reason of the last
        // one.
        std::unique_ptr<Window> made = Open(options, forceEgl, error);
        if (made) return made;
    }
    Log::Error("{}", error);
    return nullptr;
}

// Until a Window owns the handles, each failure undoes by hand the steps before it, in reverse.
// Quitting the video subsystem lets the next attempt start it anew under the other hint.
std::unique_ptr<Window> Window::Open(const WindowOptions& options, const char* forceEgl, std::string& error) {
    if (!InitVideo(forceEgl, error)) return nullptr;
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options.width, options.height, WindowFlags(options));
    if (!window) {
        error = fmt::format("Cannot create the window: {}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        error = fmt::format("Cannot create an OpenGL ES 3.0 context: {}", SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // From here the Window's destructor does the cleanup, so the return below needs none of its
    // own. Loading the functions relies on the context that SDL_GL_CreateContext has just made
    // current.
    std::unique_ptr<Window> made(new Window(window, context));
    if (!made->m_Gl.Load(&SDL_GL_GetProcAddress)) {
        error = "The OpenGL ES 3.0 functions could not be loaded";
        return nullptr;
    }
    // Late swap tearing where the driver has it, else plain vsync; pacing falls back to the frame pacer.
    if (options.vsync && SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    if (!options.vsync) SDL_GL_SetSwapInterval(0);
    Log::Info("OpenGL ES context: {}", reinterpret_cast<const char*>(made->m_Gl.GetString(GL_VERSION)));
    return made;
}

// Reading the size here gives Screen its values before any event arrives.
Window::Window(SDL_Window* window, void* context) : m_Window(window), m_Context(context) { RefreshDrawableSize(); }

Window::~Window() {
    // Reverse order of creation: the context goes before its window, and the window before the
    // video subsystem.
    SDL_GL_DeleteContext(m_Context);
    SDL_DestroyWindow(m_Window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(event);
    // The flag is never cleared, so after a quit every later call returns false too.
    return !m_QuitRequested;
}

void Window::SwapBuffers() { SDL_GL_SwapWindow(m_Window); }

void Window::HandleEvent(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        m_QuitRequested = true;
        return;
    }
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        RefreshDrawableSize();
        return;
    }
    int windowWidth = 1;
    int windowHeight = 1;
    SDL_GetWindowSize(m_Window, &windowWidth, &windowHeight);
    // Mouse positions come in window points: a drawable 1080 wide in a window 540 wide gives 2
    // pixels a point. The max avoids dividing by a zero width.
    const float pixelsPerPoint = static_cast<float>(m_DrawableWidth) / static_cast<float>(std::max(windowWidth, 1));
    WindowInput::Forward(event, pixelsPerPoint, m_DrawableHeight);
}

void Window::RefreshDrawableSize() {
    SDL_GL_GetDrawableSize(m_Window, &m_DrawableWidth, &m_DrawableHeight);
    Screen::SetSize(m_DrawableWidth, m_DrawableHeight);
    float dpi = 0.0f;
    // Where the display reports no usable value, Screen's DPI is left as it was.
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(m_Window), &dpi, nullptr, nullptr) == 0 && dpi > 0.0f) {
        Screen::SetDpi(dpi);
    }
}

}  // namespace engine
