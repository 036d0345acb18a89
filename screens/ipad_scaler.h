#pragma once
// The tablet layout's numbers: the scale and offset a tablet would use and the drag factor the player's
// steering divides by. Nothing applies the scale or the offset.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "engine/ui/rect_transform.h"
#include "screens/failure_view.h"
#include "screens/rect_edges.h"

class IpadScaler : public engine::Component, public RectEdges {
public:
    static inline float IpadScreenK = 1.0f;

    engine::Vector3 scaleForIpad{1.0f, 1.0f, 1.0f};
    engine::Vector2 transformForIpad{0.0f, 0.0f};
    engine::Ref<engine::RectTransform> GameOverRect;

protected:
    void Awake() override;

private:
    engine::Ref<FailureView> m_FailureView;
};
