#pragma once
// The coin burst of the reward screens: icons burst out of a source rectangle, hang for a moment, fly one after
// another into a target rectangle, and the target bounces at every arrival. The whole burst is one image whose
// mesh holds a quad for each particle in flight, so it is one graphic, one mesh and one draw command.
//
// A particle's vertex alpha is a bloom amount, not its opacity: it falls to 0 for the wait and the flight to the
// target. The explosion therefore draws with the UI bloom shader, which keeps the sprite opaque.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/math/animation_curve.h"
#include "engine/tween/ease.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "uikit/haptics_switch.h"

namespace Pelmak::UI {

enum class ParticleState { Exploding = 0, Waiting = 1, Collecting = 2 };

struct CurrencyParticle {
    engine::Vector2 Point{0.0f};               // in the explosion's rectangle
    float Duration = 0.0f;                     // seconds in the present state
    std::uint8_t Alpha = 0;                    // bloom amount carried by the vertices' alpha
    ParticleState State = ParticleState::Exploding;
    engine::Vector2 ExplodeDestination{0.0f};  // end of the burst flight
    engine::Vector2 CollectPoint{0.0f};        // start of the flight to the target
    float CollectDuration = 0.0f;              // seconds to wait before that flight
};

class PonCurrencyExplosion : public engine::Image {
public:
    using ExplosionCompleteEventHandler = void(PonCurrencyExplosion& source);
    using ObjectCompleteEventHandler = void();

    engine::Ref<engine::RectTransform> source;  // where the particles start
    engine::Ref<engine::RectTransform> target;  // where they end; it bounces at each arrival
    float size = 20.0f;                         // half a particle's side, in the explosion's units
    float explodeInterval = 0.01f;              // seconds between releases; 0 or less releases all at once
    float explodeDuration = 0.5f;               // seconds of the burst flight
    engine::Vector2 explodeDistanceRange{40.0f, 80.0f};  // min and max distance of a destination from the source
    engine::Vector2 explodeAngleRange{0.0f, 360.0f};     // arc of destination directions, degrees (0 up, 90 right)
    engine::Ease explodeEaseType = engine::Ease::OutQuad;
    engine::AnimationCurve alphaCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);  // bloom amount
    float collectInterval = 0.0f;               // seconds of wait per particle index before the flight to the target
    float collectDuration = 0.5f;               // seconds of the flight to the target
    engine::Ease collectEaseType = engine::Ease::InQuad;
    float targetScale = 1.2f;                   // absolute scale the target jumps to at each arrival
    float targetScaleDuration = 0.1f;           // seconds of the target's return to its base scale
    engine::Ease targetScaleEase = engine::Ease::InQuad;

    engine::Event<ExplosionCompleteEventHandler> ExplosionComplete;
    engine::Event<ObjectCompleteEventHandler> ObjectComplete;

    // Starts a burst of `count` particles from `source` to `target`, abandoning any burst still running.
    void Trigger(int count);
    void Trigger(int amount, engine::RectTransform& from, engine::RectTransform& to);
    void Trigger(int amount, engine::RectTransform& targetTransform);
    void TriggerFrom(int amount, engine::RectTransform& from);
    // Ends the burst at once and drops every particle; raises no event.
    void Stop();

    const std::vector<CurrencyParticle>& particles() const { return m_Particles; }
    int count() const { return m_Count; }
    int activeCount() const { return m_ActiveCount; }
    int activeStartIndex() const { return m_ActiveStartIndex; }
    bool emit() const { return m_Emit; }

    // The alpha byte of a particle whose bloom amount is `v` (0.5 gives 128).
    static std::uint8_t AlphaByte(float v);

protected:
    void Awake() override;
    void Update() override;
    void OnPopulateMesh(engine::VertexHelper& vh) override;

private:
    // One of the standard curves at a fraction, with no overshoot or period.
    struct EaseFunction {
        engine::Ease ease;
        float operator()(float t) const;
    };
    struct EaseFunctions {
        EaseFunction explode, collect, scale;
    };

    engine::Vector2 LocalPointOf(const engine::RectTransform& rect) const;
    engine::Vector2 NewDestination() const;
    void Release(float dt);
    void StepParticles(float dt);
    void StepParticle(CurrencyParticle& particle, int index, float dt);
    void Arrive(int index);
    void StepTargetBounce(float dt);
    void SetTargetScale(engine::Vector2 scale);

    std::vector<CurrencyParticle> m_Particles;
    int m_Count = 0;
    int m_ActiveCount = 0;
    int m_ActiveStartIndex = 0;
    bool m_Emit = false;
    engine::Vector2 m_SourceLocalPosition{0.0f};
    engine::Vector2 m_TargetLocalPosition{0.0f};
    float m_ExplodeIntervalTimer = 0.0f;
    std::optional<EaseFunctions> m_Eases;  // built at the first trigger and kept
    float m_ScaleTimer = 1.0f;
    bool m_DoScale = false;
    engine::Vector3 m_TargetBaseScale{1.0f};
    HapticsSwitchView m_Haptics;
};

}  // namespace Pelmak::UI
