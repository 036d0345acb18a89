#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/input_system.h"
#include "engine/input/scripted_input.h"
#include "engine/ui/default_controls.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "ui_fixture.h"

namespace engine::testing {
namespace {

class WidgetsTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        DefaultControls::CreateEventSystem();
    }

    void Play(ScriptedInput& script, int frames) {
        m_World.world().System<InputSystem>().Play(std::make_shared<ScriptedInput>(script));
        m_World.Step(frames);
    }

    Object& canvas() { return m_Canvas->object(); }
};

constexpr Vector2 kCentre{540.0f, 960.0f};

TEST_F(WidgetsTest, AnIntegerFieldTakesTypedDigitsOnlyAndEndsOnReturn) {
    InputField& field = DefaultControls::CreateInputField(canvas(), "Amount");
    field.contentType = InputField::ContentType::IntegerNumber;
    field.characterLimit = 4;
    std::vector<std::string> changes, ends;
    field.onValueChanged.Add([&](const std::string& t) { changes.push_back(t); });
    field.onEndEdit.Add([&](const std::string& t) { ends.push_back(t); });

    Play(ScriptedInput().Type("12"), 2);
    EXPECT_EQ(field.text(), "");  // not focused yet
    Play(ScriptedInput().Tap(kCentre).Type("-4a5.67").Key(KeyCode::Backspace).Key(KeyCode::Return), 6);
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(field.text(), "-45");  // the minus leads, letters and points are refused, 4 characters at most
    EXPECT_EQ(changes, (std::vector<std::string>{"-456", "-45"}));
    EXPECT_EQ(ends, (std::vector<std::string>{"-45"}));
    EXPECT_EQ(field.textComponent->text(), "-45");
    EXPECT_FALSE(field.placeholder->enabled());
}

TEST_F(WidgetsTest, ContentTypesFilterWhatIsTyped) {
    InputField& field = DefaultControls::CreateInputField(canvas(), "");
    struct Case {
        InputField::ContentType type;
        std::string typed, kept, shown;
    };
    const Case cases[] = {
        {InputField::ContentType::DecimalNumber, "-1.5.2x", "-1.52", "-1.52"},
        {InputField::ContentType::Alphanumeric, "ab_1 C!", "ab1C", "ab1C"},
        {InputField::ContentType::Name, " joHN  o'neil", "John O'neil", "John O'neil"},
        {InputField::ContentType::Password, "pä55", "pä55", "****"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        field.contentType = c.type;
        field.SetText(c.typed);
        EXPECT_EQ(field.text(), c.kept);
        EXPECT_EQ(field.textComponent->text(), c.shown);
    }
}

TEST_F(WidgetsTest, TogglesInAGroupKeepOneOn) {
    ToggleGroup* group = canvas().AddComponent<ToggleGroup>();
    Toggle& a = DefaultControls::CreateToggle(canvas(), "a");
    Toggle& b = DefaultControls::CreateToggle(canvas(), "b");
    RectTransform::On(b.object()).SetAnchoredPosition(Vector2(0, -200));
    b.SetIsOn(false);
    a.SetGroup(group);
    b.SetGroup(group);
    Play(ScriptedInput().Tap(kCentre + Vector2(0, -200)), 2);
    EXPECT_TRUE(b.isOn());
    EXPECT_FALSE(a.isOn());
    Play(ScriptedInput().Tap(kCentre + Vector2(0, -200)), 2);
    EXPECT_TRUE(b.isOn());  // the last one on stays on
    group->allowSwitchOff = true;
    Play(ScriptedInput().Tap(kCentre + Vector2(0, -200)), 2);
    EXPECT_FALSE(b.isOn());
}

TEST_F(WidgetsTest, ASliderFollowsThePointerAlongItsTrack) {
    Slider& slider = DefaultControls::CreateSlider(canvas());
    slider.SetMaxValue(10.0f);
    slider.SetWholeNumbers(true);
    float reported = -1.0f;
    slider.onValueChanged.Add([&](float v) { reported = v; });
    // The handle slides over 460 of the slider's 500 units; a press 115 right of centre is three quarters along.
    Play(ScriptedInput().Press(kCentre + Vector2(115, 0)), 2);
    EXPECT_EQ(slider.value(), 8.0f);  // 7.5 rounds to even
    EXPECT_EQ(reported, 8.0f);
    Play(ScriptedInput().DragTo(kCentre + Vector2(-400, 0), 2).Release(), 4);
    EXPECT_EQ(slider.value(), 0.0f);
    EXPECT_EQ(slider.fillRect->anchorMax().x, 0.0f);
}

TEST_F(WidgetsTest, ADropdownOpensAListAndAClickOnAnItemChoosesIt) {
    Dropdown& dropdown = DefaultControls::CreateDropdown(canvas(), {"Low", "Medium", "High"});
    int chosen = -1;
    dropdown.onValueChanged.Add([&](int v) { chosen = v; });
    EXPECT_EQ(dropdown.captionText->text(), "Low");
    Play(ScriptedInput().Tap(kCentre), 2);
    ASSERT_TRUE(dropdown.IsExpanded());
    // The list opens below the 70-high dropdown with 60-high items: the third item's centre.
    Play(ScriptedInput().Tap(kCentre + Vector2(0, -35 - 60 * 2 - 30)), 2);
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(chosen, 2);
    EXPECT_EQ(dropdown.captionText->text(), "High");
    // A click beside an open list closes it and chooses nothing.
    Play(ScriptedInput().Tap(kCentre), 2);
    Play(ScriptedInput().Tap(Vector2(50, 1800)), 2);
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(dropdown.value(), 2);
}

}  // namespace
}  // namespace engine::testing
