#pragma once
// One native-ad slot: the channel's native ad laid over the slot's own rectangle. The slot may open by itself
// on its first frame, after a delay of game time; it closes whenever its object is disabled, and is not
// reopened by showing it again.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/platform/channel_service.h"
#include "engine/ui/rect_transform.h"

class MyYuanShengAD : public engine::Component {
public:
    void ShowAd();
    // Only an open ad is closed.
    void CloseAd();

    bool autoOpen = false;   // designer-set
    float delayOpen = 0.0f;  // seconds of game time before the automatic open; 0 or less opens at once
    bool isOpened = false;

    // The slot's rectangle on the screen, in pixels.
    engine::AdRect ScreenRect() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;

private:
    engine::Routine AutoOpenRoutine();

    engine::Ref<engine::RectTransform> rect;
};
