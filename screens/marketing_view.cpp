/*
 * Shows the capture panel when the phase becomes MARKETING_OPTIONS and hides it on any other.
 */
#include "screens/marketing_view.h"

void MarketingView::OnGamePhaseChanged(GamePhase phase) {
    if (phase == GamePhase::MARKETING_OPTIONS) {
        Show();
    } else {
        Hide();
    }
}
