/*
 * Turns one slice object to its place on the wheel, then fills its label and icon from the slice's
 * data and hands the icon's transform back through that same data.
 */
#include "screens/wheel_of_fortune_segment.h"

#include <algorithm>
#include <string>

#include "engine/ui/rect_transform.h"

void WheelOfFortuneSegment::Setup(float rotation, float radius) {
    engine::RectTransform& rect = engine::RectTransform::On(object());
    rect.SetAnchoredPosition(engine::Vector2(0.0f));
    rect.SetSizeDelta(engine::Vector2(0.0f, radius));
    rect.transform().SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, rotation));
}

void WheelOfFortuneSegment::Init(WheelOfFortune::WheelOfFortuneSegmentData& data) {
    if (engine::Text* text = label.get()) text->SetText(data.Amount > 0 ? std::to_string(data.Amount) : "");
    engine::Image* image = icon.get();
    if (!image) return;
    image->SetSprite(data.Icon);
    image->SetNativeSize();
    // A 160 by 100 sprite in the 80 by 80 box gives min(0.5, 0.8, 1) = 0.5. The scale is worked
    // out from the sprite's own size, so the image takes its native size first.
    const float scale = data.Icon ? IconScale(data.Icon->size(), iconSize) : 1.0f;
    image->transform().SetLocalScale(engine::Vector3(scale, scale, 1.0f));
    data.IconTransform = &image->rectTransform();
}

float WheelOfFortuneSegment::IconScale(engine::Vector2 size, engine::Vector2 box) {
    // A sprite without area would divide by zero; it is drawn as it is.
    if (size.x <= 0.0f || size.y <= 0.0f) return 1.0f;
    return std::min({box.x / size.x, box.y / size.y, 1.0f});
}
