#include "screens/ui_arc.h"

#include "engine/ui/rect_transform.h"
#include "screens/mesh_draw_utils.h"

void UIArc::OnPopulateMesh(engine::VertexHelper& vh) {
    // The rectangle relative to its pivot is ((0, 0) - pivot) to ((1, 1) - pivot), scaled by its size.
    const engine::Rect rect = rectTransform().rect();
    BottomLeft = rect.min();
    UpRight = rect.max();
    const engine::Vector2 centre = (BottomLeft + UpRight) * 0.5f;
    const engine::Vector2 radius(Radius * 0.5f);
    DrawUtils::DrawArc(vh, centre, radius, To, From, Sides, engine::Color32(m_CentreColor),
                       engine::Color32(m_EdgeColor));
}
