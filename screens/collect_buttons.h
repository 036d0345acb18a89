#pragma once
// The result view's collect: the plain button, or the one that doubles the coins with a rewarded video.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

class CollectButtons : public engine::Component {
public:
    static constexpr const char* kDoubleVideo = "double_mfzs";

    engine::Ref<engine::Object> m_CollectBtn;
    engine::Ref<engine::Object> m_CollectAndRVBtn;

    // The video button alone when its video is ready, else the plain one alone.
    void CheckWhatButtonToDisplay();
    void OnButtonClicked();
    // While the video plays, the plain collect stands in for the video button.
    void OnRVButtonClicked();
};
