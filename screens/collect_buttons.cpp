/*
 * Switches between two collect buttons by whether the video is ready, and hides both after a plain
 * collect.
 */
#include "screens/collect_buttons.h"

#include "edition/my_ad.h"
#include "flow/base/optional_object.h"

void CollectButtons::CheckWhatButtonToDisplay() {
    const bool videoReady = MyAD::IsVideoReady(kDoubleVideo, false);
    SetActiveIfPresent(m_CollectAndRVBtn, videoReady);
    SetActiveIfPresent(m_CollectBtn, !videoReady);
}

void CollectButtons::OnButtonClicked() {
    SetActiveIfPresent(m_CollectBtn, false);
    SetActiveIfPresent(m_CollectAndRVBtn, false);
}

void CollectButtons::OnRVButtonClicked() {
    const engine::Object* video = m_CollectAndRVBtn.get();
    // A press arriving after the video button was hidden is dropped, so it can't bring back the
    // plain button that OnButtonClicked removed.
    if (!video || !video->activeSelf()) return;
    SetActiveIfPresent(m_CollectAndRVBtn, false);
    SetActiveIfPresent(m_CollectBtn, true);
}
