/*
 * Simulates particles kept as parallel lists, one index per particle, and works out their
 * positions only when asked. Each frame Update ages the living through Simulate, then emits what
 * the time and distance rates owe through EmitCarried and Emit, and pauses its own hook once
 * stopped and empty. A position follows from where a particle was placed, its velocity and the
 * lifetime spent since, so whatever changes one of these must leave m_PositionsCurrent false.
 */
#include "engine/anim/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "engine/time/time.h"

namespace engine {

namespace {

float Blend(float a, float b, float t) { return Mathf::LerpUnclamped(a, b, t); }
Color Blend(Color a, Color b, float t) { return LerpUnclamped(a, b, t); }

}  // namespace

template <typename T>
T MinMax<T>::Draw() const {
    // One draw blends a whole colour, so the result lies on the line between the two ends; for 2
    // and 4, a draw of 0.25 gives 2.5.
    return min == max ? min : Blend(min, max, Random::Value());
}
template struct MinMax<float>;
template struct MinMax<Color>;

// The lifetimes come last: they say who lives while the other lists close up.
template <typename Visit>
void ParticleSystem::ForEachList(Visit&& visit) {
    // A new per-particle list belongs here too, or its entries fall out of step when the dead are
    // removed; m_Positions stays out, since Place rebuilds it.
    visit(m_Placed);
    visit(m_PlacedRemaining);
    visit(m_Velocities);
    visit(m_Sizes);
    visit(m_Colors);
    visit(m_StartLifetimes);
    visit(m_Remaining);
}

void ParticleSystem::Play() {
    if (m_Playing) return;
    m_Playing = true;
    m_Emitting = true;
    m_CycleTime = 0.0f;
    m_TimeCarry = 0.0f;
    m_DistanceCarry = 0.0f;
    // Otherwise the way moved since the last Update, perhaps long ago while the hook was paused,
    // would count as distance to emit over.
    m_LastPosition = transform().position();
    ResumeHook(kUpdateHook);
}

void ParticleSystem::Stop() {
    m_Playing = false;
    m_Emitting = false;
}

void ParticleSystem::Clear() {
    ForEachList([](auto& list) { list.clear(); });
    m_FirstLiving = 0;
    m_PositionsCurrent = false;
}

void ParticleSystem::Emit(int count) {
    const int room = std::max(maxParticles, 0) - particleCount();
    const int made = std::clamp(count, 0, room);
    const bool inWorld = simulationSpace == ParticleSimulationSpace::World;
    const Transform& t = transform();
    for (int i = 0; i < made; ++i) {
        const ParticleLaunch launch = shape.Draw();
        const float lifetime = std::max(startLifetime.Draw(), 0.0f);
        const Vector3 velocity = launch.direction * startSpeed.Draw();
        m_Placed.push_back(inWorld ? t.TransformPoint(launch.position) : launch.position);
        m_PlacedRemaining.push_back(lifetime);
        m_Velocities.push_back(inWorld ? t.TransformDirection(velocity) : velocity);
        m_Sizes.push_back(startSize.Draw());
        m_Colors.push_back(startColor.Draw());
        m_Remaining.push_back(lifetime);
        m_StartLifetimes.push_back(lifetime);
    }
    if (made == 0) return;
    m_PositionsCurrent = false;
    // A stopped, empty system has paused its Update, and without it these particles would never
    // age or die.
    ResumeHook(kUpdateHook);
}

std::span<const Vector3> ParticleSystem::positions() const {
    if (!m_PositionsCurrent) Place();
    return Living(m_Positions);
}

void ParticleSystem::Place() const {
    m_Positions.resize(m_Placed.size());
    for (std::size_t i = m_FirstLiving; i < m_Placed.size(); ++i) {
        // Placed at x = 0 with 5 s left and a speed of 5 along x, a particle with 4.5 s left has
        // flown for 0.5 s and is at x = 2.5.
        m_Positions[i] = m_Placed[i] + m_Velocities[i] * (m_PlacedRemaining[i] - m_Remaining[i]);
    }
    m_PositionsCurrent = true;
}

Particle ParticleSystem::particle(int index) const {
    const Vector3 position = positions()[static_cast<std::size_t>(index)];
    const std::size_t i = m_FirstLiving + static_cast<std::size_t>(index);
    return {position, m_Velocities[i], m_Sizes[i], m_Colors[i], m_Remaining[i], m_StartLifetimes[i]};
}

Matrix4 ParticleSystem::simulationToWorld() const {
    return simulationSpace == ParticleSimulationSpace::World ? Matrix4(1.0f) : transform().localToWorldMatrix();
}

void ParticleSystem::OnEnable() {
    if (!playOnAwake) return;
    // Play returns at once while m_Playing is set, so Stop must come first for the restart to
    // take.
    Stop();
    Clear();
    Play();
}

void ParticleSystem::Update() {
    const float seconds = Time::deltaTime();
    Simulate(seconds);
    if (m_Emitting) {
        EmitOverTime(seconds);
        EmitOverDistance();
    }
    m_LastPosition = transform().position();
    if (m_Playing && !m_Emitting && particleCount() == 0) m_Playing = false;
    // Most effects sit stopped and empty through a race; one waits off the frame's list until it plays or emits.
    if (!m_Playing && particleCount() == 0) PauseHook(kUpdateHook);
}

// A trail holds hundreds of particles; most frames only their lifetimes run down, in one straight loop.
void ParticleSystem::Simulate(float seconds) {
    if (particleCount() == 0) return;
    const Vector3 fall = Pull() * seconds;
    // Must run before the lifetimes go down: Fall needs the positions at the start of the frame
    // and takes the seconds off its own copy.
    if (fall != Vector3(0.0f)) Fall(fall, seconds);
    int dying = 0;
    for (float& remaining : Living(m_Remaining)) {
        remaining -= seconds;
        dying += remaining <= 0.0f ? 1 : 0;
    }
    if (dying > 0) DropDead(dying);
    m_PositionsCurrent = false;
}

void ParticleSystem::Fall(Vector3 fall, float seconds) {
    // Worked out before any velocity changes, since Place would apply the new velocity to the
    // whole flight since the last placing.
    const std::span<const Vector3> positions = this->positions();
    const std::span<Vector3> placed = Living(m_Placed);
    const std::span<float> placedRemaining = Living(m_PlacedRemaining);
    const std::span<Vector3> velocities = Living(m_Velocities);
    const std::span<const float> remaining = Living(m_Remaining);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        velocities[i] += fall;
        placed[i] = positions[i] + velocities[i] * seconds;
        // The lifetime the particle will have once Simulate has taken the frame off, so its flight
        // since placing is then zero.
        placedRemaining[i] = remaining[i] - seconds;
    }
}

