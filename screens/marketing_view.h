#pragma once
// The marketing capture panel: the background mode with its colour, the heads-up display switch, the player's and
// the bots' skin marks, and the bots' number and spacing. `MarketingVersionManager` fills it and reads it back.

#include <vector>

#include "engine/core/object.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "screens/view.h"

class MarketingView : public View<MarketingView> {
public:
    engine::Ref<engine::Object>& PanelGo() { return m_PanelGO; }
    engine::Ref<engine::Object>& BackgroundIsColorBtn() { return m_BackgroundIsColorBtn; }
    engine::Ref<engine::Object>& BackgroundIsColorWrapper() { return m_BackgroundIsColorWrapper; }
    engine::Ref<engine::Object>& BackgroundIsSkyboxBtn() { return m_BackgroundIsSkyboxBtn; }
    engine::Ref<engine::InputField>& BackgroundColorInput() { return m_BackgroundColorInput; }
    engine::Ref<engine::Toggle>& ShowUiToggle() { return m_ShowUIToggle; }
    // One mark per choice, in choice order; the shown one is the choice.
    std::vector<engine::Ref<engine::Object>>& PlayerSkinButtons() { return m_PlayerSkinButtons; }
    std::vector<engine::Ref<engine::Object>>& BotsSkinButtons() { return m_BotsSkinButtons; }
    engine::Ref<engine::Slider>& BotsAmountSlider() { return m_BotsAmountSlider; }
    engine::Ref<engine::Slider>& BotsDensitySlider() { return m_BotsDensitySlider; }
    engine::Ref<engine::Text>& BotsAmountNum() { return m_BotsAmountNum; }
    engine::Ref<engine::Text>& BotsDensityNum() { return m_BotsDensityNum; }

    void OnGamePhaseChanged(GamePhase phase) override;

private:
    engine::Ref<engine::Object> m_PanelGO;
    engine::Ref<engine::Object> m_BackgroundIsColorBtn;
    engine::Ref<engine::Object> m_BackgroundIsColorWrapper;
    engine::Ref<engine::Object> m_BackgroundIsSkyboxBtn;
    engine::Ref<engine::InputField> m_BackgroundColorInput;
    engine::Ref<engine::Toggle> m_ShowUIToggle;
    std::vector<engine::Ref<engine::Object>> m_PlayerSkinButtons;
    std::vector<engine::Ref<engine::Object>> m_BotsSkinButtons;
    engine::Ref<engine::Slider> m_BotsAmountSlider;
    engine::Ref<engine::Slider> m_BotsDensitySlider;
    engine::Ref<engine::Text> m_BotsAmountNum;
    engine::Ref<engine::Text> m_BotsDensityNum;
};
