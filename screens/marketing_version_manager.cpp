/*
 * Moves the capture settings between the saved record and the panel's controls. OpenPanel writes
 * the record onto the controls, and the toggle and skin handlers then change only what the panel
 * shows, so the controls themselves hold the pending choices. SaveAndClose reads them back into
 * the record and ResetDefault replaces the record; both then store it, notify the coordinator and
 * hide the panel. Without a view the panel steps are skipped, but the record is still stored and
 * the coordinator still told.
 */
#include "screens/marketing_version_manager.h"

#include <fmt/format.h>

#include <vector>

#include "flow/base/optional_object.h"
#include "flow/data_manager.h"
#include "screens/marketing_view.h"
#include "screens/optional_text.h"

namespace {

using Marks = std::vector<engine::Ref<engine::Object>>;

// The reset writes a tighter spacing than a new record's 15.
MarketingSettings ResetSettings() {
    MarketingSettings reset;
    // Every other field keeps the value a new record starts with.
    reset.botsDensity = 13;
    return reset;
}

// Only mark `index` shows; an index the row does not hold (a hand-edited record) shows none.
void ShowOnlyMark(const Marks& marks, int index) {
    // All marks go off before one goes on, so no earlier choice stays lit. With three marks, index
    // 1 leaves just the second showing, and index 3 or -1 leaves none.
    for (const engine::Ref<engine::Object>& mark : marks) SetActiveIfPresent(mark, false);
    if (index >= 0 && static_cast<std::size_t>(index) < marks.size()) {
        SetActiveIfPresent(marks[static_cast<std::size_t>(index)], true);
    }
}

// The position of the last shown mark, 0 when none shows.
int ShownMark(const Marks& marks) {
    // Reads back what ShowOnlyMark displayed. Since no shown mark also gives 0, a record whose
    // index was out of range is saved as choice 0 after the panel has been opened on it.
    int shown = 0;
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const engine::Object* mark = marks[i].get();
        if (mark && mark->activeSelf()) shown = static_cast<int>(i);
    }
    return shown;
}

bool IsShown(const engine::Ref<engine::Object>& object) {
    const engine::Object* target = object.get();
    // A missing object counts as hidden.
    return target && target->activeSelf();
}

void SetSliderIfPresent(const engine::Ref<engine::Slider>& slider, int value) {
    if (engine::Slider* control = slider.get()) control->SetValue(static_cast<float>(value));
}

// Towards zero, as the record holds whole numbers; a missing slider keeps the saved value.
int SliderValueOr(const engine::Ref<engine::Slider>& slider, int saved) {
    const engine::Slider* control = slider.get();
    // The cast drops the fraction: 12.9 is stored as 12.
    return control ? static_cast<int>(control->value()) : saved;
}

void ShowSliderValue(const engine::Ref<engine::Slider>& slider, const engine::Ref<engine::Text>& label) {
    if (const engine::Slider* control = slider.get()) {
        SetTextIfPresent(label, MarketingVersionManager::SliderLabel(control->value()));
    }
}

}  // namespace

// Taken once and not looked up again, so if there is no view at this point the panel methods do
// nothing later.
void MarketingVersionManager::Awake() { m_MarketingView = MarketingView::Instance(); }

void MarketingVersionManager::OpenPanel() {
    MarketingView* view = m_MarketingView.get();
    if (!view) return;
    const MarketingSettings& record = DataManager::GetMarketingSettings();
    view->Show();
    ShowBackgroundMode(record.isBackgroundColor == 1, record.isBackgroundColor == 0);
    if (engine::InputField* input = view->BackgroundColorInput().get()) input->SetText(record.backgroundColorHex);
    if (engine::Toggle* toggle = view->ShowUiToggle().get()) toggle->SetIsOn(record.showUI == 1);
    ShowOnlyMark(view->PlayerSkinButtons(), record.playerSkinIndex);
    ShowOnlyMark(view->BotsSkinButtons(), record.botsSkinIndex);
    SetSliderIfPresent(view->BotsAmountSlider(), record.botsAmount);
    SetSliderIfPresent(view->BotsDensitySlider(), record.botsDensity);
}

