#pragma once
// A pie slice centred in its rectangle: a fan from the centre colour to the rim colour, the rim running from
// `To` back to `From`.

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/ui/graphic.h"

class UIArc : public engine::Graphic {
public:
    int Sides = 10;             // segments of the rim; designer values 3 to 50
    float From = 0.0f;          // radians
    float To = 1.5707964f;      // radians
    float Radius = 0.0f;        // the arc's diameter, in local units
    engine::Vector2 BottomLeft{0.0f}, UpRight{0.0f};  // the rectangle's corners about its pivot, at the last rebuild

    engine::Color centreColor() const { return m_CentreColor; }
    void SetCentreColor(engine::Color color) { SetVertexProperty(m_CentreColor, color); }
    engine::Color edgeColor() const { return m_EdgeColor; }
    void SetEdgeColor(engine::Color color) { SetVertexProperty(m_EdgeColor, color); }

protected:
    void OnPopulateMesh(engine::VertexHelper& vh) override;

private:
    // Nothing in the game sets them, so an arc left alone draws fully transparent.
    engine::Color m_CentreColor{0.0f, 0.0f, 0.0f, 0.0f};
    engine::Color m_EdgeColor{0.0f, 0.0f, 0.0f, 0.0f};
};
