#pragma once
// A total label's refresh on the reward screens: it swells, takes its new text at the top and settles back.

#include <string>

#include "engine/ui/text.h"

// 1.3 times its size in 0.1 s (out-quart), the new text, back to 1 in 0.3 s (in-quad). A running bump of the
// same label is cut short so the label never stays swollen.
void BumpLabel(engine::Text& label, std::string text);
