#pragma once
// A world-space label over one ring of the target, showing the ring's score. After every frame's other steps it
// scales itself so that its world size grows with the square root of its distance to the camera, whatever its
// parent's scale.

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/ui/text.h"

namespace Kestrune::UI::View {

class TargetModeScoreIndicator : public engine::Component {
public:
    float fudgeFactor = 1.0f;  // designer value, not read
    engine::Ref<engine::Text> label;

    std::string Text() const;
    void SetText(const std::string& text);
    void Show();
    void Hide();
    void DoScale(const engine::Transform& camera);

protected:
    void LateUpdate() override;

private:
    bool hasCamera = false;
    engine::Ref<engine::Object> mainCameraTransform;  // the main camera's object, once found
};

}  // namespace Kestrune::UI::View
