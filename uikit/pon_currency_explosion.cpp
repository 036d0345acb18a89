/*
 * Runs a burst of particles that fly out from a source, wait, and gather at a target, all drawn as
 * one mesh. Trigger fills the particle array, and each Update then releases, moves and redraws
 * them. The live particles are those from m_ActiveStartIndex up to m_ActiveCount: releases raise
 * the upper bound, arrivals the lower one. Arrivals also restart a bounce of the target's scale,
 * and the burst ends when a bounce finishes with no released particle still under way.
 */
#include "uikit/pon_currency_explosion.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/log.h"
#include "engine/math/random.h"
#include "engine/platform/services.h"
#include "engine/render/material.h"
#include "engine/time/time.h"
#include "engine/ui/rect_transform_utility.h"

namespace Pelmak::UI {

namespace {

// The clamp cuts off eases that overshoot: a t of 1.2 gives exactly the end point.
engine::Vector2 Lerp(engine::Vector2 from, engine::Vector2 to, float t) {
    return from + (to - from) * std::clamp(t, 0.0f, 1.0f);
}

}  // namespace

float PonCurrencyExplosion::EaseFunction::operator()(float t) const {
    return engine::EaseEvaluate(ease, t, 1.0f, 0.0f, 0.0f);
}

std::uint8_t PonCurrencyExplosion::AlphaByte(float v) {
    v = std::clamp(v, 0.0f, 1.0f);
    // Splits 0..1 into 256 equal bands, so 0.5 gives 128. A full 1 is handled apart because 256
    // does not fit a byte.
    return v >= 1.0f ? 255 : static_cast<std::uint8_t>(std::floor(v * 256.0f));
}

void PonCurrencyExplosion::Awake() {
    Image::Awake();
    // A material that is already assigned is kept.
    if (!material()) SetMaterial(std::make_shared<engine::Material>(engine::Shader::Find(engine::Shader::kUIBloom)));
}

// The overloads store their transforms in the fields, so a later call with only a count uses them
// again.
void PonCurrencyExplosion::Trigger(int amount, engine::RectTransform& from, engine::RectTransform& to) {
    source = engine::Ref<engine::RectTransform>(&from);
    target = engine::Ref<engine::RectTransform>(&to);
    Trigger(amount);
}

void PonCurrencyExplosion::Trigger(int amount, engine::RectTransform& targetTransform) {
    target = engine::Ref<engine::RectTransform>(&targetTransform);
    Trigger(amount);
}

void PonCurrencyExplosion::TriggerFrom(int amount, engine::RectTransform& from) {
    source = engine::Ref<engine::RectTransform>(&from);
    Trigger(amount);
}

// Both checks come before any change, so a refused call leaves a running burst as it was. An
// accepted one replaces it.
void PonCurrencyExplosion::Trigger(int count) {
    if (!source || !target) {
        engine::Log::Error("PonCurrencyExplosion \"{}\": a burst needs a source and a target", name());
        return;
    }
    if (count < 0) {
        engine::Log::Error("PonCurrencyExplosion \"{}\": a burst of {} particles", name(), count);
        return;
    }
    m_Count = count;
    m_SourceLocalPosition = LocalPointOf(*source);
    m_TargetLocalPosition = LocalPointOf(*target);
    // The array only grows here. A smaller burst leaves old entries behind it, which m_Count keeps
    // from being released.
    if (m_Particles.size() < static_cast<std::size_t>(count)) m_Particles.resize(static_cast<std::size_t>(count));
    m_Emit = true;
    m_ActiveCount = 0;
    m_ActiveStartIndex = 0;
    // Starting with a full interval delays the first particle as well.
    m_ExplodeIntervalTimer = explodeInterval;
    for (int i = 0; i < count; ++i) {
        // The destination is measured from m_SourceLocalPosition, so that must be set before this
        // loop.
        m_Particles[static_cast<std::size_t>(i)] = CurrencyParticle{
            .Point = m_SourceLocalPosition,
            .Duration = 0.0f,
            .Alpha = 1,
            .State = ParticleState::Exploding,
            .ExplodeDestination = NewDestination(),
            .CollectPoint = engine::Vector2(0.0f),
            .CollectDuration = 0.0f,
        };
    }
    // Bounces end at the scale read here.
    m_TargetBaseScale = target->transform().localScale();
    // An existing set is kept, so an ease type changed after the first burst is not picked up
    // here.
    if (!m_Eases) m_Eases = EaseFunctions{{explodeEaseType}, {collectEaseType}, {targetScaleEase}};
}

void PonCurrencyExplosion::Stop() {
    m_Emit = false;
    m_Particles = {};
    m_ActiveCount = 0;
    m_ActiveStartIndex = 0;
    // Update returns early once m_Emit is false, so the redraw that removes the particles has to
    // be requested here.
    SetAllDirty();
}

// Overlay canvases are laid out in screen pixels, so a pivot's world position is its screen point.
engine::Vector2 PonCurrencyExplosion::LocalPointOf(const engine::RectTransform& rect) const {
    const engine::Vector2 screenPoint =
        engine::RectTransformUtility::WorldToScreenPoint(nullptr, rect.transform().position());
    engine::Vector2 local(0.0f);
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform(), screenPoint, nullptr, local);
    return local;
}

