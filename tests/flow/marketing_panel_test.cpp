// The marketing capture panel on the real game scene of a capture build: what it loads, what its commands save,
// and what the next race makes of the saved choices.

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "flow/record_fields.h"
#include "race/bot_manager.h"
#include "screens/marketing_version_manager.h"
#include "screens/marketing_view.h"
#include "tests/flow/capture_build_chosen.h"
#include "tests/flow/race_flow_fixture.h"

namespace {

using records::Json;
using Marks = std::vector<engine::Ref<engine::Object>>;

// The saved record as the preference store must hold it: one member per field, in this order.
Json SavedForm(int isBackgroundColor, const std::string& hex, int showUI, int playerSkin, int bots, int density,
               int botsSkin) {
    Json saved = Json::object();
    saved["isBackgroundColor"] = isBackgroundColor;
    saved["backgroundColorHex"] = hex;
    saved["showUI"] = showUI;
    saved["playerSkinIndex"] = playerSkin;
    saved["botsAmount"] = bots;
    saved["botsDensity"] = density;
    saved["botsSkinIndex"] = botsSkin;
    return saved;
}

// Reads the preference store itself rather than DataManager's record, so a comparison with it
// fails when a command changes only the record in memory.
Json Stored() { return Json::parse(engine::Preferences::GetString("MarketingSettings", "")); }

// The marks of a row that show, in row order.
std::vector<int> ShownMarks(const Marks& marks) {
    std::vector<int> shown;
    for (std::size_t i = 0; i < marks.size(); ++i) {
        if (marks[i]->activeSelf()) shown.push_back(static_cast<int>(i));
    }
    return shown;
}

// Hides the whole row first, so exactly the listed marks show whatever was chosen before; an empty
// list leaves none. It sets the marks without pressing a swatch, which lets a case arrange a row
// with two marks or none. The indices are not checked and must lie within the row.
void ShowMarks(const Marks& marks, const std::vector<int>& shown) {
    for (const engine::Ref<engine::Object>& mark : marks) mark->SetActive(false);
    for (int i : shown) marks[static_cast<std::size_t>(i)]->SetActive(true);
}

TEST(MarketingSliderLabelTest, AtMostSevenSignificantDigitsAndNoDecimalsForAWholeValue) {
    // A third is stored as a float slightly above 0.33333334, and seven significant digits cut it
    // to 0.3333333. The whole values come out without a decimal point, 12.0 as "12".
    for (const auto& [value, label] : std::vector<std::pair<float, std::string>>{
             {12.0f, "12"}, {12.5f, "12.5"}, {1.0f / 3.0f, "0.3333333"}, {0.0f, "0"}, {40.0f, "40"}}) {
        EXPECT_EQ(MarketingVersionManager::SliderLabel(value), label) << value;
    }
}

// The order of the bases matters: CaptureBuildChosen is constructed first, so its set-up is done
// before RaceFlowFixture's constructor loads the game scene, and it is undone only after that
// fixture has been torn down.
class MarketingPanelTest : public CaptureBuildChosen, public RaceFlowFixture {
protected:
    MarketingPanelTest() { OpenMenu(); }

    // These accessors ask for the current instance on each call instead of keeping a reference, so
    // a test can go on using them after RebuildMenu.
    MarketingVersionManager& manager() { return *MarketingVersionManager::Instance(); }
    MarketingView& panel() { return *MarketingView::Instance(); }
    MarketingSettings& record() { return DataManager::GetMarketingSettings(); }
    static bool Active(const engine::Ref<engine::Object>& object) { return object->activeSelf(); }

