#pragma once
// The screen of a knocked-out player: the completed share of the track, the kill count and the revive offer,
// whose countdown the coordinator runs on the revive image's fill.

#include <string>

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/view.h"

class FailureView : public View<FailureView> {
public:
    engine::Ref<engine::Object>& ReviveBtn() { return m_ReviveBtn; }
    engine::Ref<engine::Image>& ReviveLoading() { return m_ReviveLoading; }
    engine::Ref<engine::Text>& GameOverPercentText() { return m_GameOverPercentText; }
    engine::Ref<engine::Text>& GameOverKillsAmount() { return m_GameOverKillsAmount; }

    void OnGamePhaseChanged(GamePhase phase) override;

    void SetCompletedText(const std::string& text);
    void SetKillCount(int kills);
    void ShowReviveButton(bool shown);
    // The share of the revive offer's time still left, 1 when it starts.
    void SetReviveTimeLeft(float fraction);

private:
    engine::Ref<engine::Object> m_ReviveBtn;
    engine::Ref<engine::Image> m_ReviveLoading;
    engine::Ref<engine::Text> m_GameOverPercentText;
    engine::Ref<engine::Text> m_GameOverKillsAmount;
};
