/*
 * Picks the tip from the saved session count, so rising counts walk through the list and start
 * over at its end.
 */
#include "screens/tip_view.h"

#include "flow/data_manager.h"

void TipView::Awake() {
    View<TipView>::Awake();
    m_Localization = PelmakPackages::Tool::Localization::Instance();
}

void TipView::Show() {
    View<TipView>::Show();
    if (m_Tips.empty() || !m_TipText || !m_Localization) return;
    // The size is made signed so the remainder works on a negative count: with 5 tips, 7 gives 2,
    // and -1 gives -1, then 4.
    const int count = static_cast<int>(m_Tips.size());
    // A negative count (a damaged record) still picks a tip.
    const int index = ((DataManager::GetGameSettings().SessionCount % count) + count) % count;
    m_TipText->SetText(m_Localization->GetTranslation(m_Tips[index]));
}