engine::Vector2 PonCurrencyExplosion::NewDestination() const {
    const float distance = engine::Random::Range(explodeDistanceRange.x, explodeDistanceRange.y);
    const float angle = glm::radians(engine::Random::Range(explodeAngleRange.x, explodeAngleRange.y));
    // Sine goes to x and cosine to y, so 0 degrees points up and 90 degrees to the right: a
    // distance of 10 at 90 degrees is (10, 0).
    return m_SourceLocalPosition + distance * engine::Vector2(std::sin(angle), std::cos(angle));
}

void PonCurrencyExplosion::Update() {
    AdvanceFade();
    if (!m_Emit) return;
    const float dt = engine::Time::deltaTime();
    // Releasing comes before moving, so a new particle takes its first step in the same frame.
    Release(dt);
    StepParticles(dt);
    if (!m_Emit) return;  // an arrival's handler stopped the burst
    StepTargetBounce(dt);
    SetAllDirty();
}

// At most one particle a frame, however short the interval.
void PonCurrencyExplosion::Release(float dt) {
    if (explodeInterval <= 0.0f) {
        m_ActiveCount = m_Count;
        return;
    }
    if (m_ActiveCount >= m_Count) return;
    // With an interval of 0.5 and frames of 0.25, the timer reaches 0 after two frames, so the
    // third releases a particle and the fifth the next. Time overrun is dropped, not carried over.
    if (m_ExplodeIntervalTimer <= 0.0f) {
        ++m_ActiveCount;
        m_ExplodeIntervalTimer = explodeInterval;
    }
    m_ExplodeIntervalTimer -= dt;
}

// Arrivals are counted, not identified: particles leave in index order and each waits at least as long as the
// one before, so they arrive in index order too.
void PonCurrencyExplosion::StepParticles(float dt) {
    // A handler may stop the burst or trigger a new one during this loop. The first clears m_Emit
    // and the second sets m_ActiveCount to 0, so either ends it.
    for (int i = m_ActiveStartIndex; i < m_ActiveCount && m_Emit; ++i) {
        StepParticle(m_Particles[static_cast<std::size_t>(i)], i, dt);
    }
}

// A change of state takes a step of its own, in which the particle does not move.
void PonCurrencyExplosion::StepParticle(CurrencyParticle& particle, int index, float dt) {
    switch (particle.State) {
        case ParticleState::Exploding:
            // The strict comparison keeps t below 1 and also means that a duration of 0 is never
            // divided by.
            if (particle.Duration < explodeDuration) {
                const float t = particle.Duration / explodeDuration;
                particle.Point = Lerp(m_SourceLocalPosition, particle.ExplodeDestination, m_Eases->explode(t));
                particle.Alpha = AlphaByte(alphaCurve.Evaluate(t));
                particle.Duration += dt;
            } else {
                particle.State = ParticleState::Waiting;
                // Collecting starts from the last point reached, which can fall short of the
                // destination, so the particle does not jump.
                particle.CollectPoint = particle.Point;
                particle.Duration = 0.0f;
                particle.Alpha = 0;
                // With an interval of 0.1, particle 3 waits 0.3 seconds, which spreads out the
                // arrivals.
                particle.CollectDuration = collectInterval * static_cast<float>(index);
            }
            return;
        case ParticleState::Waiting:
            if (particle.Duration < particle.CollectDuration) {
                particle.Duration += dt;
            } else {
                particle.State = ParticleState::Collecting;
                particle.Duration = 0.0f;
            }
            return;
        case ParticleState::Collecting:
            if (particle.Duration < collectDuration) {
                const float t = particle.Duration / collectDuration;
                particle.Point = Lerp(particle.CollectPoint, m_TargetLocalPosition, m_Eases->collect(t));
                particle.Alpha = 0;
                particle.Duration += dt;
            } else {
                // A handler called from here may empty or resize the array, so the particle must
                // not be used after this call.
                Arrive(index);
            }
            return;
    }
}