void ParticleSystem::DropDead(int dying) {
    const std::size_t end = m_Remaining.size();
    std::size_t first = m_FirstLiving;
    // With lifetimes 0, 0, 2, 0, 3 and dying at 3, this passes two and leaves one; CloseUpFrom(3)
    // then makes the list 0, 0, 2, 3, and as the two passed are half of four, the front is erased
    // to leave 2, 3.
    for (; first < end && dying > 0 && m_Remaining[first] <= 0.0f; ++first) --dying;
    m_FirstLiving = first;
    // Particles of mixed lifetimes also die further in: those are closed up, in order.
    if (dying > 0) {
        const auto dead = std::find_if(m_Remaining.begin() + static_cast<std::ptrdiff_t>(first), m_Remaining.end(),
                                       [](float remaining) { return remaining <= 0.0f; });
        CloseUpFrom(static_cast<std::size_t>(dead - m_Remaining.begin()));
    }
    if (m_FirstLiving > 0 && 2 * m_FirstLiving >= m_Remaining.size()) {
        const auto gone = static_cast<std::ptrdiff_t>(m_FirstLiving);
        ForEachList([gone](auto& list) { list.erase(list.begin(), list.begin() + gone); });
        m_FirstLiving = 0;
    }
}

void ParticleSystem::CloseUpFrom(std::size_t from) {
    ForEachList([this, from](auto& list) {
        std::size_t kept = from;
        for (std::size_t i = from; i < list.size(); ++i) {
            // kept never runs ahead of i, so even while m_Remaining itself is closed up, each
            // lifetime is read before it is overwritten.
            if (m_Remaining[i] > 0.0f) list[kept++] = list[i];
        }
        list.resize(kept);
    });
}

// Gravity in the simulation space.
Vector3 ParticleSystem::Pull() const {
    if (gravityModifier == 0.0f) return Vector3(0.0f);
    const Vector3 worldPull = kGravity * gravityModifier;
    if (simulationSpace == ParticleSimulationSpace::World) return worldPull;
    return transform().InverseTransformVector(worldPull);
}

void ParticleSystem::EmitOverTime(float seconds) {
    float emitting = seconds;
    m_CycleTime += seconds;
    // With a duration of 5, a 0.3 s frame begun at 4.9 reaches 5.2: a loop carries on from 0.2 and
    // emits for all 0.3 s, while a single run emits for 0.1 s only.
    if (m_CycleTime >= duration) {
        if (looping) {
            m_CycleTime = duration > 0.0f ? std::fmod(m_CycleTime, duration) : 0.0f;
        } else {
            // Only the part of the frame before the cycle's end emits.
            emitting = std::max(seconds - (m_CycleTime - duration), 0.0f);
            m_Emitting = false;
        }
    }
    EmitCarried(m_TimeCarry, rateOverTime * emitting);
}

void ParticleSystem::EmitOverDistance() {
    if (rateOverDistance <= 0.0f) return;
    EmitCarried(m_DistanceCarry, rateOverDistance * glm::length(transform().position() - m_LastPosition));
}

// The carry stays below one particle, so nothing owed means nothing to emit: most effects sit at a rate of 0.
void ParticleSystem::EmitCarried(float& carry, float amount) {
    if (!(amount > 0.0f)) return;
    carry += amount;
    const float whole = std::floor(carry);
    carry -= whole;
    // The whole part has already left the carry, so particles over maxParticles are dropped and
    // not owed later; the min also keeps a huge amount within the range of int.
    Emit(static_cast<int>(std::min(whole, static_cast<float>(maxParticles))));
}

}  // namespace engine
