#pragma once
// The wheel's coloured slices as one mesh: a fan per slice from its inner colour at the centre to its outer
// colour on the rim, slice 0 centred at the top and the others following clockwise. Slices alternate between
// two designer colour sets unless a slice has colours of its own.

#include <vector>

#include "engine/math/math.h"
#include "engine/ui/graphic.h"
#include "screens/wheel_of_fortune.h"

namespace Pelmak::UI {

class WheelOfFortuneSegments : public engine::Graphic {
public:
    static constexpr int kVerticesPerSlice = 10;  // the centre and 9 rim points

    WheelOfFortune::ColorSet defaultColorSetA;
    WheelOfFortune::ColorSet defaultColorSetB;
    engine::Vector2 bottomLeft{0.0f}, upRight{0.0f};  // the rectangle's corners about its pivot, at the last rebuild

    void Setup(float radius, int segmentCount);
    void SetCustomColor(int index, const WheelOfFortune::ColorSet& colorSet);

protected:
    void OnPopulateMesh(engine::VertexHelper& vh) override;

private:
    float anglePerSegment = 0.0f;  // radians
    float radius = 1.0f;
    int segmentCount = 1;
    float halfAnglePerSegment = 0.0f;  // radians
    std::vector<WheelOfFortune::ColorSet> colorSets;
};

}  // namespace Pelmak::UI
