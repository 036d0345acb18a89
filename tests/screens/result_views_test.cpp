/*
 * Builds a target success view with the widgets it writes, calls it directly and reads the widgets
 * back. The fixture creates the labels, the coins line and the banners in its constructor, and two
 * small helpers turn their active flags into values a table can hold. The score indicator's test
 * needs none of that and sets up its own world with a camera, a scaled parent and a label.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/object.h"
#include "engine/testing/test_world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "race/target_mode_score_indicator.h"
#include "screens/target_success_view.h"

namespace {

class TargetSuccessViewTest : public ::testing::Test {
protected:
    TargetSuccessViewTest() {
        engine::World::BuildScope build(world.world());
        engine::Object* root = engine::Object::Create("TargetSuccessView");
        root->AddComponent<engine::CanvasGroup>();
        view = root->AddComponent<TargetSuccessView>();
        auto label = [root](const char* name) {
            return engine::Object::Create(name, root)->AddComponent<engine::Text>();
        };
        view->m_ScoreLabel = label("Score");
        view->m_CoinsLabel = label("Coins");
        view->m_TotalLabel = label("Total");
        view->m_CoinsContainer = engine::Object::Create("CoinsLine", root);
        view->m_TargetModeBanner = engine::Object::Create("Target", root);
        view->m_EndlessModeBanner = engine::Object::Create("Endless", root);
        view->m_BowlingModeBanner = engine::Object::Create("Bowling", root);
    }

    bool CoinsLine() const { return view->m_CoinsContainer->activeSelf(); }
    // One letter for each active banner, in fixed order, so an exact comparison also catches an
    // extra one: two at once would read "TE".
    std::string Banners() const {
        return std::string(view->m_TargetModeBanner->activeSelf() ? "T" : "") +
               (view->m_EndlessModeBanner->activeSelf() ? "E" : "") +
               (view->m_BowlingModeBanner->activeSelf() ? "B" : "");
    }

    engine::testing::TestWorld world;
    TargetSuccessView* view = nullptr;
};

TEST_F(TargetSuccessViewTest, TheValuesFollowTheModeWithAndWithoutCoins) {
    struct Case {
        GameMode mode;
        std::string banners;
        bool coinsLineKept;  // of the score-only form, after the coins form showed the line
    };
    // One view goes through all four modes in turn, so a banner left over from the mode before
    // would show up as an extra letter.
    for (const Case& c : {Case{GameMode::Normal, "", false}, Case{GameMode::TargetMode, "T", true},
                          Case{GameMode::Endless, "E", false}, Case{GameMode::BowlingMode, "B", false}}) {
        view->SetValues(c.mode, 30, 12);
        EXPECT_TRUE(CoinsLine());
        EXPECT_EQ(Banners(), c.banners);
        EXPECT_EQ(view->m_ScoreLabel->text(), "30");
        EXPECT_EQ(view->m_CoinsLabel->text(), "12");
        EXPECT_EQ(view->m_TotalLabel->text(), "42");

        // Without a coins argument the total is the score alone, 25, and not 25 + 12 from the call
        // before.
        view->SetValues(c.mode, 25);
        EXPECT_EQ(CoinsLine(), c.coinsLineKept);
        EXPECT_EQ(view->m_ScoreLabel->text(), "25");
        EXPECT_EQ(view->m_TotalLabel->text(), "25");
    }
    EXPECT_THROW(view->SetValues(static_cast<GameMode>(7), 1), std::out_of_range);
}

TEST_F(TargetSuccessViewTest, OnlyAFailureShowsIt) {
    // The failure comes first so that the later check sees a visible view being hidden, not one
    // that was never shown.
    view->OnGamePhaseChanged(GamePhase::FAILURE);
    EXPECT_TRUE(view->IsVisible());
    view->OnGamePhaseChanged(GamePhase::SUCCESS);
    EXPECT_FALSE(view->IsVisible());
}

TEST(TargetModeScoreIndicatorTest, ALabelSixteenUnitsAwayHasAWorldScaleOfFourUnderAnyParent) {
    engine::testing::TestWorld world;
    engine::World::BuildScope build(world.world());
    engine::Object* camera = engine::Object::Create("Camera");
    engine::Object* parent = engine::Object::Create("Ring");
    // Under a parent of scale 2, writing 4 straight into the label's local scale would measure 8
    // in the world.
    parent->transform().SetLocalScale(engine::Vector3(2.0f));
    parent->transform().SetEulerAngles({0.0f, 30.0f, 0.0f});
    engine::Object* object = engine::Object::Create("Label", parent);
    object->transform().SetPosition({0.0f, 0.0f, 16.0f});
    auto* indicator = object->AddComponent<Kestrune::UI::View::TargetModeScoreIndicator>();
    indicator->DoScale(camera->transform());
    const engine::Vector3 size = object->transform().lossyScale();
    EXPECT_NEAR(size.x, 4.0f, 1e-4f);
    EXPECT_NEAR(size.y, 4.0f, 1e-4f);
    EXPECT_NEAR(size.z, 4.0f, 1e-4f);
    EXPECT_NEAR(object->transform().eulerAngles().y, 30.0f, 1e-3f) << "the label keeps its rotation";
}

}  // namespace
