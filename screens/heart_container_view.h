#pragma once
// The hearts row of an endless run, with the run's distance beside it.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "screens/heart_view.h"

class HeartContainerView : public engine::Component {
public:
    std::vector<engine::Ref<HeartView>> heartViews;  // in display order
    engine::Ref<engine::Text> label;

    void ResetAll();
    // Breaks the last whole heart; nothing when every heart is broken.
    void LoseHeart();
    void SetLabel(const std::string& text);
    void Show();
    // Every heart whole again, then the row goes.
    void Hide();
};
