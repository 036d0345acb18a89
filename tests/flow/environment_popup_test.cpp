// The race-won view's new-environment popup and the environment map as the game lays them out: the popup names the
// environment just reached and leaves for the menu, which opens on the map; the map's close goes back to the menu;
// development builds add a control that jumps five races on.

#include "content/environment_map_layout.h"
#include "engine/platform/app_folders.h"
#include "flow/environment_manager.h"
#include "flow/localization.h"
#include "screens/map_view.h"
#include "tests/flow/race_flow_fixture.h"

namespace {

class EnvironmentPopupTest : public RaceFlowFixture {
protected:
    static engine::Object* MapControl(const char* name) {
        engine::Transform* control = MapView::Instance()->transform().Find(name);
        return control ? &control->object() : nullptr;
    }
};

TEST_F(EnvironmentPopupTest, ThePopupNamesTheNewEnvironmentAndLeavesForTheMap) {
    OpenMenu();
    DataManager::GetRaceSettings().RaceNum = 5;  // the race just won reached the second environment
    SuccessView& won = *SuccessView::Instance();
    won.Show();
    ASSERT_TRUE(world.StepUntil([] { return Shown<SuccessView>(); }, 60));
    EnvironmentManager& environments = *EnvironmentManager::Instance();
    environments.EnvironmentUnlockedPopup();
    world.Step();

    const std::string reached =
        PelmakPackages::Tool::Localization::Instance()->GetTranslation(environments.environments[1].environmentName);
    EXPECT_FALSE(reached.empty());
    EXPECT_EQ(won.m_NewEnvUnlockedPopupName->text(), reached);
    EXPECT_EQ(won.m_NewEnvUnlockedPopupImage->sprite(), environments.environments[1].environmentIcon);
    engine::Object& popup = won.m_NewEnvUnlockedPopupName->object().transform().parent()->object();
    ASSERT_TRUE(popup.activeInHierarchy());

    Tap(popup.GetComponentInChildren<engine::Button>()->object());
    world.Step();
    EXPECT_FALSE(popup.activeSelf());
    ASSERT_TRUE(world.StepUntil([] { return Shown<MapView>(); }, 600)) << "the menu opens on the environment map";
    EXPECT_EQ(MapControl(content::kMapNextEnvironmentName), nullptr) << "a development control";

    Tap(*MapControl(content::kMapCloseName));
    ASSERT_TRUE(world.StepUntil([] { return Shown<MainMenuView>(); }, 60));
    EXPECT_FALSE(MapView::Instance()->IsVisible());
}

struct DevelopmentBuild {
    DevelopmentBuild() { engine::AppFolders::SetDevelopmentBuild(true); }
    ~DevelopmentBuild() { engine::AppFolders::SetDevelopmentBuild(false); }
};

class DevelopmentMapTest : private DevelopmentBuild, public EnvironmentPopupTest {};

TEST_F(DevelopmentMapTest, TheMapsDevelopmentControlJumpsFiveRacesOn) {
    OpenMenu();
    coordinator().OpenMap();
    ASSERT_TRUE(world.StepUntil([] { return Shown<MapView>(); }, 60));
    Tap(*MapControl(content::kMapNextEnvironmentName));
    EXPECT_EQ(DataManager::GetRaceSettings().RaceNum, 5);
    OpenMenu();
    EXPECT_EQ(EnvironmentManager::Instance()->m_CurrentEnvironmentIndex, 1) << "the game scene again, one on";
}

}  // namespace
