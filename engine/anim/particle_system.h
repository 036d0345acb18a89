#pragma once
// Particles simulated on the CPU each frame with Time::deltaTime(): emitted over time, over the distance the
// emitter moves, or in bursts, from a shape; they fly with gravity and die at the end of their lifetime. The
// renderer draws positions(), sizes() and colors() as billboards. Randomness comes from engine::Random.
//
// A playing system emits; Stop() ends the emission and lets the living particles finish. A system that does not
// loop stops emitting after `duration` and stops playing once its last particle has died.

#include <span>
#include <vector>

#include "engine/anim/particle_shape.h"
#include "engine/core/component.h"
#include "engine/math/color.h"

namespace engine {

// A value drawn for each new particle between two constants, blended by one draw (a constant when they are
// equal, with no draw). Made for float and Color.
template <typename T>
struct MinMax {
    constexpr MinMax(T value) : min(value), max(value) {}
    constexpr MinMax(T low, T high) : min(low), max(high) {}
    T Draw() const;

    T min;
    T max;
};
using MinMaxFloat = MinMax<float>;
using MinMaxColor = MinMax<Color>;
extern template struct MinMax<float>;
extern template struct MinMax<Color>;

enum class ParticleSimulationSpace {
    Local,  // particles live in the emitter's local space and move with it
    World,  // particles are left behind where they were emitted
};

// One particle as a whole; the system keeps each of these fields in a list of its own.
struct Particle {
    Vector3 position{0.0f};  // in the simulation space
    Vector3 velocity{0.0f};  // units per second, in the simulation space
    float size = 1.0f;
    Color color = Color::white;
    float remainingLifetime = 0.0f;  // seconds
    float startLifetime = 0.0f;
};

class ParticleSystem : public Component {
public:
    // Gravity at a gravityModifier of 1, the physics world's default pull.
    static constexpr Vector3 kGravity{0.0f, -9.81f, 0.0f};

    float duration = 5.0f;  // seconds of one emission cycle
    bool looping = true;
    bool playOnAwake = true;  // restart, cleared, whenever the component is enabled with its object active
    MinMaxFloat startLifetime{5.0f};
    MinMaxFloat startSpeed{5.0f};
    MinMaxFloat startSize{1.0f};
    MinMaxColor startColor{Color::white};
    float gravityModifier = 0.0f;
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    int maxParticles = 1000;
    float rateOverTime = 10.0f;     // particles per second while emitting
    float rateOverDistance = 0.0f;  // particles per world unit the emitter moves while emitting
    ParticleShape shape;

    // Starts emitting from the beginning of a cycle; a system already playing carries on.
    void Play();
    void Stop();
    void Clear();
    // Emits `count` particles now, playing or not, as far as maxParticles allows.
    void Emit(int count);

    bool isPlaying() const { return m_Playing; }
    bool isEmitting() const { return m_Emitting; }
    // True while particles live or more are to come.
    bool IsAlive() const { return m_Emitting || particleCount() > 0; }
    int particleCount() const { return static_cast<int>(m_Remaining.size() - m_FirstLiving); }

    // The living particles, oldest first: entry i of each list belongs to particle i.
    std::span<const Vector3> positions() const;
    std::span<const Vector3> velocities() const { return Living(m_Velocities); }
    std::span<const float> sizes() const { return Living(m_Sizes); }
    std::span<const Color> colors() const { return Living(m_Colors); }
    Particle particle(int index) const;
    // Takes particle positions and velocities to world space.
    Matrix4 simulationToWorld() const;

protected:
    void OnEnable() override;
    void Update() override;

private:
    template <typename T>
    std::span<const T> Living(const std::vector<T>& list) const {
        return std::span<const T>(list).subspan(m_FirstLiving);
    }
    template <typename T>
    std::span<T> Living(std::vector<T>& list) {
        return std::span<T>(list).subspan(m_FirstLiving);
    }

    void Simulate(float seconds);
    // A pull bends the paths: each particle is placed anew where this frame's flight takes it.
    void Fall(Vector3 fall, float seconds);
    // Works the positions out from where the particles were placed and the lifetime they have spent since.
    void Place() const;
    // Lets go of the `dying` particles whose lifetimes have run out.
    void DropDead(int dying);
    void CloseUpFrom(std::size_t from);
    template <typename Visit>
    void ForEachList(Visit&& visit);
    Vector3 Pull() const;
    void EmitOverTime(float seconds);
    void EmitOverDistance();
    void EmitCarried(float& carry, float amount);

    // Each particle is one index into these lists. Particles of one lifetime die oldest first, so the dead gather
    // at the front: they are passed over there, and cleared out only once they fill half the lists.
    std::size_t m_FirstLiving = 0;
    // Between the frames gravity pulls them particles fly straight, so they are not moved every frame: a position
    // is worked out when asked for, from where the particle was placed and its remaining lifetime then.
    std::vector<Vector3> m_Placed;
    std::vector<float> m_PlacedRemaining;
    mutable std::vector<Vector3> m_Positions;
    mutable bool m_PositionsCurrent = true;
    std::vector<Vector3> m_Velocities;
    std::vector<float> m_Sizes;
    std::vector<Color> m_Colors;
    std::vector<float> m_Remaining;  // seconds of life left
    std::vector<float> m_StartLifetimes;
    bool m_Playing = false;
    bool m_Emitting = false;
    float m_CycleTime = 0.0f;     // seconds into the current emission cycle
    float m_TimeCarry = 0.0f;     // fractions of a particle owed by rateOverTime
    float m_DistanceCarry = 0.0f; // and by rateOverDistance
    Vector3 m_LastPosition{0.0f};
};

}  // namespace engine
