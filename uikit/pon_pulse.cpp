/*
 * Runs up to three independent looping sequences, for scale, position and z rotation, around a
 * pose read from the transform at the start. The scale and rotation tweens animate plain float
 * fields that update callbacks copy to the transform, while the hops tween the position directly.
 * Stopping kills the sequences and writes the saved pose back, so a pose must have been saved
 * first.
 */
#include "uikit/pon_pulse.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"

namespace Pelmak::UI {

namespace {

// The tween keeps a reference to the float, not a copy, so the float must outlive it. The callers
// pass fields of the component, whose chains are killed when it is destroyed.
engine::Tween FloatTo(float& value, float end, float duration) {
    return engine::Tweens::To<float>([&value] { return value; }, [&value](float v) { value = v; }, end, duration);
}

}  // namespace

void PonPulse::OnEnable() { StartPulse(); }

void PonPulse::OnDisable() {
    // Before the first StartPulse the saved pose holds only its defaults, and Clear would move the
    // element to position 0 and scale 1.
    if (m_Initialised) Clear();
}

void PonPulse::OnDestroy() {
    if (m_Initialised) Clear();
}

void PonPulse::StartPulse() {
    // Puts the element back first, so a restart in mid-beat doesn't read a half-stretched scale as
    // the new rest pose.
    if (m_Initialised) Clear();
    m_InitialScale = transform().localScale();
    m_InitialPosition = transform().localPosition();
    m_InitialRotation = transform().localEulerAngles();
    m_Initialised = true;
    if (scaleEnabled) StartScaleBeats();
    if (moveEnabled) StartHops();
    if (rotateEnabled) StartWiggles();
}

// The shorter of the x and y beats is centred on the longer.
void PonPulse::StartScaleBeats() {
    m_ScaleChain.Kill();
    transform().SetLocalScale(m_InitialScale);
    ScaleXTemp = m_InitialScale.x;
    ScaleYTemp = m_InitialScale.y;
    m_ScaleChain = engine::Tweens::Sequence();
    // A beat is one Yoyo loop out and one back, hence twice scaleBeats: 2 beats make 4 loops and
    // end at the rest scale. The targets are absolute scales, not factors of the rest scale. The
    // pause lies inside the sequence, so it repeats with every group.
    m_ScaleChain
        .Insert(0.0f, FloatTo(ScaleXTemp, targetScaleX, xScaleDuration)
                          .SetEase(engine::Ease::OutQuad)
                          .SetLoops(2 * scaleBeats, engine::LoopType::Yoyo)
                          .SetDelay(std::max(yScaleDuration - xScaleDuration, 0.0f) * 0.5f))
        .Insert(0.0f, FloatTo(ScaleYTemp, targetScaleY, yScaleDuration)
                          .SetEase(engine::Ease::OutQuad)
                          .SetLoops(2 * scaleBeats, engine::LoopType::Yoyo)
                          .SetDelay(std::max(xScaleDuration - yScaleDuration, 0.0f) * 0.5f))
        .AppendInterval(interscaleDelay);
    m_ScaleChain.SetLoops(totalScales).OnUpdate([this] { OnScaleUpdate(); }).SetTarget(this);
}

void PonPulse::StartHops() {
    m_MoveChain.Kill();
    transform().SetLocalPosition(m_InitialPosition);
    m_MoveChain = engine::Tweens::Sequence();
    // Unlike the scale targets, the hop is relative: a start at (10, 20, 0) with the default
    // offsets peaks at (10, 25, 0).
    const engine::Vector3 top = m_InitialPosition + engine::Vector3(xOffset, yOffset, 0.0f);
    m_MoveChain
        .Append(engine::DOLocalMove(transform(), top, moveDuration)
                    .SetEase(engine::Ease::OutQuad)
                    .SetLoops(2 * moveBeats, engine::LoopType::Yoyo))
        .AppendInterval(intermoveDelay);
    m_MoveChain.SetLoops(totalMoves).SetTarget(this);
}

void PonPulse::StartWiggles() {
    m_RotChain.Kill();
    transform().SetLocalEulerAngles(m_InitialRotation);
    const float rest = m_InitialRotation.z;
    RotTemp = rest;
    m_RotChain = engine::Tweens::Sequence();
    // Each pass of the loop swings to zRot and back twice in four equal parts, 0.0625 s each at
    // the default rotDuration of 0.25.
    const float quarter = rotDuration * 0.25f;
    for (int i = 0; i < rotBeats; ++i) {
        m_RotChain.Append(FloatTo(RotTemp, zRot, quarter).SetEase(engine::Ease::OutSine))
            .Append(FloatTo(RotTemp, rest, quarter).SetEase(engine::Ease::InSine))
            .Append(FloatTo(RotTemp, zRot, quarter).SetEase(engine::Ease::OutSine))
            .Append(FloatTo(RotTemp, rest, quarter).SetEase(engine::Ease::InQuad));
    }
    m_RotChain.AppendInterval(interrotDelay);
    m_RotChain.SetLoops(totalRots).OnUpdate([this] { OnRotUpdate(); }).SetTarget(this);
}

void PonPulse::OnScaleUpdate() {
    // The x and y tweens have their own timing but the scale is set as a whole, so both are joined
    // here and z is kept.
    transform().SetLocalScale({ScaleXTemp, ScaleYTemp, transform().localScale().z});
}

void PonPulse::OnRotUpdate() {
    const engine::Vector3 present = transform().localEulerAngles();
    transform().SetLocalEulerAngles({present.x, present.y, RotTemp});
}

// Kills never complete a tween: the element is put back by hand.
void PonPulse::Clear() {
    engine::Tweens::Kill(transform());
    m_ScaleChain.Kill();
    // Each value is restored only after its chain is killed, so the chain cannot write over it.
    transform().SetLocalScale(m_InitialScale);
    m_MoveChain.Kill();
    transform().SetLocalPosition(m_InitialPosition);
    m_RotChain.Kill();
    transform().SetLocalEulerAngles(m_InitialRotation);
    StopAllCoroutines();
}

}  // namespace Pelmak::UI
