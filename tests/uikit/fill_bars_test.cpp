/*
 * Tests a slider bar whose fill is a share of its width, a health bar made of four such sliders
 * and a counting label, and the colour helpers. Fills set directly can be read at once, while
 * animated ones need the world to be stepped. The health-bar fixture extends the slider fixture
 * and hands the widget the bars it made, so the results are read back from those sliders and the
 * label.
 */
#include <array>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kit_fixture.h"
#include "uikit/color_utils.h"
#include "uikit/pon_health_bar.h"
#include "uikit/pon_slider.h"

namespace kit_testing {
namespace {

using Pelmak::UI::ColorUtils;
using Pelmak::UI::PonHealthBar;
using Pelmak::UI::PonSlider;

class FillBarTest : public KitFixture {
protected:
    // The side must be chosen before Init, which turns it into the pivot. Offset 100 and width 200
    // put the left edge on the canvas centre, x = 540, and the right edge at 740.
    PonSlider& Bar(const std::string& name, bool leftToRight = true) {
        engine::RectTransform& rect = Box(name, nullptr, engine::Vector2(100.0f, 0.0f), engine::Vector2(200.0f, 20.0f));
        rect.object().AddComponent<engine::Image>();
        auto* bar = rect.object().AddComponent<PonSlider>();
        bar->leftToRight = leftToRight;
        bar->Init();
        return *bar;
    }
    static float Width(const PonSlider& bar) { return engine::RectTransform::On(bar.object()).sizeDelta().x; }
};

struct FillCall {
    enum { Fill, Current } kind;
    float value;
    float expectedFill;
};

TEST_F(FillBarTest, SetFillIgnoresSmallChangesFromTheLastRequestAndClamps) {
    PonSlider& bar = Bar("Bar");
    // The order matters: the slider keeps the last request apart from the present fill, and a row
    // is compared with what the rows before it left.
    const FillCall calls[] = {
        {FillCall::Fill, 0.5f, 0.5f},      // the first call always applies
        {FillCall::Fill, 0.505f, 0.5f},    // within 0.01 of the last request
        {FillCall::Fill, 1.5f, 1.0f},      // clamped, but 1.5 is what is remembered
        {FillCall::Fill, 1.495f, 1.0f},    // within 0.01 of 1.5
        {FillCall::Current, 0.2f, 0.2f},   // set as it is
        {FillCall::Fill, 1.505f, 0.2f},    // still compared with 1.5, not with the present 0.2
        {FillCall::Fill, 0.0f, 0.0f},
    };
    for (const FillCall& call : calls) {
        if (call.kind == FillCall::Fill) {
            bar.SetFill(call.value);
        } else {
            bar.SetCurrentFill(call.value);
        }
        EXPECT_FLOAT_EQ(bar.CurrentFill(), call.expectedFill) << call.value;
        EXPECT_FLOAT_EQ(Width(bar), 200.0f * call.expectedFill) << call.value;
    }
    EXPECT_FLOAT_EQ(bar.lastFill(), 0.0f);
}

TEST_F(FillBarTest, InitKeepsTheBarInPlaceAndFillsFromItsFixedSide) {
    for (bool leftToRight : {true, false}) {
        PonSlider& bar = Bar(leftToRight ? "Left" : "Right", leftToRight);
        const auto& rect = engine::RectTransform::On(bar.object());
        const auto corners = rect.GetWorldCorners();
        // A pivot of 0 or 1 at an unchanged position would shift the bar by half its width, 100,
        // so Init has to move the position too.
        EXPECT_EQ(rect.pivot(), engine::Vector2(leftToRight ? 0.0f : 1.0f, 0.5f));
        EXPECT_NEAR(corners[0].x, 540.0f + 0.0f, 1e-3f) << "the rectangle stayed where it was";
        EXPECT_NEAR(corners[2].x, 540.0f + 200.0f, 1e-3f);
        // A quarter of 200 is 50: the left bar keeps 540 and ends at 590, the right one keeps 740
        // and starts at 690.
        bar.SetFill(0.25f);
        const auto filled = rect.GetWorldCorners();
        EXPECT_NEAR(filled[0].x, leftToRight ? 540.0f : 690.0f, 1e-3f);
        EXPECT_NEAR(filled[2].x, leftToRight ? 590.0f : 740.0f, 1e-3f);
    }
}

TEST_F(FillBarTest, AnAnimatedFillTweensOutCircAndANewOneCarriesOnFromThePresentFill) {
    PonSlider& bar = Bar("Bar");
    bar.SetAnimatedFill(0.0f);
    EXPECT_FLOAT_EQ(bar.CurrentFill(), 1.0f) << "a tween never completes when made";
    m_World.StepSeconds(0.35);
    const float halfway = bar.CurrentFill();
    // At half time out-circ gives sqrt(1 - 0.25) = 0.87, so the fill is down to about 0.13.
    EXPECT_LT(halfway, 0.3f) << "out-circ has covered most of the way by half time";
    EXPECT_GT(halfway, 0.0f);
    bar.SetAnimatedFill(1.0f);
    m_World.Step(1);
    EXPECT_GT(bar.CurrentFill(), halfway);
    // Out-circ is steepest at its start: one 1/60-s frame of 0.7 s covers about 0.22 of the way,
    // here some 0.19, so the bound of 0.2 is close.
    EXPECT_LT(bar.CurrentFill(), halfway + 0.2f);
    m_World.StepSeconds(0.8);
    EXPECT_FLOAT_EQ(bar.CurrentFill(), 1.0f);
}

class HealthBarTest : public FillBarTest {
protected:
    void SetUp() override {
        FillBarTest::SetUp();
        engine::RectTransform& root = Box("Health", nullptr, engine::Vector2(0.0f), engine::Vector2(200.0f, 20.0f));
        healthBar = root.object().AddComponent<PonHealthBar>();
        healthBar->inner = engine::Ref<engine::RectTransform>(&root);
        healthBar->damage = engine::Ref<PonSlider>(&Bar("Damage"));
        healthBar->health = engine::Ref<PonSlider>(&Bar("Health"));
        healthBar->highlightYellow = engine::Ref<PonSlider>(&Bar("Yellow"));
        healthBar->highlightWhite = engine::Ref<PonSlider>(&Bar("White"));
        label = &engine::DefaultControls::CreateText(canvasObject(), "");
        healthBar->label = engine::Ref<engine::Text>(label);
        healthBar->labelFormat = "{0}/{1}";
    }

