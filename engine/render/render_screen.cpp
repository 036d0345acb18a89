#include "engine/render/render_screen.h"

#if __has_include("engine/input/input.h")
#include "engine/input/input.h"

namespace engine::RenderScreen {

int width() { return Screen::width(); }
int height() { return Screen::height(); }
void SetSize(int width, int height) { Screen::SetSize(width, height); }

}  // namespace engine::RenderScreen

#else
// Until the input module joins the build the renderer keeps the size itself; the portrait start size matches
// the window's.
namespace engine::RenderScreen {

namespace {
int g_Width = 540;
int g_Height = 960;
}  // namespace

int width() { return g_Width; }
int height() { return g_Height; }
void SetSize(int width, int height) {
    g_Width = width;
    g_Height = height;
}

}  // namespace engine::RenderScreen
#endif
