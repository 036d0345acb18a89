#include "screens/failure_view.h"

void FailureView::OnGamePhaseChanged(GamePhase phase) {
    if (phase == GamePhase::FAILURE) {
        Show();
    } else {
        Hide();
    }
}
