#pragma once
// The screen the game draws on and the pointer moves over: one per process, whatever world is current.

namespace engine::Screen {

// Portrait 1080 x 1920 until the window tells the real size; sizes below one pixel count as one.
int width();
int height();
void SetSize(int width, int height);
// Dots per inch; 160 (a phone's baseline density) until the window tells.
float dpi();
void SetDpi(float dpi);

}  // namespace engine::Screen
