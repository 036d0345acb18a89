// The level map drawn through the GL backend in a virtual X server over the menu of the real game, written as a
// PNG into the build folder: race 12, the third environment current, the cursor on its island.

#include <gtest/gtest.h>

#include "screens/new_level_map_view.h"
#include "tests/content/screenshot/screen_window.h"
#include "tests/flow/race_flow_fixture.h"

namespace {

const engine::Color32 kCursorRed(235, 60, 60, 255);
const engine::Color32 kCloudWhite(245, 248, 255, 255);
const engine::Color32 kIslandGreen(90, 180, 110, 255);
constexpr int kTolerance = 16;

class LevelMapScreenshot : public ScreenWindow, public RaceFlowFixture {};

TEST_F(LevelMapScreenshot, TheCursorSitsOnTheCurrentEnvironmentWithTheLockedOnesUnderClouds) {
    ASSERT_NE(window, nullptr) << "no OpenGL ES 3.0 context";
    OpenMenu();
    NewLevelMapView& map = *NewLevelMapView::Instance();
    DataManager::GetRaceSettings().RaceNum = 12;
    map.Init({});
    map.UpdateMap(15, 2, 5);
    map.Show();
    ASSERT_TRUE(world.StepUntil([] { return Shown<NewLevelMapView>(); }, 60));
    world.Step(2);
    const Picture picture = Draw("level-map");

    const engine::Rect cursor = Picture::ScreenRect(*map.m_CurrentCursor).Intersect(picture.Bounds());
    ASSERT_GT(cursor.width * cursor.height, 0.0f) << "the cursor is on the screen";
    EXPECT_GT(picture.CountNear(cursor, kCursorRed, kTolerance), static_cast<int>(cursor.width * cursor.height / 8));
    const auto& current = *map.m_Elements[2]->m_Picture;
    EXPECT_GT(picture.CountNear(Picture::ScreenRect(current.rectTransform()).Intersect(picture.Bounds()),
                                kIslandGreen, kTolerance),
              0)
        << "the current island shows";
    engine::Object& locked = *map.m_Elements[3]->m_Clouds;
    EXPECT_GT(picture.CountNear(Picture::ScreenRect(engine::RectTransform::On(locked)).Intersect(picture.Bounds()),
                                kCloudWhite, kTolerance),
              0)
        << "the next environment is under clouds";
}

}  // namespace
