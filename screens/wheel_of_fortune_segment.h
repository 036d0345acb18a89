#pragma once
// One slice's icon and amount label. The slice object stands at the wheel's centre as tall as the radius, turned
// to its slice, so its children sit along the slice's middle.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/wheel_of_fortune.h"

class WheelOfFortuneSegment : public engine::Component {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> label;
    engine::Vector2 iconSize{80.0f, 80.0f};  // the icon is shrunk to fit, never enlarged

    void Setup(float rotation, float radius);
    void Init(WheelOfFortune::WheelOfFortuneSegmentData& data);
    // The uniform scale that fits a sprite of `size` into `box` without enlarging it.
    static float IconScale(engine::Vector2 size, engine::Vector2 box);
};
