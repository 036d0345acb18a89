#include "engine/input/screen.h"

#include <algorithm>

namespace engine::Screen {
namespace {

constexpr float kDefaultDpi = 160.0f;

// The device's screen is one per process, whatever world is current.
struct ScreenState {
    int width = 1080;
    int height = 1920;
    float dpi = kDefaultDpi;
};

ScreenState& State() {
    static ScreenState state;
    return state;
}

}  // namespace

int width() { return State().width; }
int height() { return State().height; }

// A minimised window reports zero; layout divides by these.
void SetSize(int width, int height) {
    State().width = std::max(width, 1);
    State().height = std::max(height, 1);
}

float dpi() { return State().dpi; }
void SetDpi(float dpi) { State().dpi = dpi > 0.0f ? dpi : kDefaultDpi; }

}  // namespace engine::Screen
