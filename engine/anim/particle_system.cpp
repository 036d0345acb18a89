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
    return min == max ? min : Blend(min, max, Random::Value());
}
template struct MinMax<float>;
template struct MinMax<Color>;

void ParticleSystem::Play() {
    if (m_Playing) return;
    m_Playing = true;
    m_Emitting = true;
    m_CycleTime = 0.0f;
    m_TimeCarry = 0.0f;
    m_DistanceCarry = 0.0f;
    m_LastPosition = transform().position();
    ResumeHook(kUpdateHook);
}

void ParticleSystem::Stop() {
    m_Playing = false;
    m_Emitting = false;
}

void ParticleSystem::Clear() { m_Particles.clear(); }

void ParticleSystem::Emit(int count) {
    const int room = std::max(maxParticles, 0) - particleCount();
    const int made = std::clamp(count, 0, room);
    const bool inWorld = simulationSpace == ParticleSimulationSpace::World;
    const Transform& t = transform();
    for (int i = 0; i < made; ++i) {
        const ParticleLaunch launch = shape.Draw();
        Particle particle;
        particle.startLifetime = std::max(startLifetime.Draw(), 0.0f);
        particle.remainingLifetime = particle.startLifetime;
        const Vector3 velocity = launch.direction * startSpeed.Draw();
        particle.position = inWorld ? t.TransformPoint(launch.position) : launch.position;
        particle.velocity = inWorld ? t.TransformDirection(velocity) : velocity;
        particle.size = startSize.Draw();
        particle.color = startColor.Draw();
        m_Particles.push_back(particle);
    }
    if (made > 0) ResumeHook(kUpdateHook);
}

Matrix4 ParticleSystem::simulationToWorld() const {
    return simulationSpace == ParticleSimulationSpace::World ? Matrix4(1.0f) : transform().localToWorldMatrix();
}

void ParticleSystem::OnEnable() {
    if (!playOnAwake) return;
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
    if (m_Playing && !m_Emitting && m_Particles.empty()) m_Playing = false;
    // Most effects sit stopped and empty through a race; one waits off the frame's list until it plays or emits.
    if (!m_Playing && m_Particles.empty()) PauseHook(kUpdateHook);
}

void ParticleSystem::Simulate(float seconds) {
    if (m_Particles.empty()) return;
    const Vector3 fall = Pull() * seconds;
    // Most effects fly without gravity, and their velocities stay as they are.
    const bool falls = fall != Vector3(0.0f);
    for (Particle& particle : m_Particles) {
        particle.remainingLifetime -= seconds;
        if (falls) particle.velocity += fall;
        particle.position += particle.velocity * seconds;
    }
    std::erase_if(m_Particles, [](const Particle& particle) { return particle.remainingLifetime <= 0.0f; });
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

void ParticleSystem::EmitCarried(float& carry, float amount) {
    carry += std::max(amount, 0.0f);
    const float whole = std::floor(carry);
    carry -= whole;
    Emit(static_cast<int>(std::min(whole, static_cast<float>(maxParticles))));
}

}  // namespace engine