void MarketingVersionManager::SaveAndClose() {
    // The getter returns a reference to the live record, so the controls are written straight into
    // it before it is stored.
    ReadControlsInto(DataManager::GetMarketingSettings());
    SaveRecordAndRebuild();
}

void MarketingVersionManager::DiscardAndClose() { Close(); }

void MarketingVersionManager::ResetDefault() {
    // Overwrites the whole live record without reading the controls, so unsaved edits on the panel
    // do not reach it.
    DataManager::GetMarketingSettings() = ResetSettings();
    SaveRecordAndRebuild();
}

void MarketingVersionManager::BackgroundColorModeToggle(bool isColorMode) {
    ShowBackgroundMode(isColorMode, !isColorMode);
}

void MarketingVersionManager::PlayerSkinUpdated(int newSkinIndex) {
    if (MarketingView* view = m_MarketingView.get()) ShowOnlyMark(view->PlayerSkinButtons(), newSkinIndex);
}

void MarketingVersionManager::BotSkinUpdated(int newSkinIndex) {
    if (MarketingView* view = m_MarketingView.get()) ShowOnlyMark(view->BotsSkinButtons(), newSkinIndex);
}

void MarketingVersionManager::BotsAmountSliderUpdated() {
    // Only the label follows the slider here; the record takes the value in ReadControlsInto.
    if (MarketingView* view = m_MarketingView.get()) ShowSliderValue(view->BotsAmountSlider(), view->BotsAmountNum());
}

void MarketingVersionManager::BotsDensitySliderUpdated() {
    if (MarketingView* view = m_MarketingView.get()) {
        ShowSliderValue(view->BotsDensitySlider(), view->BotsDensityNum());
    }
}

// 12.0 reads "12" and 12.5 reads "12.5"; beyond seven digits the exponent form appears, so
// 12345678 reads "1.234568e+07".
std::string MarketingVersionManager::SliderLabel(float value) { return fmt::format("{:.7g}", value); }

// Apart, since a hand-edited record's mode other than 0 or 1 shows neither.
void MarketingVersionManager::ShowBackgroundMode(bool color, bool sky) {
    MarketingView* view = m_MarketingView.get();
    if (!view) return;
    SetActiveIfPresent(view->BackgroundIsColorBtn(), color);
    SetActiveIfPresent(view->BackgroundIsColorWrapper(), color);
    SetActiveIfPresent(view->BackgroundIsSkyboxBtn(), sky);
}

void MarketingVersionManager::Close() {
    if (MarketingView* view = m_MarketingView.get()) view->Hide();
}

void MarketingVersionManager::SaveRecordAndRebuild() {
    // Stored before the coordinator is told, because the rebuild is meant to use the saved
    // settings.
    DataManager::SetMarketingSettings(DataManager::GetMarketingSettings());
    if (MarketingCoordinator* coordinator = m_Coordinator.get()) coordinator->MarketingSettingsUpdated();
    Close();
}

// The colour text is kept as typed: the race camera decides what an unreadable one shows.
void MarketingVersionManager::ReadControlsInto(MarketingSettings& record) {
    MarketingView* view = m_MarketingView.get();
    // With no panel to read, the record keeps its values.
    if (!view) return;
    // The button's visibility is the choice itself: shown gives 1, hidden or missing gives 0. A
    // record with mode 2 shows neither button and therefore comes back as 0.
    record.isBackgroundColor = IsShown(view->BackgroundIsColorBtn()) ? 1 : 0;
    if (const engine::InputField* input = view->BackgroundColorInput().get()) {
        record.backgroundColorHex = input->text();
    }
    if (const engine::Toggle* toggle = view->ShowUiToggle().get()) record.showUI = toggle->isOn() ? 1 : 0;
    record.playerSkinIndex = ShownMark(view->PlayerSkinButtons());
    record.botsSkinIndex = ShownMark(view->BotsSkinButtons());
    // The current value is passed as the fallback, so a panel without this slider leaves the
    // amount unchanged.
    record.botsAmount = SliderValueOr(view->BotsAmountSlider(), record.botsAmount);
    record.botsDensity = SliderValueOr(view->BotsDensitySlider(), record.botsDensity);
}
