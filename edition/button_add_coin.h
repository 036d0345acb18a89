#pragma once
// The add-coins button shows only while a coins video is ready, checked every five seconds of game time for as
// long as the button exists. The check is not an offer in the UI's sense, so it reports no video show.

#include "engine/core/component.h"

class ButtonAddCoin : public engine::Component {
public:
    static constexpr float kCheckIntervalSeconds = 5.0f;

    bool IsShown() const { return m_Shown; }

protected:
    void Awake() override;

private:
    engine::Routine CheckRoutine();
    // Hidden by its graphics, not its object, so the check keeps running while the button is away.
    void SetShown(bool shown);

    bool m_Shown = true;
};
