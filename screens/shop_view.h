#pragma once
// The skin shop screen: the tiles in three tabs, the presented skin's name, its cost or achievement, the action
// buttons and the 3D preview. Its canvas renders in camera space while the shop is open, so the skin stands in 3D.

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "screens/shop_item_controller.h"
#include "screens/shop_view_tab_button.h"
#include "screens/view.h"

class ShopView : public View<ShopView> {
public:
    using Texts = std::vector<engine::Ref<engine::Text>>;  // each receives the same text

    std::vector<engine::Ref<ShopItemController>> m_ShopItemControllers;  // every tile, in hierarchy order
    engine::Ref<engine::Canvas> m_ShopCanvas;
    engine::Ref<engine::Object> m_BuyButton;
    Texts m_BuyButtonPrice;
    engine::Ref<engine::Object> m_GetCoinsButton;
    engine::Ref<engine::Object> m_PlayButton;
    Texts m_SkinNameText;
    engine::Ref<engine::Object> m_WatchRewardedVideoBtn;
    engine::Ref<engine::Object> m_AchievementMessageContainer;
    Texts m_AchievementPresentationTitle;
    Texts m_AchievementPresentationStatusText;
    engine::Ref<engine::Slider> m_AchievementPresentationSlider;
    engine::Ref<engine::Text> m_ShopCurrentCoins;
    engine::Ref<engine::Object> m_ShopBuySunRotating;  // the purchase effect
    engine::Ref<engine::Object> m_ContainerFor3D;      // the preview's parent; its own parent hides it by scale
    engine::Ref<engine::Object> m_BuyBtnParticles;
    engine::Ref<engine::Object> normalItemContainer;
    engine::Ref<engine::Object> rareItemContainer;
    engine::Ref<engine::Object> epicItemContainer;
    engine::Ref<ShopViewTabButton> normalTabButton;
    engine::Ref<ShopViewTabButton> rareTabButton;
    engine::Ref<ShopViewTabButton> epicTabButton;
    // Renders the preview into the texture the view shows; it runs only while the shop is visible, since the
    // canvas is drawn over every camera.
    engine::Ref<engine::Camera> m_PreviewCamera;

    void Show() override;
    void Hide() override;

    // 0 normal, 1 rare, 2 epic; any other index changes nothing.
    void ChangeTab(int index);
    // The tile at a position of the list, or nothing.
    ShopItemController* Tile(int position) const;
    void SetRenderMode(engine::RenderMode mode) {
        if (engine::Canvas* canvas = m_ShopCanvas.get()) canvas->renderMode = mode;
    }

    static void SetTexts(const Texts& texts, const std::string& text);

protected:
    void Awake() override;
    void OnGamePhaseChanged(GamePhase phase) override;
};
