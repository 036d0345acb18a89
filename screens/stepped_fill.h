#pragma once
// The stepped fill of the map's trails and the environment slider: a fraction picks one of a list of designer-set
// fill amounts, p x (n - 1) rounded to the nearest step with halves to the even one.

#include <cstddef>
#include <vector>

// The step a fraction falls on; the fraction is clamped to 0..1. `count` must be at least 1.
std::size_t SteppedIndex(float fraction, std::size_t count);
// The fill amount of that step; 0 for an empty list.
float SteppedFill(float fraction, const std::vector<float>& steps);
