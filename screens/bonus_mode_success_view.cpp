#include "screens/bonus_mode_success_view.h"

namespace Kestrune::UI::View {

void BonusModeSuccessView::SetValues(GameMode mode, int score) {
    m_Mode = mode;
    if (engine::Text* spins = m_SpinsText.get()) spins->SetText(SpinsLabel(score));
}

std::string BonusModeSuccessView::SpinsLabel(int spins) {
    return std::to_string(spins) + (spins == 1 ? " SPIN" : " SPINS");
}

}  // namespace Kestrune::UI::View
