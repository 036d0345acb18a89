#include "screens/score_manager.h"

#include <string>

#include "flow/data_manager.h"
#include "flow/scene_manager.h"
#include "screens/main_menu_view.h"
#include "screens/success_view.h"

namespace {

void ShowBalance(engine::Ref<engine::Text>& text) {
    if (engine::Text* label = text.get()) label->SetText(std::to_string(DataManager::GetGems()));
}

}  // namespace

void ScoreManager::InitScore() {
    const Kestrune::SceneManager* track = Kestrune::SceneManager::Instance();
    m_SceneLength = track ? track->SpawnedSceneLength() : 0.0f;
    m_CurrentSessionBonusCoins = 0;
    m_CurrentSessionCollectedCoins = 0;
    m_CurrentSessionTotalCoins = 0;
    m_CoinsBeforeSession = DataManager::GetGems();
    RefreshCoinsAmountText();
}

void ScoreManager::RaceFinished() {
    m_CoinsBeforeSession = DataManager::GetGems();
    if (SuccessView* view = SuccessView::Instance()) ShowBalance(view->m_CoinsText);
}

void ScoreManager::RefreshCoinsAmountText() {
    if (MainMenuView* menu = MainMenuView::Instance()) ShowBalance(menu->m_CoinsText);
}
