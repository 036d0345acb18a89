/*
 * Assembles the milestone track as a tree of UI objects and wires its parts into one Totalizer
 * component. BuildTotalizer lays a fill with its slider over a dark bar, adds a row to hold the
 * milestones and gives the Totalizer references to both. The milestones themselves come from two
 * prefabs that share BuildMilestone as their recipe and differ in name, badge size and unlocked
 * colour. The caller gets the Totalizer back with its tree already hidden.
 */
#include "content/totalizer_views.h"

#include <string>

#include "content/coin_sprite.h"
#include "content/view_builders.h"
#include "engine/ui/button.h"
#include "engine/ui/default_controls.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "screens/ui_circle.h"
#include "uikit/pon_pulse.h"

namespace content {

namespace {

using engine::Color;
using engine::Vector2;
using namespace view_builders;

constexpr Vector2 kTrackSize{900.0f, 220.0f};
constexpr Vector2 kTrackPosition{0.0f, 180.0f};
// The bar takes only 36 of the track's 220 units of height, which leaves room for badges of up to
// 150 standing over it.
constexpr float kBarHeight = 36.0f;
constexpr float kBadgeSize = 120.0f;
constexpr float kFancyBadgeSize = 150.0f;
constexpr Vector2 kIconSize{70.0f, 70.0f};
constexpr int kRequirementFontSize = 30;
constexpr Color kBarColor{0.08f, 0.1f, 0.25f, 0.9f};
constexpr Color kFillColor{0.6f, 0.35f, 1.0f, 1.0f};
constexpr Color kLockedColor{0.35f, 0.35f, 0.42f, 1.0f};
constexpr Color kBlueColor{0.2f, 0.55f, 1.0f, 1.0f};
constexpr Color kGoldColor{1.0f, 0.75f, 0.15f, 1.0f};
constexpr Color kCollectedColor{0.3f, 0.8f, 0.35f, 1.0f};

engine::Object& Disc(engine::Object& parent, const std::string& name, float diameter, Color color) {
    engine::RectTransform& rect = engine::DefaultControls::CreateUIObject(name, &parent);
    rect.SetSizeDelta(Vector2(diameter));
    auto* circle = rect.object().AddComponent<UICircle>();
    circle->Sides = 32;
    circle->SetColor(color);
    // The disc is decoration: presses are left to the cell's own image.
    circle->raycastTarget = false;
    return rect.object();
}

// A milestone fills one equal share of the bar; its badge stands at the share's right end, where the fill
// reaches it.
engine::Object* BuildMilestone(const std::string& name, float badgeSize, Color unlockedColor) {
    engine::RectTransform& cell = engine::DefaultControls::CreateUIObject(name, nullptr);
    engine::Image& hit = *cell.object().AddComponent<engine::Image>();
    // Alpha 0 hides this image, but it still receives presses, so the whole cell works as the
    // button and not just the badge.
    hit.SetColor(Color(1.0f, 1.0f, 1.0f, 0.0f));
    auto* milestone = cell.object().AddComponent<UI::Totalizer::Milestone>();
    auto* button = cell.object().AddComponent<engine::Button>();
    // The handler holds a Ref and tests it on each press, so it does nothing once the milestone is
    // gone.
    button->onClick.Add([target = engine::Ref<UI::Totalizer::Milestone>(milestone)] {
        if (auto* pressed = target.get()) pressed->DidPressMe();
    });

    engine::RectTransform& badge = engine::DefaultControls::CreateUIObject("Badge", &cell.object());
    // Measured from the middle of the cell's right edge, the badge moves left by half its own
    // size, -60 for a 120 badge and -75 for a 150 one, and up by 20.
    Place(badge, Vector2(1.0f, 0.5f), Vector2(-badgeSize * 0.5f, 20.0f)).SetSizeDelta(Vector2(badgeSize));
    badge.object().AddComponent<Pelmak::UI::PonPulse>()->moveEnabled = false;
    // The three states are discs of one size on one spot, told apart by colour. The milestone
    // holds each as a separate object.
    milestone->locked = &Disc(badge.object(), "Locked", badgeSize, kLockedColor);
    milestone->unlocked = &Disc(badge.object(), "Unlocked", badgeSize, unlockedColor);
    milestone->collected = &Disc(badge.object(), "Collected", badgeSize, kCollectedColor);

    // Created after the discs, so that sibling order draws the icon over them.
    engine::Image& icon = engine::DefaultControls::CreateImage(badge.object());
    icon.rectTransform().SetSizeDelta(kIconSize);
    icon.raycastTarget = false;
    milestone->bigIcon = &icon;
    milestone->text = &Label(badge.object(), "", Vector2(0.5f, 0.0f), Vector2(0.0f, -24.0f), kRequirementFontSize);
    return &cell.object();
}

}  // namespace

UI::Totalizer::Totalizer& BuildTotalizer(engine::Object& menu, engine::RectTransform& coinCounter) {
    engine::RectTransform& root = engine::DefaultControls::CreateUIObject("Totalizer", &menu);
    Place(root, Vector2(0.5f), kTrackPosition).SetSizeDelta(kTrackSize);

    engine::Image& bar = engine::DefaultControls::CreateImage(root.object());
    bar.object().SetName("TotalizerBar");
    Place(bar.rectTransform(), Vector2(0.5f), Vector2(0.0f)).SetSizeDelta(Vector2(kTrackSize.x, kBarHeight));
    bar.SetColor(kBarColor);
    bar.raycastTarget = false;
    // A child of the bar with the same 900 by 36 size, so the fill at full width covers the bar
    // exactly.
    engine::Image& fill = engine::DefaultControls::CreateImage(bar.object());
    fill.object().SetName("TotalizerFill");
    Place(fill.rectTransform(), Vector2(0.5f), Vector2(0.0f)).SetSizeDelta(Vector2(kTrackSize.x, kBarHeight));
    fill.SetColor(kFillColor);
    fill.raycastTarget = false;
    auto* slider = fill.object().AddComponent<Pelmak::UI::PonSlider>();

    // Stretched over the root and not the bar, so the cells get the track's full height.
    engine::Object& milestones = Stretched(engine::DefaultControls::CreateUIObject("Milestones", &root.object()));
    auto* row = milestones.AddComponent<engine::HorizontalLayoutGroup>();
    // Expanding and controlling the children together splits the row evenly however many there
    // are. With no spacing, five milestones on 900 units get 180 each, and the third share ends at
    // 540.
    row->SetChildForceExpandWidth(true);
    row->SetChildForceExpandHeight(true);
    row->SetChildControlWidth(true);
    row->SetChildControlHeight(true);

    auto* track = root.object().AddComponent<UI::Totalizer::Totalizer>();
    track->sliderFill = slider;
    track->milestoneContainer = &milestones;
    // The recipes capture nothing and use only constants, so they can still run after this
    // function has returned.
    track->basicMilestonePrefab = engine::Prefab("BlueMilestone", [] {
        return BuildMilestone("BlueMilestone", kBadgeSize, kBlueColor);
    });
    track->fancyMilestonePrefab = engine::Prefab("GoldMilestone", [] {
        return BuildMilestone("GoldMilestone", kFancyBadgeSize, kGoldColor);
    });
    track->coinTarget = &coinCounter;
    auto* burst = root.object().AddComponent<Pelmak::UI::PonCurrencyExplosion>();
    burst->SetSprite(CoinSprite());
    // This graphic sits on the root, whose rectangle spans the whole track; as a raycast target it
    // could take presses meant for what lies behind.
    burst->raycastTarget = false;
    Hidden(root.object());
    return *track;
}

}  // namespace content
