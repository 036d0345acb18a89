#pragma once
// The target mode's height meter: a caret that follows the player's height, scaled so that the target scene's
// "gameOver" object, below the start, sits at the bottom of the meter.

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"

namespace Kestrune::UI::View {

class TargetModeHeightMeter : public engine::Component {
public:
    engine::Ref<engine::RectTransform> caret;
    float rectHeight = 0.0f;
    float anchoredPositionX = 0.0f;  // the caret's, kept as it moves up and down
    float rectHalfHeight = 0.0f;
    float ratio = 0.0f;  // meter units per world unit of height

    void Show() { object().SetActive(true); }
    void Hide() { object().SetActive(false); }

    // A scene without a "gameOver" object below the start keeps the ratio it had.
    void MeasureGameOverDepth();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::EventHandlerId m_SceneLoaded{};
};

}  // namespace Kestrune::UI::View
