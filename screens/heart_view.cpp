/*
 * Pairs each change of the whole flag with a clip; the flag changes even when no animation is
 * assigned.
 */
#include "screens/heart_view.h"

void HeartView::Reset() {
    PlayClip(kResetClip);
    m_IsActive = true;
}

void HeartView::Break() {
    PlayClip(kBreakClip);
    m_IsActive = false;
}

void HeartView::PlayClip(const char* clip) {
    if (engine::Animation* animation = heartAnimation.get()) animation->Play(clip);
}
