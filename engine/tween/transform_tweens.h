#pragma once
// Tween shortcuts for a transform's position, scale and rotation. Each targets the transform's object, so it
// dies with it and Tweens::Kill(transform) finds it.

#include "engine/core/transform.h"
#include "engine/tween/tween.h"

namespace engine {

enum class RotateMode {
    Fast,           // the shortest way to the end rotation, never a full turn or more
    FastBeyond360,  // the Euler angles themselves are tweened, so (0, 720, 0) from rest spins twice round
};

Tween DOMove(Transform& transform, Vector3 endValue, float duration);
Tween DOMoveX(Transform& transform, float endValue, float duration);
Tween DOMoveY(Transform& transform, float endValue, float duration);
Tween DOMoveZ(Transform& transform, float endValue, float duration);

Tween DOLocalMove(Transform& transform, Vector3 endValue, float duration);
Tween DOLocalMoveX(Transform& transform, float endValue, float duration);
Tween DOLocalMoveY(Transform& transform, float endValue, float duration);
Tween DOLocalMoveZ(Transform& transform, float endValue, float duration);

// Local scale; the float form scales all three axes to the same value.
Tween DOScale(Transform& transform, Vector3 endValue, float duration);
Tween DOScale(Transform& transform, float endValue, float duration);
Tween DOScaleX(Transform& transform, float endValue, float duration);
Tween DOScaleY(Transform& transform, float endValue, float duration);
Tween DOScaleZ(Transform& transform, float endValue, float duration);

// World or local rotation to Euler angles in degrees.
Tween DORotate(Transform& transform, Vector3 endEulerAngles, float duration, RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(Transform& transform, Vector3 endEulerAngles, float duration,
                    RotateMode mode = RotateMode::Fast);
Tween DORotateQuaternion(Transform& transform, Quaternion endValue, float duration);
Tween DOLocalRotateQuaternion(Transform& transform, Quaternion endValue, float duration);

// A kick of the local scale by `punch` that swings back and forth `vibrato` half-waves, dying down to the scale
// it started from; `elasticity` (0 to 1) is how far the swings go below that scale. Linear by default, since
// the swing already carries its own shape.
Tween DOPunchScale(Transform& transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);

}  // namespace engine
