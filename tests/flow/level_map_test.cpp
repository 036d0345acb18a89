/*
 * Tests the level map from its rounding helpers up to its use over the real menu. Progress inside
 * an environment becomes a fraction, which the stepped fill snaps to one of a list of trail
 * values. The map test sets the race number, updates the map for 15 environments of 5 races, and
 * reads back clouds, trails, cursor and scroll position. The remaining tests cover the delayed
 * scroll to a new environment, the two ways back to the menu, and a slider that uses the same
 * stepped fill.
 */
#include "screens/new_level_map_view.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "screens/new_env_slider.h"
#include "screens/stepped_fill.h"
#include "tests/flow/race_flow_fixture.h"

namespace {

// Eleven ascending trail steps, 0 to 1 by tenths.
std::vector<float> ElevenSteps() {
    std::vector<float> steps;
    for (int i = 0; i <= 10; ++i) steps.push_back(i / 10.0f);
    return steps;
}

// Eleven steps have last index 10, so 0.25 gives 2.5 and rounds to the even 2, while 0.15 gives
// 1.5 and also rounds to 2, and 0.35 gives 3.5 and rounds to 4. Fractions outside 0 to 1 are held
// to the first or last step.
TEST(SteppedFillTest, TheStepIsTheFractionOfTheLastRoundedHalfToEven) {
    struct Case {
        float fraction;
        std::size_t step;
    };
    for (const Case& c : std::vector<Case>{{0.25f, 2}, {1.0f, 10}, {0.15f, 2}, {0.0f, 0}, {0.35f, 4}, {1.5f, 10},
                                           {-1.0f, 0}}) {
        EXPECT_EQ(SteppedIndex(c.fraction, 11), c.step) << c.fraction;
        EXPECT_FLOAT_EQ(SteppedFill(c.fraction, ElevenSteps()), c.step / 10.0f) << c.fraction;
    }
    // With a single step the last index is 0, so any fraction lands there; an empty list has no
    // step to read and fills to 0.
    EXPECT_EQ(SteppedIndex(0.7f, 1), 0u);
    EXPECT_FLOAT_EQ(SteppedFill(0.7f, {}), 0.0f);
}

// The game's own level map, shown over the menu of the real game scene.
class LevelMapTest : public RaceFlowFixture {
protected:
    LevelMapTest() {
        OpenMenu();
        map().Init({});
    }
    NewLevelMapView& map() { return *NewLevelMapView::Instance(); }
    LevelMapElement& node(int i) { return *map().m_Elements[static_cast<std::size_t>(i)]; }
    void Update(int raceNum, int currentEnv) {
        DataManager::GetRaceSettings().RaceNum = raceNum;
        map().UpdateMap(15, currentEnv, 5);
    }
    // The node the cursor sits on, or -1 when it is hidden or elsewhere.
    int CursorNode() {
        if (!map().m_CurrentCursor->object().activeSelf()) return -1;
        for (int i = 0; i < 15; ++i) {
            // The cursor is moved by giving it a new parent, so its node is found by comparing
            // parents and not positions.
            if (map().m_CurrentCursor->object().transform().parent() == &node(i).m_Picture->object().transform()) {
                return i;
            }
        }
        return -1;
    }
    float LayoutY() { return map().m_ParentLayout->object().transform().localPosition().y; }
    float NodeHeight() { return engine::RectTransform::On(node(0).object()).rect().height; }
};

TEST_F(LevelMapTest, NodesShowTheirProgressAndOnlyTheCurrentOneTakesAClick) {
    // One race number and current environment, with what the nodes should show for them.
    struct Case {
        int raceNum;
        int currentEnv;
        int reached;         // nodes 0 .. reached - 1 are out of the clouds
        float currentTrail;  // the current node's trail fill
        float fadingTrail;   // its next step
        int cursor;
    };
    const std::vector<Case> cases = {
        {0, 0, 1, 0.0f, 0.1f, 0},
        {7, 1, 2, 0.4f, 0.5f, 1},     // 7 mod 5 = 2 of 5 steps
        {71, 14, 15, 1.0f, 1.0f, 14}, // past the last environment every node is complete
        {0, -1, 0, 0.0f, 0.0f, -1},   // no normal environment: no current node
    };
    for (const Case& c : cases) {
        Update(c.raceNum, c.currentEnv);
        for (int i = 0; i < 15; ++i) {
            const bool reached = i < c.reached;
            EXPECT_EQ(node(i).m_Clouds->activeSelf(), !reached) << c.raceNum << " node " << i;
            EXPECT_EQ(node(i).hasClickAction(), i == c.currentEnv) << c.raceNum << " node " << i;
            // The current node is left out, as its trail is only partly filled and is checked
            // below.
            if (reached && i != c.currentEnv) EXPECT_FLOAT_EQ(node(i).m_Trail->fillAmount(), 1.0f);
        }
        if (c.currentEnv >= 0) {
            EXPECT_FLOAT_EQ(node(c.currentEnv).m_Trail->fillAmount(), c.currentTrail) << c.raceNum;
            EXPECT_TRUE(node(c.currentEnv).m_FadingTrail->object().activeSelf());
            // The fading trail runs one step ahead of the solid one: race 7 is 2/5 = 0.4, so it
            // shows 0.5. At a full trail there is no further step and both stay at 1.
            EXPECT_FLOAT_EQ(node(c.currentEnv).m_FadingTrail->fillAmount(), c.fadingTrail) << c.raceNum;
        }
        EXPECT_EQ(CursorNode(), c.cursor) << c.raceNum;
        EXPECT_FALSE(node(14).m_TrailParent->activeSelf()) << "the last node has no trail above it";
    }
}

TEST_F(LevelMapTest, ANewEnvironmentScrollsOneNodeAfterASecondAndTheCursorHops) {
    const float h = NodeHeight();
    const float b = static_cast<float>(map().m_ParentLayout->padding().bottom);
    ASSERT_GT(h, 0.0f);
    Update(12, 2);
    // The layout moves down by half a node, one node height for each environment up to and
    // including the current one, and the bottom padding: environment 2 gives three heights.
    EXPECT_NEAR(LayoutY(), -(0.5f * h + h * 3 + b), 0.01f);

    // This flag turns the next update into the animated one, which starts a node lower, at two
    // heights, with the cursor on environment 1.
    coordinator().ShouldShowMap = true;
    Update(12, 2);
    EXPECT_NEAR(LayoutY(), -(0.5f * h + h * 2 + b), 0.01f);
    EXPECT_EQ(CursorNode(), 1) << "the cursor starts on the previous environment";
    // Sixty frames end right at the one-second wait, so the tolerance is wider here in case the
    // scroll has just begun.
    world.Step(60, 1.0 / 60.0);
    EXPECT_NEAR(LayoutY(), -(0.5f * h + h * 2 + b), 0.5f) << "nothing moves in the first second";
    // 130 frames in all, about 2.2 s, by which time the scroll has ended and the cursor has
    // changed parent.
    world.Step(70, 1.0 / 60.0);
    EXPECT_NEAR(LayoutY(), -(0.5f * h + h * 3 + b), 0.01f);
    EXPECT_EQ(CursorNode(), 2);
}

TEST_F(LevelMapTest, ItsCloseAndTheCurrentNodeBringTheMenuBackWithTheMapHidden) {
    for (bool byNode : {false, true}) {
        coordinator().OpenMap();
        map().Show();
        // Makes node 0 the current one, since no other node would take the tap.
        Update(0, 0);
        // The tap has to wait until the map is really shown.
        ASSERT_TRUE(world.StepUntil([] { return Shown<NewLevelMapView>(); }, 60));
        if (byNode) {
            Tap(node(0).m_Picture->object());
        } else {
            // The close control is the view's last child, over the map.
            engine::Transform& root = map().object().transform();
            Tap(root.GetChild(root.childCount() - 1).object());
        }
        EXPECT_TRUE(world.StepUntil([this] { return Shown<MainMenuView>() && !map().IsVisible(); }, 60)) << byNode;
    }
}

TEST(NewEnvSliderTest, FillsToTheStepOfTheFraction) {
    engine::testing::TestWorld world;
    engine::Object* object = engine::Object::Create("slider");
    auto* slider = object->AddComponent<NewEnvSlider>();
    slider->m_Filling = object->AddComponent<engine::Image>();
    slider->m_Steps = ElevenSteps();
    slider->SetFilling(0.25f);
    EXPECT_FLOAT_EQ(slider->m_Filling->fillAmount(), 0.2f);
    slider->SetFillingAnimated(1.0f, 0.5f);
    // Forty frames are about 0.67 s, longer than the half-second animation, so the fill must have
    // reached its end.
    world.Step(40, 1.0 / 60.0);
    EXPECT_FLOAT_EQ(slider->m_Filling->fillAmount(), 1.0f);
}

}  // namespace
