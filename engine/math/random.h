#pragma once
// The game's one shared stream of random numbers. It starts from an unpredictable seed; InitState makes it
// replay. Everything is derived from RandomSource::NextUInt(), so a scripted source fixes every result:
//   Value()            = x / 4294967295                  (0 -> 0, UINT32_MAX -> 1)
//   Range(float a, b)  = a * (1 - Value()) + b * Value() (0 -> a, UINT32_MAX -> b, exactly)
//   Range(int a, b)    = a + floor(x * (b - a) / 2^32)   (0 -> a, UINT32_MAX -> b - 1); no draw when b <= a
// The vector and rotation draws take a fixed number of Value()s (no rejection loops), listed below.
// Main thread only.

#include <cstdint>
#include <memory>

#include "engine/math/math.h"
#include "engine/math/random_source.h"

namespace engine {

class Random {
public:
    // Reseeds the built-in generator. A source installed by SetSource stays in use until ResetSource.
    static void InitState(uint32_t seed);

    // Replaces the built-in generator until ResetSource (for tests).
    static void SetSource(std::unique_ptr<RandomSource> source);
    // Goes back to the built-in generator, which carries on from where it was.
    static void ResetSource();

    // In [0, 1], both ends included.
    static float Value();
    // In [min, max), or min when max <= min.
    static int Range(int min, int max);
    // In [min, max], both ends included.
    static float Range(float min, float max);

    // Uniform on the sphere's surface: two draws (height, then longitude).
    static Vector3 OnUnitSphere();
    // Uniform inside the ball of radius 1: OnUnitSphere's two draws, then one for the radius.
    static Vector3 InsideUnitSphere();
    // Uniform inside the disc of radius 1: two draws (angle, then radius).
    static Vector2 InsideUnitCircle();
    // Uniform over all rotations: three draws.
    static Quaternion RandomRotation();
};

}  // namespace engine
