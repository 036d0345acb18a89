#pragma once
// Stretches the pool to a width and a length in multiples of its default size, moving it forward by a quarter of
// the length it gains, and its border decorations with it.

#include "engine/core/component.h"
#include "engine/core/ref.h"

class PoolResizer : public engine::Component {
public:
    float m_Width = 1.0f;
    float m_Length = 1.0f;
    float m_DefaultLengthInUnits = 50.0f;
    engine::Ref<engine::Object> m_PoolBorderDecorations;  // may be empty

    void ResizePool();
};
