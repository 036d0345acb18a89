#pragma once
// A fill bar: a rectangle whose width shrinks from one fixed side to show a fill of 0..1, set at once or tweened.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace Pelmak::UI {

class PonSlider : public engine::Component {
public:
    bool leftToRight = true;  // anchored at the left side, growing right; false anchors the right side
    float slideDuration = 0.7f;  // seconds of an animated fill
    engine::Ease easeType = engine::Ease::OutCirc;
    float slideDelay = 0.3f;  // designer setting that no operation applies
    float fill = 1.0f;
    bool initOnAwake = false;
    engine::Vector2 initialSizeDelta{0.0f};  // size offsets at full fill
    float initialWidth = 0.0f;               // width at full fill

    // Makes the rectangle grow from its fixed side and takes its present size as the full fill.
    void Init();
    // Changes of less than 0.01 from the last requested value are ignored; the fill is clamped to 0..1.
    void SetFill(float fill, bool animated);
    void SetFill(float value) { SetFill(value, false); }
    void SetAnimatedFill(float value) { SetFill(value, true); }
    // Kills the running fill tween without completing it.
    void ClearTween();

    float CurrentFill() const { return fill; }
    // Sets the fill as it is: no clamping, no threshold, and the last requested value stays.
    void SetCurrentFill(float value);
    engine::Graphic* GetGraphic() const { return m_Graphic.get(); }
    void SetGraphic(engine::Graphic* graphic) { m_Graphic = engine::Ref<engine::Graphic>(graphic); }
    float lastFill() const { return m_LastFill; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void UpdateWidth();

    engine::Tween m_Tween;
    float m_LastFill = -1000.0f;
    engine::Ref<engine::RectTransform> m_RectTransform;
    engine::Ref<engine::Graphic> m_Graphic;
};

}  // namespace Pelmak::UI
