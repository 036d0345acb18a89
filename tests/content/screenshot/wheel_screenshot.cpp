// The wheel screens and the milestone track drawn through the GL backend in a virtual X server, in Chinese, each
// written as a PNG into the build folder: the daily wheel mid-spin, the bonus result's wheel after its win panel
// and its environment bar, and the menu with the track started.

#include <string>

#include <gtest/gtest.h>

#include "engine/core/find.h"
#include "engine/platform/app_folders.h"
#include "engine/platform/files.h"
#include "engine/ui/rect_transform.h"
#include "flow/data_manager.h"
#include "liveops/Config/config_model_manager.h"
#include "screens/bonus_mode_success_view.h"
#include "screens/main_menu_view.h"
#include "screens/totalizer_data.h"
#include "screens/wheel_of_fortune_view.h"
#include "tests/content/screenshot/screen_window.h"
#include "tests/flow/race_flow_fixture.h"

namespace {

using Kestrune::UI::View::BonusModeSuccessView;
using Kestrune::UI::View::WheelOfFortuneView;

// Drives the wheel views and the menu's track to a chosen moment and checks that their widgets
// were drawn. SetUp loads the packaged config model before the menu opens, so the screens start
// with that configuration. Each test then shows a view or prepares the track, steps the world for
// a set time or until a button can be used, and draws. The helpers judge the frame by its strokes
// or by how far a widget differs from the picture's most common colour. The config manager is
// static, so it is reset both before and after each test.
class WheelScreenshot : public ScreenWindow, public RaceFlowFixture {
protected:
    void SetUp() override {
        ASSERT_NE(window, nullptr) << "no OpenGL ES 3.0 context";
        Pelmak::Config::ConfigModelManager::ResetForTests();
        const auto model =
            engine::Files::ReadText(engine::AppFolders::PackagedPath() / "ConfigModel" / "config_model_1.json");
        // The file's text is tested first, so a missing file fails the assertion instead of being
        // dereferenced.
        ASSERT_TRUE(model && Pelmak::Config::ConfigModelManager::ProcessConfigModel(*model));
        OpenMenu();
    }
    void TearDown() override { Pelmak::Config::ConfigModelManager::ResetForTests(); }

    static void ExpectNotBlank(const Picture& picture) {
        // One pixel in fifty must count as a stroke: for 540 by 960 that is more than 10368.
        EXPECT_GT(picture.CountStrokes(picture.Bounds()), picture.width() * picture.height() / 50);
    }
    static void ExpectGlyphs(const Picture& picture, const char* name) {
        engine::Object* label = engine::FindObject(name);
        // This returns from the helper only; the calling test records the failure and carries on.
        ASSERT_NE(label, nullptr) << name;
        EXPECT_GT(StrokesIn(picture, engine::RectTransform::On(*label)), kGlyphStrokes) << name;
    }

    static constexpr int kGlyphStrokes = 40;
};

TEST_F(WheelScreenshot, TheDailyWheelMidSpin) {
    coordinator().OpenWheelOfFortune();
    WheelOfFortuneView& view = *WheelOfFortuneView::Instance();
    world.StepSeconds(0.5);
    ASSERT_TRUE(view.IsVisible());
    view.OnSpinButtonClick();
    // Short enough to catch the wheel still turning; a longer step would change what the picture
    // shows.
    world.StepSeconds(0.4);
    const Picture picture = Draw("wheel-daily-spin");
    ExpectNotBlank(picture);
    ExpectGlyphs(picture, "WheelTitle");
}

TEST_F(WheelScreenshot, TheBonusResultAfterItsPanel) {
    BonusModeSuccessView& view = *BonusModeSuccessView::Instance();
    view.Show();
    view.SetValues(GameMode::TargetMode, 3);
    // Long enough for the win panel to have passed, so the title and the spin button are what gets
    // drawn.
    world.StepSeconds(2.8);
    const Picture picture = Draw("wheel-bonus-result");
    ExpectNotBlank(picture);
    ExpectGlyphs(picture, "BonusTitle");
    ExpectDrawn(picture, engine::RectTransform::On(view.spinButton->object()), picture.MostCommon(picture.Bounds()),
                "SpinButton");
}

// The environment bar while it fills, entered as a scene binding would once the spin is collected.
TEST_F(WheelScreenshot, TheBonusResultsEnvironmentBar) {
    // Set before the view is shown, so that its environment bar has this race to work from.
    DataManager::GetRaceSettings().RaceNum = 7;
    BonusModeSuccessView& view = *BonusModeSuccessView::Instance();
    view.Show();
    view.SetValues(GameMode::TargetMode, 1);
    // A button counts as usable only when it is active along with its parents and also
    // interactable, so one that is shown but disabled keeps the wait going.
    auto usable = [](const engine::Ref<engine::Button>& button) {
        return button->object().activeInHierarchy() && button->interactable();
    };
    // The clicks follow the view's own order of spin, collect and continue. Each waits up to 600
    // steps for its button, since the handlers are called directly and not through a tap.
    ASSERT_TRUE(world.StepUntil([&] { return usable(view.spinButton); }, 600));
    view.OnSpinClick();
    ASSERT_TRUE(world.StepUntil([&] { return usable(view.collectButton); }, 600));
    view.OnCollectClick();
    ASSERT_TRUE(world.StepUntil([&] { return usable(view.continueButton); }, 600));
    view.ChangeState(BonusModeSuccessView::State::UpdateEnvironments);
    // Stops while the bar is still filling, with both environment icons beside it.
    world.StepSeconds(1.3);
    const Picture picture = Draw("wheel-bonus-environments");
    ExpectNotBlank(picture);
    const engine::Color32 background = picture.MostCommon(picture.Bounds());
    ExpectDrawn(picture, view.currentEnvIcon->rectTransform(), background, "CurrentEnvIcon");
    ExpectDrawn(picture, view.nextEnvIcon->rectTransform(), background, "NextEnvIcon");
    ExpectDrawn(picture, engine::RectTransform::On(view.environmentSlider->object()), background, "EnvironmentSlider");
    ExpectDrawn(picture, engine::RectTransform::On(view.continueButtonABTest->object()), background,
                "ContinueButtonAB");
}

TEST_F(WheelScreenshot, TheMenuWithTheMilestoneTrack) {
    // As the configuration chain starts it: a fresh version, then the track built from the model.
    using Kestrune::UI::Totalizer::TotalizerData;
    UI::Totalizer::Totalizer& track = *menu().totalizer;
    // Asked before SetVersion stores 1, because the answer depends on the version held until then.
    if (TotalizerData::ShouldReset(1)) TotalizerData::Reset(track);
    TotalizerData::SetVersion(1);
    // Added after any reset, which could otherwise clear the points, and before Init builds the
    // track that shows them.
    DataManager::AddBonusPoints(300);
    track.Init();
    world.StepSeconds(0.5);
    const Picture picture = Draw("wheel-menu-track");
    ExpectNotBlank(picture);
    // Given a name, ExpectDrawn finds the object itself and fails if there is none.
    ExpectDrawn(picture, "TotalizerFill", picture.MostCommon(picture.Bounds()));
    ExpectGlyphs(picture, "NewsTicker");
}

}  // namespace
