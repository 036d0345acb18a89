#pragma once
// Vector and quaternion helpers over the math.h types. Angles are in degrees; a positive angle about an axis
// turns the way AngleAxis does (a positive turn about up takes forward to right).

#include "engine/math/math.h"

namespace engine {

// Steps `current` towards `target` by at most `maxDistanceDelta` without overshooting.
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);

// a + (b - a) * t with t clamped to [0, 1].
Vector3 Lerp(Vector3 a, Vector3 b, float t);

// Spherical interpolation along the shorter path; t clamped to [0, 1].
Quaternion Slerp(Quaternion a, Quaternion b, float t);

// Linear interpolation of the components along the shorter path, normalised; t clamped to [0, 1]. Cheaper than
// Slerp, and not at an even angular pace.
Quaternion Lerp(Quaternion a, Quaternion b, float t);

// Turns `from` towards `to` by at most `maxDegreesDelta` without overshooting.
Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);

// `vector` with its component along `planeNormal` removed; unchanged for a zero normal.
Vector3 ProjectOnPlane(Vector3 vector, Vector3 planeNormal);

// Unsigned angle in degrees between two directions, in [0, 180]; 0 when either is a zero vector.
float Angle(Vector3 from, Vector3 to);
// Angle(from, to) > 90, to the bit: the arc tangent is only taken where the two are all but square.
bool Obtuse(Vector3 from, Vector3 to);

// Angle(from, to), positive when AngleAxis of that angle about `axis` turns `from` towards `to`, else negative.
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);

float Distance(Vector3 a, Vector3 b);

// `vector` shortened to at most `maxLength`.
Vector3 ClampMagnitude(Vector3 vector, float maxLength);

// Unit vector along `vector`; a vector shorter than 1e-5 (zero included) gives zero.
Vector3 Normalized(Vector3 vector);

// The point of triangle abc nearest to `p`.
Vector3 ClosestPointOnTriangle(Vector3 p, Vector3 a, Vector3 b, Vector3 c);

}  // namespace engine
