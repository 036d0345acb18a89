#include "screens/success_view.h"

#include "flow/base/optional_object.h"

void SuccessView::Awake() {
    View<SuccessView>::Awake();
    m_CollectButtons = GetComponentInChildren<CollectButtons>(true);
    m_LeaderBoardPosUIs.clear();
    for (LeaderBoardPosUI* row : object().GetComponentsInChildren<LeaderBoardPosUI>(true)) {
        m_LeaderBoardPosUIs.emplace_back(row);
    }
    m_CoinFinishRewardContainer = GetComponentInChildren<CoinFinishRewardContainer>(true);
}

void SuccessView::Show() {
    View<SuccessView>::Show();
    SetActiveIfPresent(m_OldEnvSlider, true);
    if (CollectButtons* buttons = m_CollectButtons.get()) buttons->CheckWhatButtonToDisplay();
}
