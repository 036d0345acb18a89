/*
 * Sets the tablet numbers at Awake, replacing any earlier values, and takes the failure view's
 * rectangle if that view exists.
 */
#include "screens/ipad_scaler.h"

void IpadScaler::Awake() {
    m_FailureView = FailureView::Instance();
    if (m_FailureView) GameOverRect = m_FailureView->GetComponent<engine::RectTransform>();
    scaleForIpad = {0.74173f, 0.74173f, 0.74173f};
    transformForIpad = {-138.7f, -185.05f};
}
