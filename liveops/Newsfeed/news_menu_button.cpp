#include "liveops/Newsfeed/news_menu_button.h"

#include "engine/core/object.h"
#include "liveops/Newsfeed/newsfeed_manager.h"

namespace Pelmak::Newsfeed::UI::View {

void NewsMenuButton::Start() {
    m_RoosterChange = NewsfeedManager::OnRooterChange.Add([this](int count) { OnRoosterChange(count); });
    if (newsPopupView) newsPopupView->Hide();
    object().SetActive(false);
}

void NewsMenuButton::OnDestroy() { NewsfeedManager::OnRooterChange.Remove(m_RoosterChange); }

void NewsMenuButton::OnRoosterChange(int count) {
    const bool unread = count > 0;
    if (NewsButtonPulse* pulse = m_Pulse.get()) pulse->SetNewsButtonPulse(unread);
    if (roosterImage) roosterImage->object().SetActive(unread);
    if (!roosterText) return;
    if (unread) roosterText->SetText(std::to_string(count));
    roosterText->object().SetActive(unread);
}

void NewsMenuButton::ShowNewsfeed() {
    if (newsPopupView) newsPopupView->Show();
}

void NewsMenuButton::HideNewsfeed() {
    if (newsPopupView) newsPopupView->Hide();
}

}  // namespace Pelmak::Newsfeed::UI::View
