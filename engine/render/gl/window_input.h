#pragma once
// Platform events as the input module's queued pointer, key and text events: pointer positions in drawable
// pixels from the bottom-left, Escape and the Android Back key as Escape.

union SDL_Event;

namespace engine::WindowInput {

void Forward(const SDL_Event& event, float pixelsPerPoint, int drawableHeight);

}  // namespace engine::WindowInput
