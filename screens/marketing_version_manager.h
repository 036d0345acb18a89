#pragma once
// The marketing capture build: its switch, and the panel on which the operator stages the races for promotional
// videos. The panel's choices reach the saved record only through SaveAndClose or ResetDefault, each of which
// rebuilds the race so the next one shows them.

#include <string>

#include "engine/core/ref.h"
#include "flow/base/peer_ref.h"
#include "flow/base/singleton_mb.h"
#include "flow/marketing_settings.h"
#include "screens/marketing_coordinator.h"

class MarketingView;

class MarketingVersionManager : public SingletonMB<MarketingVersionManager> {
public:
    bool isMarketingversion = false;  // designer-set; no code writes it

    // Shows the panel with the saved record's choices.
    void OpenPanel();
    void SaveAndClose();
    // The panel's edits stay on it until the next OpenPanel; the record is untouched.
    void DiscardAndClose();
    // Saves the reset choices; the panel shows them at its next OpenPanel.
    void ResetDefault();
    void BackgroundColorModeToggle(bool isColorMode);
    void PlayerSkinUpdated(int newSkinIndex);
    void BotSkinUpdated(int newSkinIndex);
    void BotsAmountSliderUpdated();
    void BotsDensitySliderUpdated();

    // A slider's value as its label shows it: at most seven significant digits, a whole value without decimals.
    static std::string SliderLabel(float value);

protected:
    void Awake() override;

private:
    void ShowBackgroundMode(bool color, bool sky);
    void Close();
    // Saves the current record, rebuilds the race and hides the panel.
    void SaveRecordAndRebuild();
    void ReadControlsInto(MarketingSettings& record);

    engine::Ref<MarketingView> m_MarketingView;
    PeerRef<MarketingCoordinator> m_Coordinator;
};
