/*
 * Drives the environment manager through its bar, continue and map calls and checks the results on
 * the game clock. A recording component takes the place of the real view: the manager pushes
 * values into it, and the tests read them back between steps. A bar test sets the race number,
 * reports the passed level, then steps through a one-second wait, a half-second fill and, for a
 * full bar, a popup 0.3 s later. The map test needs no clock; it builds nodes by hand, gives them
 * to the manager and reads their states.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "content/environment_scenes.h"
#include "engine/core/object.h"
#include "engine/testing/test_world.h"
#include "engine/time/time.h"
#include "engine/ui/default_controls.h"
#include "flow/data_manager.h"
#include "flow/environment_manager.h"

namespace {

// The view's bar as the environment manager sees it, with the moment of each change on the game clock.
class RecordingBar : public engine::Component, public EnvironmentBar, public ContinueGate {
public:
    float SliderValue() const override { return value; }
    void SetSliderValue(float v) override { value = v; }
    void ShowBonusModeHighlight(bool) override {}
    void ShowNextEnvironmentReached(bool shown) override { nextReached = shown; }
    void SetIcons(engine::SpritePtr, engine::SpritePtr) override {}
    int CheckpointCount() const override { return 5; }
    void ShowCheckpoint(int index, bool shown) override {
        // Only shows are kept, in order; a call that hides a checkpoint leaves no trace, so the
        // expected lists name just the checkpoints that were lit.
        if (shown) shownCheckpoints.push_back(index);
    }
    void OpenUnlockedPopup(const std::string& name, engine::SpritePtr) override {
        popupName = name;
        popupAt = engine::Time::timeAsDouble();
    }
    void CloseUnlockedPopup() override { popupName.reset(); }
    void CloseTubeSetPopup() override { ++tubeSetCloses; }
    void EnableContinueBtn() override { ++continues; }

    float value = 0.0f;
    bool nextReached = false;
    std::vector<int> shownCheckpoints;
    // Doubles as the open flag: it holds a value from the popup's opening until its close resets
    // it.
    std::optional<std::string> popupName;
    double popupAt = 0.0;
    int continues = 0;
    int tubeSetCloses = 0;
};

class EnvironmentProgressTest : public ::testing::Test {
protected:
    // The saved state is reset before the manager is built, so the manager starts from fresh
    // settings. The bar joins the world afterwards, and one step runs before a test makes its
    // first call.
    EnvironmentProgressTest() {
        DataManager::ResetState();
        content::BuildEnvironmentManager();
        environments = EnvironmentManager::Instance();
        bar = engine::Object::Create("Bar")->AddComponent<RecordingBar>();
        world.Step();
    }

    // A won race raised the race number to `raceNum`; its collect starts the bar.
    void Collect(int raceNum) {
        DataManager::GetRaceSettings().RaceNum = raceNum;
        environments->LevelPassed();
    }

    // Declared first, so it exists before the constructor body creates objects in it.
    engine::testing::TestWorld world;
    EnvironmentManager* environments = nullptr;
    RecordingBar* bar = nullptr;
};

// Race 7 is 7 mod 5 = 2 races into its environment, so the bar goes from 0.2 to 2/5 = 0.4. The
// checkpoint index counts from zero, which makes the second one index 1.
TEST_F(EnvironmentProgressTest, APartBarShowsItsCheckpointAndFreesTheContinue) {
    bar->value = 0.2f;
    Collect(7);
    world.StepSeconds(0.9);
    EXPECT_FLOAT_EQ(bar->value, 0.2f) << "the bar waits a second";
    // Now at 1.3 s, 0.3 s into the half-second fill, so the value must lie strictly between its
    // ends and the continue must still be held back.
    world.StepSeconds(0.4);
    EXPECT_GT(bar->value, 0.2f);
    EXPECT_LT(bar->value, 0.4f);
    EXPECT_EQ(bar->continues, 0);
    world.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(bar->value, 0.4f);
    EXPECT_EQ(bar->shownCheckpoints, std::vector<int>{1});
    EXPECT_EQ(bar->continues, 1);
    EXPECT_FALSE(bar->popupName);
}

// A full bar shows the last checkpoint and, 0.3 s after the fill, the popup of the environment just reached;
// its confirm frees the continue.
TEST_F(EnvironmentProgressTest, AFullBarAnnouncesTheNextEnvironment) {
    bar->value = 0.8f;
    Collect(10);
    const double collected = engine::Time::timeAsDouble();
    // 10 mod 5 = 0 counts as a full bar, not an empty one. At 1.55 s the fill, which ends at 1.5
    // s, is done, but the popup due at 1.8 s is not yet open.
    world.StepSeconds(1.55);
    EXPECT_FLOAT_EQ(bar->value, 1.0f);
    EXPECT_TRUE(bar->nextReached);
    EXPECT_EQ(bar->shownCheckpoints, std::vector<int>{4});
    EXPECT_FALSE(bar->popupName);
    world.StepSeconds(0.35);
    ASSERT_TRUE(bar->popupName);
    EXPECT_EQ(*bar->popupName, "ENV_" + std::string("Canyon"));
    // Wait, fill and popup delay add up to 1.8 s; the tolerance is three frames at 60 a second,
    // since each stage can only end on a frame.
    EXPECT_NEAR(bar->popupAt - collected, 1.0 + 0.5 + 0.3, 3.0 / 60.0);
    EXPECT_EQ(bar->continues, 0);
    // With a popup open the continue is withheld until this confirm, which both closes the popup
    // and enables the button.
    environments->GreatBtnClicked();
    EXPECT_FALSE(bar->popupName);
    EXPECT_EQ(bar->continues, 1);
    environments->TubeSetGreatBtnClicked();
    EXPECT_EQ(bar->tubeSetCloses, 1) << "the tube set's confirm closes its own popup";
    EXPECT_EQ(bar->continues, 2);
}

// With 15 environments of 5 races, race 75 fills the last bar and there is no next environment to
// announce. Two seconds go past the 1.8 s at which a popup would open, and the continue has to
// come without a confirm.
TEST_F(EnvironmentProgressTest, PastTheLastEnvironmentNoPopupOpens) {
    Collect(75);
    world.StepSeconds(2.0);
    EXPECT_FLOAT_EQ(bar->value, 1.0f);
    EXPECT_FALSE(bar->popupName);
    EXPECT_EQ(bar->continues, 1);
}

// The second collect arrives while the first is still in its one-second wait. Had the first kept
// running, checkpoint 1 would show as well and the continue would be enabled twice; only race 8's
// result, 8 mod 5 = 3 and so index 2, may appear.
TEST_F(EnvironmentProgressTest, ANewCollectStopsTheRunningBar) {
    Collect(7);
    world.StepSeconds(0.5);
    Collect(8);
    world.StepSeconds(2.0);
    EXPECT_EQ(bar->shownCheckpoints, std::vector<int>{2});
    EXPECT_EQ(bar->continues, 1);
}

// A node state with the visibility expected of each of its five marks.
struct MapCase {
    MapElementState state;
    bool checkmark, outline, inactive, clouds, comingSoon;
};

// Each state shows exactly its marks; a map with more nodes than environments shows the rest as coming soon.
TEST_F(EnvironmentProgressTest, TheMapShowsEachNodesState) {
    std::vector<engine::Ref<EnvironmentMapElement>> nodes;
    auto mark = [](engine::Object& node, const char* name) { return engine::Object::Create(name, &node); };
    // Sixteen nodes are one more than the environments, so index 15 is the one with nothing to
    // show: no name, its icon disabled.
    for (int i = 0; i < 16; ++i) {
        engine::Object& node = *engine::Object::Create("Node");
        auto* element = node.AddComponent<EnvironmentMapElement>();
        element->m_Checkmark = mark(node, "Checkmark");
        element->m_InactiveIndicator = mark(node, "Inactive");
        element->m_CloudMask = mark(node, "Clouds");
        element->m_ActiveOutline = &engine::DefaultControls::CreateImage(node);
        element->m_ComingSoonTxt = &engine::DefaultControls::CreateText(node, "");
        element->m_MapName = &engine::DefaultControls::CreateText(node, "");
        element->m_MapIcon = &engine::DefaultControls::CreateImage(node);
        nodes.emplace_back(element);
    }
    environments->SetMapData(nodes);
    EXPECT_EQ(nodes[15]->State, MapElementState::COMING_SOON);
    EXPECT_EQ(nodes[15]->m_MapName->text(), "");
    EXPECT_FALSE(nodes[15]->m_MapIcon->enabled());
    EXPECT_EQ(nodes[2]->m_MapName->text(), "ENV_Canyon");

    EnvironmentMapElement& node = *nodes[0];
    for (const MapCase& c : {MapCase{MapElementState::SELECTED, true, true, false, false, false},
                             MapCase{MapElementState::AVAILABLE, false, false, false, false, false},
                             MapCase{MapElementState::LOCKED, false, false, true, false, false},
                             MapCase{MapElementState::COMING_SOON, false, false, true, true, true}}) {
        // The same node goes through the states in turn, so each call must also switch off the
        // marks left by the state before it.
        node.SetMapTo(c.state);
        const int state = static_cast<int>(c.state);
        EXPECT_EQ(node.m_Checkmark->activeSelf(), c.checkmark) << state;
        EXPECT_EQ(node.m_ActiveOutline->object().activeSelf(), c.outline) << state;
        EXPECT_EQ(node.m_InactiveIndicator->activeSelf(), c.inactive) << state;
        EXPECT_EQ(node.m_CloudMask->activeSelf(), c.clouds) << state;
        EXPECT_EQ(node.m_ComingSoonTxt->object().activeSelf(), c.comingSoon) << state;
    }

    // 12 / 5 = 2 whole environments are finished, so environment 2 is the one in progress. The
    // current index is set separately, because the map takes its selected node from that field.
    DataManager::GetRaceSettings().RaceNum = 12;
    environments->m_CurrentEnvironmentIndex = 2;
    environments->UpdateMap();
    EXPECT_EQ(nodes[1]->State, MapElementState::AVAILABLE);
    EXPECT_EQ(nodes[2]->State, MapElementState::SELECTED);
    EXPECT_EQ(nodes[3]->State, MapElementState::LOCKED);
    EXPECT_FLOAT_EQ(nodes[3]->m_Slider ? nodes[3]->m_Slider->value() : 0.0f, 0.0f);
    EXPECT_EQ(nodes[15]->State, MapElementState::COMING_SOON);
    // 71 / 5 = 14, so node 14 is reached. The current index is still 2, which is why the node is
    // available and not selected.
    DataManager::GetRaceSettings().RaceNum = 71;
    environments->UpdateMap();
    EXPECT_EQ(nodes[14]->State, MapElementState::AVAILABLE);
}

}  // namespace
