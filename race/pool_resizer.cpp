/*
 * Scales the pool and its decorations to absolute values but adds to the pool's current position,
 * so the shifts of repeated calls add up.
 */
#include "race/pool_resizer.h"

#include <cmath>

#include "engine/core/object.h"

namespace {

void StretchFlat(engine::Transform& transform, float width, float length) {
    const engine::Vector3 scale = transform.localScale();
    transform.SetLocalScale({width, scale.y, length});
}

}  // namespace

void PoolResizer::ResizePool() {
    engine::Vector3 position = transform().localPosition();
    // Length 3 adds |150 - 50| * 0.25 = 25 to z; length 0.5 also adds, 6.25.
    position.z += std::fabs(m_DefaultLengthInUnits * m_Length - m_DefaultLengthInUnits) * 0.25f;
    transform().SetLocalPosition(position);
    StretchFlat(transform(), m_Width, m_Length);
    if (m_PoolBorderDecorations) StretchFlat(m_PoolBorderDecorations->transform(), m_Width, m_Length);
}
