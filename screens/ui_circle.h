#pragma once
// An ellipse filling its rectangle in the graphic's colour, with an optional ring one unit wide around it that
// fades to transparent, for a soft edge. Its vertex and index lists live as long as the graphic.

#include <vector>

#include "engine/math/math.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_draw_list.h"

class UICircle : public engine::Graphic {
public:
    int Sides = 10;          // segments of the rim; designer values 3 to 50
    bool _antialias = true;  // the soft outer ring
    engine::Vector2 BottomLeft{0.0f}, UpRight{0.0f};  // the rectangle's corners about its pivot, at the last rebuild

protected:
    void OnPopulateMesh(engine::VertexHelper& vh) override;

private:
    void BuildFill(engine::Vector2 centre, engine::Vector2 radius);
    void BuildSoftEdge();

    std::vector<engine::UIVertex> _verts;
    std::vector<engine::Vector2> _normals;  // outward direction of each of _verts; zero at the centre
    std::vector<int> _indices;
};
