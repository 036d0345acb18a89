/*
 * Checks several small screen helpers that share little but a test world: tips, the failure view,
 * the message that hides itself, the low-end device settings, rectangle edges and number texts.
 * Each test creates just the objects it needs and calls the helper directly instead of running a
 * game around it. DataManager is global and is therefore reset before and after each test. Where
 * time matters, the test steps the world by hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/quality_settings.h"
#include "engine/testing/test_world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "flow/data_manager.h"
#include "flow/localization.h"
#include "screens/delay_disable.h"
#include "screens/device_screen_handler.h"
#include "screens/failure_view.h"
#include "screens/incremental_tools_manager.h"
#include "screens/tip_view.h"

namespace {

using PelmakPackages::Tool::Localization;
using PelmakPackages::Tool::LocalizationPool;

// Resetting on both sides keeps counts left by another test out of this one and this one's counts
// out of the next.
class SmallScreensTest : public ::testing::Test {
protected:
    SmallScreensTest() { DataManager::ResetState(); }
    ~SmallScreensTest() override { DataManager::ResetState(); }

    engine::testing::TestWorld world;
};

// Hands back the view and, through text, the label it writes to, so the caller can read the
// result. It also replaces the global Localization, whose pool knows three keys; a tip outside
// tip_a to tip_c has no translation here.
TipView& MakeTipView(engine::testing::TestWorld& world, std::vector<std::string> tips, engine::Text*& text) {
    engine::World::BuildScope build(world.world());
    Localization::instance.reset();
    auto* localization = engine::Object::Create("Localization")->AddComponent<Localization>();
    localization->actualPool = std::make_shared<LocalizationPool>(*LocalizationPool::Parse(R"({"allNone": false,
        "localizationDictionaries": [{"language": "EN", "isIncluded": true, "dictionaries": [
        {"key": "tip_a", "value": "A"}, {"key": "tip_b", "value": "B"}, {"key": "tip_c", "value": "C"}]}]})"));
    engine::Object* object = engine::Object::Create("TipView");
    object->AddComponent<engine::CanvasGroup>();
    text = engine::Object::Create("Text", object)->AddComponent<engine::Text>();
    auto* tipView = object->AddComponent<TipView>();
    tipView->TipText() = text;
    tipView->m_Tips = std::move(tips);
    return *tipView;
}

TEST_F(SmallScreensTest, TheTipFollowsTheRaceCountAndNoTipsWriteNothing) {
    engine::Text* text = nullptr;
    TipView& tips = MakeTipView(world, {"tip_a", "tip_b", "tip_c"}, text);
    // With three tips, race count 7 picks index 7 mod 3 = 1, which is tip_b and reads "B".
    DataManager::GetGameSettings().SessionCount = 7;
    tips.Show();
    EXPECT_EQ(text->text(), "B");

    // An empty list has no index to pick and no length to divide by. The text must stay as it was,
    // while the view itself still appears.
    tips.m_Tips.clear();
    text->SetText("unchanged");
    tips.Show();
    EXPECT_EQ(text->text(), "unchanged");
    EXPECT_TRUE(tips.IsVisible());
}

TEST_F(SmallScreensTest, TheFailureViewShowsOnlyInTheFailurePhase) {
    engine::Object* object = engine::Object::Create("FailureView");
    object->AddComponent<engine::CanvasGroup>();
    auto* view = object->AddComponent<FailureView>();
    // Gives the view its first frame before phases are reported to it. The phase calls are then
    // made by hand, without a running game.
    world.Step();
    view->OnGamePhaseChanged(GamePhase::FAILURE);
    EXPECT_TRUE(view->IsVisible());
    view->OnGamePhaseChanged(GamePhase::MAIN_MENU);
    EXPECT_FALSE(view->IsVisible());
}

TEST_F(SmallScreensTest, AMessageHidesItselfAfterItsDurationOfRealPhysicsTime) {
    engine::Object* message = engine::Object::Create("Message");
    auto* delay = message->AddComponent<DelayDisable>();
    // Starts hidden, so SetEnable has to switch the object on as well as start the countdown.
    message->SetActive(false);

    delay->SetEnable(0.0f);  // keeps the 3 s it has
    EXPECT_EQ(delay->duration, 3.0f);
    delay->SetEnable(1.5f);
    engine::Time::SetTimeScale(0.5f);  // half as many steps, each covering twice the real time
    // 1.4 s is just short of the 1.5 s duration, and the next 0.2 s brings the total to 1.6 s. Had
    // the halved time scale slowed the countdown, the message would still be showing then.
    world.StepSeconds(1.4);
    EXPECT_TRUE(message->activeSelf());
    world.StepSeconds(0.2);
    EXPECT_FALSE(message->activeSelf());
}

TEST_F(SmallScreensTest, OnlyAnOldAndroidForcesTheLowEndSettings) {
    engine::Object* cameraObject = engine::Object::Create("Camera");
    // The camera is never passed to the helper, which has to find it in the world by itself.
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    engine::QualitySettings::SetNames({"Low", "Medium", "High"});
    engine::QualitySettings::SetQualityLevel(2);

    // An empty level stands for a device that is not Android, and 24 is the first level that
    // counts as new enough. Both must leave the view distance and the quality level alone.
    for (const std::optional<int> level : {std::optional<int>{}, std::optional<int>{24}}) {
        DeviceScreenHandler::ApplyLowEndSettings(level);
        EXPECT_EQ(camera->farClipPlane, 1000.0f);
        EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 2);
    }
    engine::Object::Create("Handler")->AddComponent<DeviceScreenHandler>();  // this desktop is no Android
    world.Step();
    EXPECT_EQ(camera->farClipPlane, 1000.0f);

    // 23 is the highest level treated as old: the view distance drops from 1000 to 500 and the
    // quality from index 2 to index 0, the lowest name in the list.
    DeviceScreenHandler::ApplyLowEndSettings(23);
    EXPECT_EQ(camera->farClipPlane, 500.0f);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 0);
}

TEST_F(SmallScreensTest, RectEdgesMoveOneOffsetCoordinate) {
    engine::Object* object = engine::Object::Create("Rect");
    auto& rect = engine::RectTransform::On(*object);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetOffsetMin({1, 2});
    rect.SetOffsetMax({-3, -4});
    // Left and bottom are stored as given in offsetMin. Right and top are distances inward from
    // the far edges, so they land in offsetMax with the sign turned: 20 becomes -20 and 30 becomes
    // -30.
    DeviceScreenHandler::SetLeft(rect, 10);
    DeviceScreenHandler::SetRight(rect, 20);
    DeviceScreenHandler::SetTop(rect, 30);
    DeviceScreenHandler::SetBottom(rect, 40);
    EXPECT_EQ(rect.offsetMin(), (engine::Vector2{10, 40}));
    EXPECT_EQ(rect.offsetMax(), (engine::Vector2{-20, -30}));
}

TEST_F(SmallScreensTest, NumbersRoundToHundredsAndFormatInThousands) {
    EXPECT_EQ(Incremental_ToolsManager::RoundThousand(1999), 1900);
    // Rounding goes toward zero on both sides: 1999 drops to 1900, and -150 rises to -100 rather
    // than falling to -200.
    EXPECT_EQ(Incremental_ToolsManager::RoundThousand(-150), -100);
    // The number is divided by 1000 and written without trailing zeros, so 1000 gives "1K" and not
    // "1.0K". The sign stays in front and up to three decimals appear, as in "-1.234K".
    EXPECT_EQ(Incremental_ToolsManager::FormatThousand(2500), "2.5K");
    EXPECT_EQ(Incremental_ToolsManager::FormatThousand(1000), "1K");
    EXPECT_EQ(Incremental_ToolsManager::FormatThousand(-1234), "-1.234K");
}

}  // namespace