    void SetSliders(float bots, float spacing) {
        panel().BotsAmountSlider()->SetValue(bots);
        panel().BotsDensitySlider()->SetValue(spacing);
    }
    // The name must be that of a child of PanelGo, because the result of Find is dereferenced
    // without a check.
    engine::Object& Command(const std::string& name) { return panel().PanelGo()->transform().Find(name)->object(); }
    // The swatch a mark frames is what the operator presses.
    static engine::Object& Swatch(const Marks& marks, int i) {
        return marks[static_cast<std::size_t>(i)]->transform().parent()->object();
    }
    // Waits for the menu routine that a command started before it waits for the menu. Without the
    // first wait, OpenMenu could be satisfied by a menu still showing from before the rebuild.
    void RebuildMenu() {
        ASSERT_TRUE(world.StepUntil([this] { return !coordinator().IsMenuRoutineRunning(); }, 600));
        OpenMenu();
    }
};

TEST_F(MarketingPanelTest, TheMenuButtonOpensThePanelWhoseControlsSaveTheirChoices) {
    ASSERT_TRUE(Active(menu().m_MarketingButton));
    Tap(*menu().m_MarketingButton);
    // Shown also requires the fade to have ended, so the taps below meet a panel that has settled.
    ASSERT_TRUE(world.StepUntil([] { return Shown<MarketingView>(); }, 60));
    // Each of the two background buttons shows while its own mode is chosen, and pressing it
    // switches to the other mode. Pressing the sky button therefore brings up the colour button
    // and the colour field.
    Tap(*panel().BackgroundIsSkyboxBtn());
    EXPECT_TRUE(Active(panel().BackgroundIsColorBtn()));
    EXPECT_TRUE(Active(panel().BackgroundIsColorWrapper()));
    EXPECT_FALSE(Active(panel().BackgroundIsSkyboxBtn()));
    // The two rows get different indices, 2 and 3, so a save that mixed up the player's row and
    // the bots' row would fail the comparison below.
    Tap(Swatch(panel().PlayerSkinButtons(), 2));
    Tap(Swatch(panel().BotsSkinButtons(), 3));
    Tap(panel().ShowUiToggle()->object());
    EXPECT_EQ(ShownMarks(panel().PlayerSkinButtons()), std::vector<int>{2});
    Tap(Command("save"));
    // Only the touched controls differ from the default record: colour mode 1, display 0, skins 2
    // and 3. The colour text and both sliders keep their defaults, "#ffffff", 15 and 15.
    EXPECT_EQ(Stored(), SavedForm(1, "#ffffff", 0, 2, 15, 15, 3));
    EXPECT_EQ(record().playerSkinIndex, 2);
    EXPECT_TRUE(coordinator().IsMenuRoutineRunning());
    EXPECT_FALSE(panel().IsVisible());
}

TEST_F(MarketingPanelTest, SaveAndCloseStoresWhatThePanelShows) {
    struct Case {
        const char* name;
        // The edit runs inside the loop, after the panel has opened; run any earlier, OpenPanel
        // would overwrite it with the record's values.
        std::function<void()> edit;
        Json saved;
    };
    const std::vector<Case> cases = {
        {"colour mode, the text as typed, the sliders towards zero",
         [&] {
             manager().BackgroundColorModeToggle(true);
             // The text is saved without being checked as a colour, so "nonsense" reaches the
             // record unchanged.
             panel().BackgroundColorInput()->SetText("nonsense");
             // The fractions are cut off, not rounded: 12.7 is saved as 12 and 7.9 as 7, where
             // rounding would give 13 and 8.
             SetSliders(12.7f, 7.9f);
         },
         SavedForm(1, "nonsense", 1, 0, 12, 7, 0)},
        {"no player mark shown gives 0", [&] { ShowMarks(panel().PlayerSkinButtons(), {}); },
         SavedForm(0, "#ffffff", 1, 0, 15, 15, 0)},
        {"the last shown mark wins",
         [&] {
             ShowMarks(panel().PlayerSkinButtons(), {2, 5});
             ShowMarks(panel().BotsSkinButtons(), {1, 4});
         },
         SavedForm(0, "#ffffff", 1, 5, 15, 15, 4)},
        {"sky and the display off",
         [&] {
             // Switching to colour and back shows that the last choice counts, not that the colour
             // mode was once chosen.
             manager().BackgroundColorModeToggle(true);
             manager().BackgroundColorModeToggle(false);
             panel().ShowUiToggle()->SetIsOn(false);
         },
         SavedForm(0, "#ffffff", 0, 0, 15, 15, 0)},
    };
    for (const Case& c : cases) {
        // Each case starts from the default record, and OpenPanel then copies it into the
        // controls. Keep this order, or the edits of one case would leak into the next.
        DataManager::SetMarketingSettings(MarketingSettings{});
        manager().OpenPanel();
        c.edit();
        manager().SaveAndClose();
        EXPECT_EQ(Stored(), c.saved) << c.name;
        // A save has two results: the stored text compared above and the record in memory, which
        // must agree with it without being loaded again.
        EXPECT_EQ(record().botsAmount, c.saved["botsAmount"].get<int>()) << c.name << ": the current record";
        EXPECT_EQ(coordinator().CurrentGameMode(), GameMode::Normal) << c.name;
        EXPECT_TRUE(coordinator().IsMenuRoutineRunning()) << c.name;
    }
}

TEST_F(MarketingPanelTest, OpenPanelLoadsTheControlsFromTheRecord) {
    // Every value differs from the default record, so a control that OpenPanel failed to set would
    // still show its default and be noticed.
    DataManager::SetMarketingSettings(MarketingSettings{1, "#00ff00", 0, 3, 12, 30, 5});
    manager().OpenPanel();
    EXPECT_TRUE(panel().IsVisible());
    EXPECT_TRUE(Active(panel().BackgroundIsColorBtn()));
    EXPECT_TRUE(Active(panel().BackgroundIsColorWrapper()));
    EXPECT_FALSE(Active(panel().BackgroundIsSkyboxBtn()));
    EXPECT_EQ(panel().BackgroundColorInput()->text(), "#00ff00");
    EXPECT_FALSE(panel().ShowUiToggle()->isOn());
    EXPECT_EQ(ShownMarks(panel().PlayerSkinButtons()), std::vector<int>{3});
    EXPECT_EQ(ShownMarks(panel().BotsSkinButtons()), std::vector<int>{5});
    EXPECT_EQ(panel().BotsAmountSlider()->value(), 12.0f);
    EXPECT_EQ(panel().BotsDensitySlider()->value(), 30.0f);
    EXPECT_EQ(panel().BotsAmountNum()->text(), "12");
    EXPECT_EQ(panel().BotsDensityNum()->text(), "30");
    // Moving the slider alone must refresh its number, without another opening, and a fractional
    // value keeps its decimal.
    panel().BotsDensitySlider()->SetValue(12.5f);
    EXPECT_EQ(panel().BotsDensityNum()->text(), "12.5");

    // A hand-edited record: a mode that is neither and a skin the row does not hold show nothing.
    DataManager::SetMarketingSettings(MarketingSettings{2, "#00ff00", 1, 99, 15, 15, -1});
    manager().OpenPanel();
    EXPECT_FALSE(Active(panel().BackgroundIsColorBtn()));
    EXPECT_FALSE(Active(panel().BackgroundIsSkyboxBtn()));
    EXPECT_TRUE(ShownMarks(panel().PlayerSkinButtons()).empty());
    EXPECT_TRUE(ShownMarks(panel().BotsSkinButtons()).empty());
}

TEST_F(MarketingPanelTest, ResetSavesTheResetChoicesWhichTheNextOpeningShows) {
    DataManager::SetMarketingSettings(MarketingSettings{1, "#00ff00", 0, 3, 4, 30, 5});
    manager().OpenPanel();
    manager().ResetDefault();
    // The reset choices are not quite the default record: the bots' density becomes 13, where
    // MarketingSettings{} has 15.
    EXPECT_EQ(Stored(), SavedForm(0, "#ffffff", 1, 0, 15, 13, 0));
    EXPECT_EQ(panel().BotsDensitySlider()->value(), 30.0f) << "the controls wait for the next opening";
    RebuildMenu();
    manager().OpenPanel();
    EXPECT_EQ(panel().BotsAmountSlider()->value(), 15.0f);
    EXPECT_EQ(panel().BotsDensitySlider()->value(), 13.0f);
    EXPECT_EQ(panel().BotsAmountNum()->text(), "15");
    EXPECT_EQ(panel().BotsDensityNum()->text(), "13");
    EXPECT_TRUE(Active(panel().BackgroundIsSkyboxBtn()));
    EXPECT_EQ(ShownMarks(panel().PlayerSkinButtons()), std::vector<int>{0});
}

TEST_F(MarketingPanelTest, DiscardLeavesTheRecordAndTheRaceAsTheyWere) {
    manager().OpenPanel();
    ASSERT_TRUE(world.StepUntil([] { return Shown<MarketingView>(); }, 60));
    // The stored text and the bot count are taken before the edits, so the checks after the
    // discard compare with what was there and not with assumed defaults.
    const std::string saved = engine::Preferences::GetString("MarketingSettings", "");
    const int bots = BotManager::Instance()->BotsCount();
    manager().BackgroundColorModeToggle(true);
    SetSliders(3.0f, 2.0f);
    Tap(Command("discard"));
    EXPECT_EQ(engine::Preferences::GetString("MarketingSettings", ""), saved);
    EXPECT_EQ(record().botsAmount, 15);
    EXPECT_EQ(record().isBackgroundColor, 0);
    // Unlike save, discard does not start the menu routine, so the race already set up keeps its
    // bots.
    EXPECT_FALSE(coordinator().IsMenuRoutineRunning());
    EXPECT_EQ(BotManager::Instance()->BotsCount(), bots);
    EXPECT_FALSE(panel().IsVisible());
    EXPECT_EQ(panel().BotsAmountSlider()->value(), 3.0f) << "the edits stay on the panel";
    manager().OpenPanel();
    EXPECT_EQ(panel().BotsAmountSlider()->value(), 15.0f) << "until it opens again";
}

TEST_F(MarketingPanelTest, TheNextRaceTakesTheSavedBackgroundBotsAndDisplay) {
    manager().OpenPanel();
    manager().BackgroundColorModeToggle(true);
    panel().BackgroundColorInput()->SetText("#ff0000");
    panel().ShowUiToggle()->SetIsOn(false);
    SetSliders(4.0f, 7.0f);
    manager().SaveAndClose();
    // The saved choices are looked for only after the menu routine has run, since it sets up the
    // race that uses them.
    RebuildMenu();
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->clearFlags, engine::CameraClearFlags::SolidColor);
    // "#ff0000" has no alpha digits, and the colour comes out opaque: red 1, green 0, blue 0,
    // alpha 1.
    EXPECT_EQ(camera->backgroundColor, engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(BotManager::Instance()->BotsCount(), 4);
    StartRace();
    // StartRace returns as soon as the counter reads its start label, when the countdown may still
    // be running. The display is checked after the countdown has ended, so that a view brought
    // back by its last steps would be caught.
    ASSERT_TRUE(world.StepUntil([this] { return !coordinator().IsCountdownRunning(); }, 600));
    EXPECT_FALSE(gameView().IsVisible()) << "the display stays hidden";
}

// Leaves out CaptureBuildChosen, the one difference from the fixture above.
class OrdinaryBuildTest : public RaceFlowFixture {};

TEST_F(OrdinaryBuildTest, OutsideACaptureBuildTheMarketingButtonStaysHidden) {
    OpenMenu();
    EXPECT_FALSE(menu().m_MarketingButton->activeSelf());
    EXPECT_FALSE(MarketingVersionManager::Instance()->isMarketingversion);
}

}  // namespace