    PonHealthBar* healthBar = nullptr;
    engine::Text* label = nullptr;
};

TEST_F(HealthBarTest, TheCounterCarriesOnFromItsLastValueAlsoAfterSet) {
    healthBar->Animate(100, 50);
    m_World.StepSeconds(0.6);
    EXPECT_EQ(label->text(), "50/100");
    EXPECT_FLOAT_EQ(healthBar->health->CurrentFill(), 0.5f);
    EXPECT_FLOAT_EQ(healthBar->damage->CurrentFill(), 0.5f);
    EXPECT_EQ(healthBar->highlightWhite->GetGraphic()->color().a, 0.0f) << "the white layer faded";

    // Set writes the health bar and the label at once but leaves the counter's own value at 50,
    // where the next Animate starts.
    healthBar->Set(100, 80);
    EXPECT_EQ(label->text(), "80/100");
    EXPECT_FLOAT_EQ(healthBar->health->CurrentFill(), 0.8f);
    EXPECT_FLOAT_EQ(healthBar->highlightWhite->CurrentFill(), 1.0f) << "the white layer is only faded";

    healthBar->Animate(100, 20);
    m_World.Step(2);
    // stoi stops at the slash, so "48/100" reads as 48.
    const int shown = std::stoi(label->text());
    EXPECT_LE(shown, 50) << "counts on from 50, not from 80";
    EXPECT_GT(shown, 20);
    m_World.StepSeconds(0.6);
    EXPECT_EQ(label->text(), "20/100");
}

TEST_F(HealthBarTest, KicksInQuickSuccessionEndAtTheBarsRestScale) {
    m_World.Step(1);
    healthBar->Animate(100, 80);
    m_World.StepSeconds(0.2);
    // The first kick must still be above rest here; a second one that took this larger scale as
    // its base would leave the bar too big.
    ASSERT_GT(healthBar->inner->transform().localScale().x, 1.0f);
    healthBar->Animate(100, 60);  // while the first kick is under way
    m_World.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(healthBar->inner->transform().localScale().x, 1.0f);
}

// A maximum of 0 would divide by zero and -3 would give a negative share; both show 0, while the
// label still prints the raw numbers.
TEST_F(HealthBarTest, AMaximumOfZeroOrLessShowsAnEmptyBar) {
    healthBar->Set(0, 5);
    EXPECT_EQ(healthBar->health->CurrentFill(), 0.0f);
    EXPECT_EQ(Width(*healthBar->health), 0.0f);
    healthBar->Set(100, 100);
    healthBar->Animate(-3, 5);
    m_World.StepSeconds(0.6);
    EXPECT_EQ(healthBar->health->CurrentFill(), 0.0f);
    EXPECT_EQ(healthBar->damage->CurrentFill(), 0.0f);
    EXPECT_EQ(label->text(), "5/-3");
}

TEST(ColorUtilsTest, ProportionalColoursRoundHalvesToEvenAndIgnoreInputAlphas) {
    // Both alphas are below 1, yet the result is opaque; 0.2 of 255 is 51 and 0.6 is 153.
    const engine::Color base(0.0f, 0.2f, 1.0f, 0.3f), target(1.0f, 0.6f, 0.0f, 0.0f);
    EXPECT_EQ(ColorUtils::GetProportionalColor(base, target, 0.0f), engine::Color32(0, 51, 255, 255));
    EXPECT_EQ(ColorUtils::GetProportionalColor(base, target, 1.0f), engine::Color32(255, 153, 0, 255));
    EXPECT_EQ(ColorUtils::GetProportionalColor(engine::Color::black, engine::Color::white, 0.5f).r, 128);  // 127.5

    const float half = 126.5f / 255.0f;
    // The half-way case needs exactly 126.5 after float rounding. It rounds to the even 126, where
    // rounding halves up would give 127; 127.5 goes to 128 either way.
    ASSERT_EQ(half * 255.0f, 126.5f);
    EXPECT_EQ(ColorUtils::GetProportionalAlpha(engine::Color(1.0f, 0.0f, 0.5f, half), 1.0f),
              engine::Color32(255, 0, 128, 126));
    // Here the input's alpha does count, multiplied by the share: 1 * 0.5 * 255 = 127.5.
    EXPECT_EQ(ColorUtils::GetProportionalAlpha(engine::Color(1.0f, 1.0f, 1.0f, 1.0f), 0.5f).a, 128);

    EXPECT_THROW(ColorUtils::GetProportionalColor(engine::Color::black, engine::Color::white, 1.5f), std::out_of_range);
    EXPECT_THROW(ColorUtils::GetProportionalAlpha(engine::Color::white, -0.1f), std::out_of_range);
}

TEST(ColorUtilsTest, FromArrayTakesTheFourthElementOnlyWhenThereAreFour) {
    const std::array four{0.1f, 0.2f, 0.3f, 0.4f};
    const std::array three{0.1f, 0.2f, 0.3f};
    const std::array two{0.1f, 0.2f};
    EXPECT_EQ(ColorUtils::FromArray(four), engine::Color(0.1f, 0.2f, 0.3f, 0.4f));
    // Three elements take the alpha from the second argument, 1 if it is left out; two are too few
    // and throw.
    EXPECT_EQ(ColorUtils::FromArray(three), engine::Color(0.1f, 0.2f, 0.3f, 1.0f));
    EXPECT_EQ(ColorUtils::FromArray(three, 0.5f), engine::Color(0.1f, 0.2f, 0.3f, 0.5f));
    EXPECT_THROW(ColorUtils::FromArray(two), std::invalid_argument);
}

}  // namespace
}  // namespace kit_testing