// The count moves on before the event, so the state a handler sees is whole.
void PonCurrencyExplosion::Arrive(int index) {
    ++m_ActiveStartIndex;
    m_ScaleTimer = 0.0f;
    m_DoScale = true;
    // Only even indices play, so ten arrivals give five pulses.
    if (index % 2 == 0 && m_Haptics.IsTapticEnabled()) {
        engine::Services::Haptics().Play(engine::HapticKind::LightImpact);
    }
    ObjectComplete.Invoke();
}

void PonCurrencyExplosion::StepTargetBounce(float dt) {
    if (!m_DoScale) return;
    const engine::Vector2 base(m_TargetBaseScale);
    if (m_ScaleTimer < targetScaleDuration) {
        const float e = m_Eases->scale(m_ScaleTimer / targetScaleDuration);
        // The target jumps to targetScale and eases back: from 1.5 to a base of 1, an eased value
        // of 0.5 gives 1.25.
        SetTargetScale(Lerp(engine::Vector2(targetScale), base, e));
        m_ScaleTimer += dt;
        return;
    }
    // The last eased step falls short of the end, so the base is set exactly. Completion is tested
    // only after this, which lets the final bounce finish.
    SetTargetScale(base);
    m_DoScale = false;
    // The event comes first, so a trigger from one of its handlers does not play.
    if (m_ActiveCount > 0 && m_ActiveStartIndex == m_ActiveCount) {
        ExplosionComplete.Invoke(*this);
        m_Emit = false;
    }
}

// The bounce never touches the target's z scale.
void PonCurrencyExplosion::SetTargetScale(engine::Vector2 scale) {
    engine::RectTransform* rect = target.get();
    // The target may disappear during a burst, and the particles then carry on without the bounce.
    if (!rect) return;
    const engine::Vector3 present = rect->transform().localScale();
    rect->transform().SetLocalScale(engine::Vector3(scale, present.z));
}

void PonCurrencyExplosion::OnPopulateMesh(engine::VertexHelper& vh) {
    vh.Clear();
    const engine::Vector4 uv = activeSprite() ? activeSprite()->outerUV() : engine::Vector4(0.0f);
    const float left = uv.x, bottom = uv.y, right = uv.z, top = uv.w;
    const engine::Color32 tint(color());
    for (int i = m_ActiveStartIndex; i < m_ActiveCount; ++i) {
        const CurrencyParticle& particle = m_Particles[static_cast<std::size_t>(i)];
        // The particle's alpha replaces that of the image's colour.
        const engine::Color32 c(tint.r, tint.g, tint.b, particle.Alpha);
        const float x = particle.Point.x, y = particle.Point.y, s = size;
        const int first = vh.currentVertCount();
        // The point is the centre and size is half a side, so the quad is 2 * size wide.
        vh.AddVert({x - s, y - s}, c, {left, bottom});
        vh.AddVert({x - s, y + s}, c, {left, top});
        vh.AddVert({x + s, y + s}, c, {right, top});
        vh.AddVert({x + s, y - s}, c, {right, bottom});
        // Indices count through the whole mesh, so the second quad starts at 4. The two triangles
        // share the diagonal from lower left to upper right.
        vh.AddTriangle(first, first + 1, first + 2);
        vh.AddTriangle(first + 2, first + 3, first);
    }
}

}  // namespace Pelmak::UI
