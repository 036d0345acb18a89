#include "screens/main_menu_view.h"

#include "flow/base/optional_object.h"
#include "flow/data_manager.h"

void MainMenuView::Show() {
    View<MainMenuView>::Show();
    const int held = DataManager::HeldBonusPoints;
    DataManager::HeldBonusPoints = 0;
    if (held != 0) DataManager::AddBonusPoints(held);
    if (UI::Totalizer::Totalizer* track = totalizer.get(); track && track->object().activeSelf()) track->SetProgress();
}

void MainMenuView::HideNewsfeedButton() {
    SetActiveIfPresent(m_NewsfeedButton, false);
}

void MainMenuView::SetNewsButtonPulse(bool running) {
    if (Pelmak::UI::PonPulse* pulse = m_NewsButtonPulse.get()) pulse->SetEnabled(running);
}

std::optional<std::string> MainMenuView::TypedNickName() const {
    const engine::InputField* field = m_InputField.get();
    return field ? std::optional<std::string>(field->text()) : std::nullopt;
}

void MainMenuView::ShowNickName(const std::string& nickName) {
    if (engine::InputField* field = m_InputField.get()) field->SetText(nickName);
}

void MainMenuView::SetRaceNumber(int raceNumber) {
    if (engine::Text* text = m_RaceNumText.get()) text->SetText("Race: #" + std::to_string(raceNumber));
}

void MainMenuView::ShowMarketingButton(bool shown) { SetActiveIfPresent(m_MarketingButton, shown); }

void MainMenuView::HideRVBoostButton() { SetActiveIfPresent(m_RVBoostButton, false); }

void MainMenuView::ShowTapticLines(bool shown) { SetActiveIfPresent(m_TapticLines, shown); }
