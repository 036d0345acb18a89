/*
 * Tests a loading panel's fades and a popup's life cycle. The panel can be faded by tweens or by
 * coroutines, or switched at once, and its six events are logged as strings in one list, so a test
 * checks order and content visibility together. The popup part shares the fixture for its world
 * alone and drives a small concrete popup through its untyped base.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/time/time.h"
#include "kit_fixture.h"
#include "uikit/pon_loading_panel.h"
#include "uikit/pon_popup.h"

namespace kit_testing {
namespace {

using Pelmak::UI::PonLoadingPanel;

class LoadingPanelTest : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        // Keeps the panel from starting until its references and settings are filled in below.
        engine::World::BuildScope build(m_World.world());
        engine::RectTransform& rect = Box("Loading", nullptr, engine::Vector2(0.0f), engine::Vector2(400.0f));
        group = rect.object().AddComponent<engine::CanvasGroup>();
        content = engine::Object::Create("Spinner", &rect.object());
        panel = rect.object().AddComponent<PonLoadingPanel>();
        panel->fadeContent = engine::Ref<engine::CanvasGroup>(group);
        panel->content = engine::Ref<engine::Object>(content);
        // Linear eases make the alpha follow the share of the time gone by.
        panel->fadeInSettings = {1.0f, engine::Ease::Linear};
        panel->fadeOutSettings = {0.5f, engine::Ease::Linear};
        for (auto [event, name] : {std::pair{&panel->FadeInStart, "in start"}, {&panel->FadeInComplete, "in complete"},
                                   {&panel->FadeOutStart, "out start"}, {&panel->FadeOutComplete, "out complete"},
                                   {&panel->TurnOnComplete, "on"}, {&panel->TurnOffComplete, "off"}}) {
            // The name becomes a string because two character pointers cannot be joined with +.
            // The suffix is taken while the event is raised, so it shows whether the content was
            // switched before or after.
            event->Add([this, name = std::string(name)](PonLoadingPanel& source) {
                EXPECT_EQ(&source, panel);
                events.push_back(name + (content->activeSelf() ? " shown" : ""));
            });
        }
    }

    engine::CanvasGroup* group = nullptr;
    engine::Object* content = nullptr;
    PonLoadingPanel* panel = nullptr;
    std::vector<std::string> events;
};

TEST_F(LoadingPanelTest, TweenFadesShowTheContentOnlyWhenFullyIn) {
    m_World.Step(1);
    EXPECT_EQ(group->alpha, 0.0f);
    EXPECT_FALSE(content->activeSelf());

    panel->FadeIn();
    m_World.StepSeconds(0.5);
    EXPECT_NEAR(group->alpha, 0.5f, 0.02f);
    EXPECT_FALSE(content->activeSelf());
    m_World.StepSeconds(0.6);
    EXPECT_EQ(group->alpha, 1.0f);
    panel->FadeOut();
    m_World.StepSeconds(0.6);
    EXPECT_EQ(group->alpha, 0.0f);
    // "out start" has no suffix: the content is hidden before that event is raised.
    EXPECT_EQ(events, (std::vector<std::string>{"in start", "in complete shown", "out start", "out complete"}));

    group->alpha = 0.5f;  // a fade-in tweens from the present alpha
    panel->FadeIn();
    m_World.StepSeconds(0.5);
    EXPECT_NEAR(group->alpha, 0.75f, 0.02f);
}

TEST_F(LoadingPanelTest, RoutineFadesStepOnRealTimeAndLeaveTheContent) {
    m_World.Step(1);
    // With game time stopped, a fade can move on real time alone.
    engine::Time::SetTimeScale(0.0f);
    panel->fadeInSettings = {0.5f, engine::Ease::Linear};
    panel->StartCoroutine(panel->FadeInAsync());
    // StartCoroutine runs the routine up to its first wait, so alpha is (1/60) / 0.5 = 0.033
    // before a step; this lead stays in the value checked below.
    EXPECT_NEAR(group->alpha, 1.0f / 60.0f / 0.5f, 1e-4f) << "the first step already adds a frame";
    m_World.StepSeconds(0.25);
    EXPECT_NEAR(group->alpha, 0.5f + 1.0f / 30.0f, 0.02f);
    m_World.StepSeconds(0.3);
    EXPECT_EQ(events, (std::vector<std::string>{"in start", "in complete"}));
    EXPECT_FALSE(content->activeSelf());

    panel->StartCoroutine(panel->FadeOutAsync());
    m_World.StepSeconds(0.6);
    EXPECT_LE(group->alpha, 0.0f + 1e-6f);
    EXPECT_EQ(events.back(), "out complete");
}

TEST_F(LoadingPanelTest, ARoutineFadeOfNoDurationStartsAndCompletesAtOnce) {
    m_World.Step(1);
    group->alpha = 0.3f;
    panel->fadeOutSettings = {0.0f, engine::Ease::Linear};
    panel->StartCoroutine(panel->FadeOutAsync());
    EXPECT_EQ(events, (std::vector<std::string>{"out start", "out complete"}));
    // A fade of no duration raises its two events inside StartCoroutine and leaves alpha as it
    // was, not at the end value.
    EXPECT_EQ(group->alpha, 0.3f);

    panel->TurnOn();
    EXPECT_EQ(group->alpha, 1.0f);
    panel->TurnOff();
    // The content is switched on before "on" is raised and off before "off".
    EXPECT_EQ(events, (std::vector<std::string>{"out start", "out complete", "on shown", "off"}));
}

// A popup of the kind a screen would make: it opens with its own record and raises its four events in order.
struct CoinsData : Pelmak::UI::PonPopupData {
    int coins = 0;
};

class CoinsPopup : public Pelmak::UI::PonPopup<CoinsData> {
public:
    void Open(std::shared_ptr<Pelmak::UI::PonPopupData> data) override {
        // Null data or a record of another type leaves -1, which can be told from the 0 of a popup
        // not yet opened.
        coins = std::dynamic_pointer_cast<CoinsData>(data) ? std::dynamic_pointer_cast<CoinsData>(data)->coins : -1;
        OnPopupOpening();
        OnPopupOpened();
    }
    void Close() override {
        OnPopupClosing();
        OnPopupClosed();
    }
    void CloseInstant() override { Close(); }
    int coins = 0;
};

TEST_F(LoadingPanelTest, APopupKnowsItsDataTypeAndRaisesItsLifecycle) {
    auto* popup = engine::Object::Create("Popup")->AddComponent<CoinsPopup>();
    EXPECT_EQ(popup->DataType, std::type_index(typeid(CoinsData)));
    std::vector<std::string> lifecycle;
    // Calls through the base reach CoinsPopup's overrides, and the events hand over the popup as
    // the base type too.
    Pelmak::UI::PonPopup<>& base = *popup;
    base.PopupOpening.Add([&](Pelmak::UI::PonPopup<>& p) { lifecycle.push_back(p.name() + " opening"); });
    base.PopupOpened.Add([&](Pelmak::UI::PonPopup<>&) { lifecycle.push_back("opened"); });
    base.PopupClosing.Add([&](Pelmak::UI::PonPopup<>&) { lifecycle.push_back("closing"); });
    base.PopupClosed.Add([&](Pelmak::UI::PonPopup<>&) { lifecycle.push_back("closed"); });
    auto data = std::make_shared<CoinsData>();
    data->coins = 50;
    base.Open(data);
    base.Close();
    EXPECT_EQ(popup->coins, 50);
    EXPECT_EQ(lifecycle, (std::vector<std::string>{"Popup opening", "opened", "closing", "closed"}));
}

}  // namespace
}  // namespace kit_testing
