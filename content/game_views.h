#pragma once
// The layouts of the game's views on one overlay canvas, with the event system that delivers the pointer to
// them, and the coordinator's operations bound to their controls.

namespace content {

// The failure view's exit, which autoplay takes.
inline constexpr const char* kNoThanksName = "NoThanks";

void BuildGameViews();

}  // namespace content
