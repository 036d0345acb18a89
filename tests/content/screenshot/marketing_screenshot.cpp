// The marketing capture panel of a capture build drawn through the GL backend in a virtual X server over the menu
// of the real game, then the menu rebuilt after the panel saved a red background: written as PNGs into the build
// folder.

#include <gtest/gtest.h>

#include "screens/marketing_version_manager.h"
#include "screens/marketing_view.h"
#include "tests/content/screenshot/screen_window.h"
#include "tests/flow/capture_build_chosen.h"
#include "tests/flow/race_flow_fixture.h"

namespace {

const engine::Color32 kMarkGold(255, 204, 51, 255);
const engine::Color32 kRed(255, 0, 0, 255);
constexpr int kTolerance = 16;
constexpr int kGoldTolerance = 32;  // the frame's thin edge blends into the panel

class MarketingScreenshot : public ScreenWindow, public CaptureBuildChosen, public RaceFlowFixture {
protected:
    engine::Object& Command(const char* name) {
        return MarketingView::Instance()->PanelGo()->transform().Find(name)->object();
    }
};

TEST_F(MarketingScreenshot, ThePanelOverTheMenuSavesARedBackgroundThatTheRaceCameraClearsTo) {
    ASSERT_NE(window, nullptr) << "no OpenGL ES 3.0 context";
    OpenMenu();
    ASSERT_TRUE(menu().m_MarketingButton->activeSelf());
    Tap(*menu().m_MarketingButton);
    ASSERT_TRUE(world.StepUntil([] { return Shown<MarketingView>(); }, 60));
    MarketingView& panel = *MarketingView::Instance();
    MarketingVersionManager::Instance()->BackgroundColorModeToggle(true);
    panel.BackgroundColorInput()->SetText("#ff0000");
    MarketingVersionManager::Instance()->PlayerSkinUpdated(2);
    panel.BotsAmountSlider()->SetValue(6.0f);
    world.Step(2);
    const Picture open = Draw("marketing-panel");
    EXPECT_GT(StrokesIn(open, panel.BotsAmountNum()->rectTransform()), 0) << "the bots' number";
    EXPECT_GT(StrokesIn(open, panel.BackgroundColorInput()->textComponent->rectTransform()), 0) << "the colour";
    EXPECT_GT(StrokesIn(open, engine::RectTransform::On(Command("save"))), 0) << "Save";
    const auto markRect = [&panel](std::size_t i) {
        return Picture::ScreenRect(engine::RectTransform::On(*panel.PlayerSkinButtons()[i]));
    };
    EXPECT_GT(open.CountNear(markRect(2), kMarkGold, kGoldTolerance), 0) << "the chosen skin's frame";
    EXPECT_EQ(open.CountNear(markRect(4), kMarkGold, kGoldTolerance), 0) << "another skin's frame";

    Tap(Command("save"));
    ASSERT_TRUE(world.StepUntil([this] { return !coordinator().IsMenuRoutineRunning(); }, 600));
    OpenMenu();
    world.Step(2);
    const Picture race = Draw("marketing-red-background");
    // Above the slide, around the menu's top bar and title.
    const engine::Rect sky(0.0f, race.height() * 0.8f, race.width(), race.height() * 0.2f);
    EXPECT_GT(race.CountNear(sky, kRed, kTolerance), static_cast<int>(sky.width * sky.height / 3))
        << "the camera clears to red above the slide";
}

}  // namespace
