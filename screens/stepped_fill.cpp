/*
 * Maps a fraction onto evenly spaced indices: with 6 steps, 0.5 scales to 2.5 and picks index 2,
 * while 0.7 scales to 3.5 and picks index 4.
 */
#include "screens/stepped_fill.h"

#include <algorithm>

#include "engine/math/mathf.h"

std::size_t SteppedIndex(float fraction, std::size_t count) {
    // A count of 0 would wrap count - 1 round to a huge value.
    if (count <= 1) return 0;
    const float scaled = std::clamp(fraction, 0.0f, 1.0f) * static_cast<float>(count - 1);
    return static_cast<std::size_t>(engine::Mathf::RoundHalfToEven(scaled));
}

float SteppedFill(float fraction, const std::vector<float>& steps) {
    return steps.empty() ? 0.0f : steps[SteppedIndex(fraction, steps.size())];
}
