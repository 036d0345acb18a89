/*
 * Finds its child widgets once at creation, wires the more-games button, and resets part of the
 * screen each time it is shown. The great button informs the environment manager first and the
 * score coordinator second, and the coordinator then leaves the screen.
 */
#include "screens/success_view.h"

#include "engine/platform/services.h"
#include "flow/base/optional_object.h"
#include "flow/environment_manager.h"

void SuccessView::Awake() {
    View<SuccessView>::Awake();
    m_CollectButtons = GetComponentInChildren<CollectButtons>(true);
    m_LeaderBoardPosUIs.clear();
    for (LeaderBoardPosUI* row : object().GetComponentsInChildren<LeaderBoardPosUI>(true)) {
        m_LeaderBoardPosUIs.emplace_back(row);
    }
    m_CoinFinishRewardContainer = GetComponentInChildren<CoinFinishRewardContainer>(true);
    m_KeyContainerView = GetComponentInChildren<Kestrune::UI::View::KeyContainerView>(true);
    if (engine::Button* moreGames = m_MorGameButton.get()) {
        moreGames->onClick.Add([] { engine::Services::Channel().OpenMoreGames(); });
        // The channel is asked once, here; Show does not refresh the button's visibility.
        moreGames->object().SetActive(engine::Services::Channel().IsMoreGameBtn());
    }
}

void SuccessView::Show() {
    View<SuccessView>::Show();
    SetActiveIfPresent(m_OldEnvSlider, true);
    if (CollectButtons* buttons = m_CollectButtons.get()) buttons->CheckWhatButtonToDisplay();
    // The key container is hidden again at each show, so code that wants it visible must activate
    // it afterwards.
    if (Kestrune::UI::View::KeyContainerView* keys = m_KeyContainerView.get()) keys->object().SetActive(false);
}

void SuccessView::OnGreatButtonClicked() {
    if (EnvironmentManager* environments = EnvironmentManager::Instance()) environments->GreatBtnClicked();
    if (ScoreCoordinator* coordinator = m_Coordinator.get()) {
        // The map is requested before the screen is left, so the request already stands when the
        // next menu opens.
        coordinator->ShowMapOnNextMenu();
        coordinator->LeaveResultScreen();
    }
}
