/*
 * Gathers the tiles once at creation, opens on the first tab, and keeps the preview camera in step
 * with the view, whether a phase change or a direct call shows or hides it. Changing tabs only
 * switches containers on and off, so a tile keeps its list position whichever tab is open.
 */
#include "screens/shop_view.h"

#include "flow/base/optional_object.h"
#include "screens/optional_text.h"

void ShopView::Awake() {
    View<ShopView>::Awake();
    m_ShopItemControllers.clear();
    for (ShopItemController* tile : object().GetComponentsInChildren<ShopItemController>(true)) {
        m_ShopItemControllers.emplace_back(tile);
    }
    // Runs after the tiles are collected, because it deactivates two of the three containers.
    ChangeTab(0);
}

void ShopView::Show() {
    View<ShopView>::Show();
    if (engine::Camera* camera = m_PreviewCamera.get()) camera->SetEnabled(true);
}

void ShopView::Hide() {
    View<ShopView>::Hide();
    if (engine::Camera* camera = m_PreviewCamera.get()) camera->SetEnabled(false);
}

void ShopView::OnGamePhaseChanged(GamePhase phase) {
    if (phase == GamePhase::SHOP) {
        Show();
    } else {
        Hide();
    }
}

void ShopView::ChangeTab(int index) {
    if (index < 0 || index > 2) return;
    const engine::Ref<engine::Object>* containers[] = {&normalItemContainer, &rareItemContainer, &epicItemContainer};
    const engine::Ref<ShopViewTabButton>* buttons[] = {&normalTabButton, &rareTabButton, &epicTabButton};
    // Each pass sets both states, so index 1 shows rare and hides normal and epic without
    // remembering the tab left.
    for (int tab = 0; tab < 3; ++tab) {
        SetActiveIfPresent(*containers[tab], tab == index);
        if (ShopViewTabButton* button = buttons[tab]->get()) {
            if (tab == index) {
                button->Select();
            } else {
                button->Deselect();
            }
        }
    }
}

ShopItemController* ShopView::Tile(int position) const {
    // The signed comparison turns away -1 before the cast below would make it a huge index.
    if (position < 0 || position >= static_cast<int>(m_ShopItemControllers.size())) return nullptr;
    return m_ShopItemControllers[static_cast<std::size_t>(position)].get();
}

void ShopView::SetTexts(const Texts& texts, const std::string& text) {
    for (const engine::Ref<engine::Text>& label : texts) SetTextIfPresent(label, text);
}
