/*
 * Builds tweens that read and write a transform through pointers to its member functions, so one
 * helper serves world and local properties alike. The public functions choose the getter, the
 * setter and, for a single axis, the index, then pass them to a helper. The helper wraps them in
 * closures for Tweens::To and ties the result to the transform's object through Targeted. The
 * punch is the exception: it tweens a plain share from 0 to 1 and computes the scale from it.
 */
#include "engine/tween/transform_tweens.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/object.h"
#include "engine/tween/tweens.h"

namespace engine {
namespace {

using VectorGetter = Vector3 (Transform::*)() const;
using VectorSetter = void (Transform::*)(Vector3);
using RotationGetter = Quaternion (Transform::*)() const;
using RotationSetter = void (Transform::*)(Quaternion);

// Takes the handle by value, but it shares its core with the caller's, so the target is set on the
// tween itself. Each helper here must go through this, as the closures hold a raw transform
// pointer that relies on the tween ending with the object.
Tween Targeted(Tween tween, Transform& transform) {
    tween.SetTarget(&transform.object());
    return tween;
}

// The transform pointer stays valid in the closures: the tween dies with the object before they could run.
Tween VectorTween(Transform& transform, VectorGetter get, VectorSetter set, Vector3 endValue, float duration) {
    Transform* t = &transform;
    return Targeted(Tweens::To<Vector3>([t, get] { return (t->*get)(); }, [t, set](Vector3 v) { (t->*set)(v); },
                                        endValue, duration),
                    transform);
}

Tween AxisTween(Transform& transform, VectorGetter get, VectorSetter set, int axis, float endValue,
                float duration) {
    Transform* t = &transform;
    return Targeted(Tweens::To<float>([t, get, axis] { return (t->*get)()[axis]; },
                                      [t, get, set, axis](float value) {
                                          // The whole vector is read again at each step and only
                                          // one component replaced. Position (1, 2, 3) with axis 1
                                          // and value 5 becomes (1, 5, 3). Tweens on different
                                          // axes can therefore run together without undoing each
                                          // other's work.
                                          Vector3 vector = (t->*get)();
                                          vector[axis] = value;
                                          (t->*set)(vector);
                                      },
                                      endValue, duration),
                    transform);
}

// The rotation is tweened as one quaternion, so the end value carries an orientation but no count
// of turns.
Tween RotationTween(Transform& transform, RotationGetter get, RotationSetter set, Quaternion endValue,
                    float duration) {
    Transform* t = &transform;
    return Targeted(Tweens::To<Quaternion>([t, get] { return (t->*get)(); },
                                           [t, set](Quaternion q) { (t->*set)(q); }, endValue, duration),
                    transform);
}

Tween EulerTween(Transform& transform, RotationGetter getRotation, RotationSetter setRotation, Vector3 endValue,
                 float duration, RotateMode mode) {
    // Turning the end angles into a quaternion here drops full turns: 720 degrees about an axis is
    // the same orientation as 0.
    if (mode == RotateMode::Fast) return RotationTween(transform, getRotation, setRotation, Euler(endValue), duration);
    Transform* t = &transform;
    // Here the three angles are the tweened value and a rotation is rebuilt from them at each
    // step. With a linear ease from 0 to 720 about y, the halfway step sets 360 degrees, so the
    // turns are really played. The start angles are read back from a quaternion, so turns made
    // earlier are not counted in them.
    return Targeted(Tweens::To<Vector3>([t, getRotation] { return EulerAngles((t->*getRotation)()); },
                                        [t, setRotation](Vector3 degrees) { (t->*setRotation)(Euler(degrees)); },
                                        endValue, duration),
                    transform);
}

// Gives the punch strength at `share` of the way, from 0 to 1, as a sine of `vibrato` half-waves
// under a linear fade. The part below zero is scaled by the elasticity. With vibrato 2 and
// elasticity 0.5, share 0.25 gives 1 * 0.75 = 0.75, and share 0.75 gives -0.5 * 0.25 = -0.125. At
// share 0 the sine is 0 and at share 1 the fade is 0, so the swing starts and ends at rest.
float PunchSwing(float share, int vibrato, float elasticity) {
    // At least one half-wave is kept, since a vibrato of 0 would make the sine flat and the punch
    // invisible.
    const float wave = std::sin(share * kPi * static_cast<float>(std::max(vibrato, 1)));
    const float swing = wave >= 0.0f ? wave : wave * std::clamp(elasticity, 0.0f, 1.0f);
    return swing * (1.0f - share);
}

}  // namespace

Tween DOMove(Transform& transform, Vector3 endValue, float duration) {
    return VectorTween(transform, &Transform::position, &Transform::SetPosition, endValue, duration);
}
// The last number before the end value is the component index: 0 for x, 1 for y, 2 for z, here and
// in the other single-axis shortcuts.
Tween DOMoveX(Transform& transform, float endValue, float duration) {
    return AxisTween(transform, &Transform::position, &Transform::SetPosition, 0, endValue, duration);
}
Tween DOMoveY(Transform& transform, float endValue, float duration) {
    return AxisTween(transform, &Transform::position, &Transform::SetPosition, 1, endValue, duration);
}
Tween DOMoveZ(Transform& transform, float endValue, float duration) {
    return AxisTween(transform, &Transform::position, &Transform::SetPosition, 2, endValue, duration);
}

Tween DOLocalMove(Transform& transform, Vector3 endValue, float duration) {
    return VectorTween(transform, &Transform::localPosition, &Transform::SetLocalPosition, endValue, duration);
}
Tween DOLocalMoveX(Transform& transform, float endValue, float duration) {
    return AxisTween(transform, &Transform::localPosition, &Transform::SetLocalPosition, 0, endValue, duration);
}
Tween DOLocalMoveY(Transform& transform, float endValue, float duration) {
    return AxisTween(transform, &Transform::localPosition, &Transform::SetLocalPosition, 1, endValue, duration);
}
Tween DOLocalMoveZ(Transform& transform, float endValue, float duration) {
    return AxisTween(transform, &Transform::localPosition, &Transform::SetLocalPosition, 2, endValue, duration);
}

Tween DOScale(Transform& transform, Vector3 endValue, float duration) {
    return VectorTween(transform, &Transform::localScale, &Transform::SetLocalScale, endValue, duration);
}
Tween DOScale(Transform& transform, float endValue, float duration) {
    // The Vector3 argument selects the other overload, so this does not call itself.
    return DOScale(transform, Vector3(endValue), duration);
}
Tween DOScaleX(Transform& transform, float endValue, float duration) {
    return AxisTween(transform, &Transform::localScale, &Transform::SetLocalScale, 0, endValue, duration);
}
Tween DOScaleY(Transform& transform, float endValue, float duration) {
    return AxisTween(transform, &Transform::localScale, &Transform::SetLocalScale, 1, endValue, duration);
}
Tween DOScaleZ(Transform& transform, float endValue, float duration) {
    return AxisTween(transform, &Transform::localScale, &Transform::SetLocalScale, 2, endValue, duration);
}

Tween DORotate(Transform& transform, Vector3 endEulerAngles, float duration, RotateMode mode) {
    return EulerTween(transform, &Transform::rotation, &Transform::SetRotation, endEulerAngles, duration, mode);
}
Tween DOLocalRotate(Transform& transform, Vector3 endEulerAngles, float duration, RotateMode mode) {
    return EulerTween(transform, &Transform::localRotation, &Transform::SetLocalRotation, endEulerAngles, duration,
                      mode);
}
// Takes no RotateMode, because a quaternion end value has no angles beyond one turn to keep.
Tween DORotateQuaternion(Transform& transform, Quaternion endValue, float duration) {
    return RotationTween(transform, &Transform::rotation, &Transform::SetRotation, endValue, duration);
}
Tween DOLocalRotateQuaternion(Transform& transform, Quaternion endValue, float duration) {
    return RotationTween(transform, &Transform::localRotation, &Transform::SetLocalRotation, endValue, duration);
}

Tween DOPunchScale(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    // The resting scale is taken at the first step, when the tween starts, not when it is made.
    struct Rest {
        Vector3 scale{1.0f};
        bool taken = false;
    };
    // Held by pointer because the closure is not mutable and could not write to a captured copy;
    // copies of the closure also share the one resting scale.
    auto rest = std::make_shared<Rest>();
    Transform* t = &transform;
    // The getter always answers 0, so the tweened value is the share of the punch and not a scale.
    Tween tween = Tweens::To<float>([] { return 0.0f; },
                                    [t, rest, punch, vibrato, elasticity](float share) {
                                        // Taken only once, so later loops and a restart swing
                                        // around the same scale instead of one caught in
                                        // mid-swing.
                                        if (!rest->taken) {
                                            rest->scale = t->localScale();
                                            rest->taken = true;
                                        }
                                        // Each step starts from the resting scale, so nothing adds
                                        // up over time. With rest 1, punch 0.5 and a swing of
                                        // 0.75, the scale is 1.375.
                                        t->SetLocalScale(rest->scale + punch * PunchSwing(share, vibrato, elasticity));
                                    },
                                    1.0f, duration);
    // With a linear ease the share follows time evenly and the half-waves are equally long. A
    // caller can still set another ease on the returned handle.
    tween.SetEase(Ease::Linear);
    return Targeted(tween, transform);
}

}  // namespace engine
