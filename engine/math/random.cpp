#include "engine/math/random.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <utility>

namespace engine {

namespace {

struct Streams {
    Xoshiro128StarStar builtIn{std::random_device{}()};
    std::unique_ptr<RandomSource> scripted;

    RandomSource& Active() { return scripted ? *scripted : builtIn; }
};

// Built on first use, so code running during static initialisation can already draw.
Streams& GetStreams() {
    static Streams streams;
    return streams;
}

uint32_t NextUInt() { return GetStreams().Active().NextUInt(); }

}  // namespace

void Random::InitState(uint32_t seed) { GetStreams().builtIn = Xoshiro128StarStar(seed); }

void Random::SetSource(std::unique_ptr<RandomSource> source) { GetStreams().scripted = std::move(source); }

void Random::ResetSource() { GetStreams().scripted.reset(); }

float Random::Value() {
    constexpr double kMaxUInt = std::numeric_limits<uint32_t>::max();
    return static_cast<float>(NextUInt() / kMaxUInt);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    const uint64_t offset = (static_cast<uint64_t>(NextUInt()) * span) >> 32;
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(offset));
}

float Random::Range(float min, float max) {
    // Weighting both ends (rather than min + span * t) hits max exactly at t = 1.
    const double t = Value();
    return static_cast<float>(min * (1.0 - t) + max * t);
}

Vector3 Random::OnUnitSphere() {
    // A uniform height on the axis gives a uniform area on the sphere (Archimedes' hat-box theorem).
    const float z = Range(-1.0f, 1.0f);
    const float longitude = Range(0.0f, 2.0f * kPi);
    const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {ring * std::cos(longitude), ring * std::sin(longitude), z};
}

Vector3 Random::InsideUnitSphere() { return OnUnitSphere() * std::cbrt(Value()); }

Vector2 Random::InsideUnitCircle() {
    const float angle = Range(0.0f, 2.0f * kPi);
    return Vector2{std::cos(angle), std::sin(angle)} * std::sqrt(Value());
}

Quaternion Random::RandomRotation() {
    // Shoemake's uniform unit quaternion from three uniforms.
    const float u1 = Value();
    const float turn2 = Range(0.0f, 2.0f * kPi);
    const float turn3 = Range(0.0f, 2.0f * kPi);
    const float a = std::sqrt(1.0f - u1);
    const float b = std::sqrt(u1);
    const Quaternion rotation{b * std::cos(turn3), a * std::sin(turn2), a * std::cos(turn2), b * std::sin(turn3)};
    return glm::normalize(rotation);
}

}  // namespace engine
