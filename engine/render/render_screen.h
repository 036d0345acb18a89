#pragma once
// The screen size the cameras project onto. The input module owns the screen's state; this is the narrow view
// of it the renderer needs, so the scene side stays free of window and input code.

namespace engine::RenderScreen {

int width();
int height();
// The window reports its drawable size here after every resize.
void SetSize(int width, int height);

}  // namespace engine::RenderScreen
