#pragma once
// The race-won view: the ranking rows, the collect, the coin balance, the environment bar with its popups and
// the way on. It holds the widgets; the coordinator, the environments, the race director, the score keeper and
// the end-of-level chest fill and animate them.

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "flow/base/peer_ref.h"
#include "screens/coin_finish_reward_container.h"
#include "screens/collect_buttons.h"
#include "screens/key_container_view.h"
#include "screens/leader_board_pos_ui.h"
#include "screens/score_coordinator.h"
#include "screens/view.h"

class SuccessView : public View<SuccessView> {
public:
    // Found among the children when the view is created.
    engine::Ref<CollectButtons> m_CollectButtons;
    std::vector<engine::Ref<LeaderBoardPosUI>> m_LeaderBoardPosUIs;  // row 0 is first place
    engine::Ref<CoinFinishRewardContainer> m_CoinFinishRewardContainer;
    engine::Ref<Kestrune::UI::View::KeyContainerView> m_KeyContainerView;

    engine::Ref<engine::Button> m_MorGameButton;  // the channel's more-games page, shown when it has one
    engine::Ref<engine::Text> m_RaceCompletedNumText;
    engine::Ref<engine::Slider> m_EnvironmentSlider;
    engine::Ref<engine::Image> m_CurrentEnvIcon;
    engine::Ref<engine::Image> m_NextEnvIcon;
    engine::Ref<engine::Object> m_ActiveNextEnv;
    engine::Ref<engine::Object> m_CurrentMapIcon;
    std::vector<engine::Ref<engine::Object>> m_ReachedCheckpointParticles;  // at 0.2, 0.4, 0.6, 0.8 and 1
    engine::Ref<engine::Object> m_VictoryLenta;
    engine::Ref<engine::Animator> m_RaceFinishedPanelAnim;
    engine::Ref<engine::Animator> m_EnvironmentUnlockedPopupAnimator;
    engine::Ref<engine::Image> m_NewEnvUnlockedPopupImage;
    engine::Ref<engine::Text> m_NewEnvUnlockedPopupName;
    engine::Ref<engine::Animator> m_TubeSetUnlockedPopupAnimator;
    engine::Ref<engine::Image> m_TubeSetUnlockedPopupImage;
    engine::Ref<engine::Text> m_TubeSetUnlockedPopupName;
    engine::Ref<engine::Object> m_RestartButton;  // continue
    engine::Ref<engine::Text> m_CoinsAmountText;
    engine::Ref<engine::Object> m_OldEnvSlider;
    engine::Ref<engine::RectTransform> m_LeaderBoardDock;
    engine::Ref<engine::Object> BonusModeContainer;
    engine::Ref<engine::RectTransform> OffLeaderboardCoinSource;  // burst source for a player without a row
    engine::Ref<engine::Object> bonusModeHighlight;
    engine::Ref<engine::Object> m_RvDoubleCoinBtn;
    float m_NewLeaderBoardPosition = 0.0f;
    engine::Ref<engine::Image> SpecialChestReward;

    engine::RectTransform* Leaderboard() const { return m_LeaderBoardDock.get(); }

    void SetRaceNumber(int raceNumber) {
        if (engine::Text* text = m_RaceCompletedNumText.get()) text->SetText("Race #" + std::to_string(raceNumber));
    }

    void Show() override;
    // The environment-unlocked popup's button: the popup closes, the map opens on the next menu and the screen is
    // left.
    void OnGreatButtonClicked();

protected:
    void Awake() override;

private:
    PeerRef<ScoreCoordinator> m_Coordinator;
};
