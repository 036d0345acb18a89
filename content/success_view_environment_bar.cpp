/*
 * Builds the environment bar and the two unlocked popups under the race-won view, then drives them
 * through the EnvironmentBar interface. BuildEnvironmentBar creates the widgets and stores
 * references to them in the view's own fields; the component it adds last keeps only the view and
 * reaches each widget through those fields. Without a view the setters do nothing and the queries
 * give zero. Popups are switched by animator states: entering "open" activates the panel, and
 * entering another state deactivates it.
 */
#include "content/success_view_environment_bar.h"

#include <memory>
#include <string>

#include "content/environment_slider.h"
#include "content/view_builders.h"
#include "engine/ui/default_controls.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "flow/base/optional_object.h"
#include "flow/environment_manager.h"

namespace content {

using namespace view_builders;

// Zero also stands for a missing view or slider, so a caller can't tell those from a slider
// resting at zero.
float SuccessViewEnvironmentBar::SliderValue() const {
    const engine::Slider* slider = view ? view->m_EnvironmentSlider.get() : nullptr;
    return slider ? slider->value() : 0.0f;
}

void SuccessViewEnvironmentBar::SetSliderValue(float value) {
    if (engine::Slider* slider = view ? view->m_EnvironmentSlider.get() : nullptr) slider->SetValue(value);
}

void SuccessViewEnvironmentBar::ShowBonusModeHighlight(bool shown) {
    if (view) SetActiveIfPresent(view->bonusModeHighlight, shown);
}

void SuccessViewEnvironmentBar::ShowNextEnvironmentReached(bool shown) {
    if (view) SetActiveIfPresent(view->m_ActiveNextEnv, shown);
}

void SuccessViewEnvironmentBar::SetIcons(engine::SpritePtr current, engine::SpritePtr next) {
    if (!view) return;
    if (engine::Image* icon = view->m_CurrentEnvIcon.get()) icon->SetSprite(std::move(current));
    if (engine::Image* icon = view->m_NextEnvIcon.get()) icon->SetSprite(std::move(next));
}

int SuccessViewEnvironmentBar::CheckpointCount() const {
    return view ? static_cast<int>(view->m_ReachedCheckpointParticles.size()) : 0;
}

// The index must lie between 0 and CheckpointCount() - 1. Marks are stored left to right, so 0 is
// the leftmost.
void SuccessViewEnvironmentBar::ShowCheckpoint(int index, bool shown) {
    if (view) SetActiveIfPresent(view->m_ReachedCheckpointParticles[static_cast<std::size_t>(index)], shown);
}

// Name and picture go in before the state plays, so the panel doesn't come up with the previous
// content. A missing text or image doesn't keep the popup from opening.
void SuccessViewEnvironmentBar::OpenUnlockedPopup(const std::string& name, engine::SpritePtr icon) {
    if (!view) return;
    if (engine::Text* text = view->m_NewEnvUnlockedPopupName.get()) text->SetText(name);
    if (engine::Image* image = view->m_NewEnvUnlockedPopupImage.get()) image->SetSprite(std::move(icon));
    if (engine::Animator* popup = view->m_EnvironmentUnlockedPopupAnimator.get()) popup->Play("open");
}

// Playing "close" hides the panel because the handler set in BuildPopup activates it for "open"
// alone.
void SuccessViewEnvironmentBar::CloseUnlockedPopup() {
    if (engine::Animator* popup = view ? view->m_EnvironmentUnlockedPopupAnimator.get() : nullptr) {
        popup->Play("close");
    }
}

void SuccessViewEnvironmentBar::CloseTubeSetPopup() {
    if (engine::Animator* popup = view ? view->m_TubeSetUnlockedPopupAnimator.get() : nullptr) popup->Play("close");
}

namespace {

constexpr Vector2 kBarPosition{0.0f, -430.0f};
constexpr engine::Color kCheckpointColor{1.0f, 0.85f, 0.2f, 1.0f};
constexpr Vector2 kCheckpointSize{28.0f, 28.0f};
constexpr int kCheckpoints = 5;
constexpr Vector2 kPopupSize{760.0f, 720.0f};
constexpr engine::Color kPopupColor{0.10f, 0.35f, 0.60f, 0.97f};

// References to the view's own fields, so that one BuildPopup can fill either popup's set.
struct PopupParts {
    engine::Ref<engine::Animator>& animator;
    engine::Ref<engine::Text>& name;
    engine::Ref<engine::Image>& picture;
};

// A popup with a name over a picture and a confirm, shown by its "open" state and hidden by its "close" state.
template <typename Confirm>
void BuildPopup(SuccessView& view, const std::string& name, PopupParts parts, Confirm confirm) {
    engine::Image& popup = engine::DefaultControls::CreatePanel(view.object());
    Place(popup.rectTransform(), Vector2(0.5f), Vector2(0.0f));
    popup.rectTransform().SetSizeDelta(kPopupSize);
    popup.SetColor(kPopupColor);
    parts.name = &Label(popup.object(), "", Vector2(0.5f, 1.0f), Vector2(0.0f, -120.0f), kTitleFontSize);
    engine::Image& picture = EnvironmentIcon(popup.object(), 0.0f);
    picture.rectTransform().SetSizeDelta(Vector2(300.0f, 300.0f));
    parts.picture = &picture;
    engine::Button& great = TranslatedButton(popup.object(), "great", Vector2(0.5f, 0.0f), Vector2(0.0f, 110.0f));
    // The click comes after this function has returned, so the listener keeps its own copies of
    // the reference and of confirm, and skips the call if the view is gone by then.
    great.onClick.Add([target = engine::Ref<SuccessView>(&view), confirm] {
        if (SuccessView* shown = target.get()) confirm(*shown);
    });
    // The animator sits on its own object beside the panel, not on the panel. Hiding the panel
    // therefore leaves the animator's object active and able to play "open" again.
    engine::Object* holder = engine::Object::Create(name, &view.object());
    auto* animator = holder->AddComponent<engine::Animator>(std::make_shared<engine::AnimatorController>(
        engine::AnimatorController{{}, {{"closed"}, {"open"}, {"close"}}, {}, "closed"}));
    engine::Ref<engine::Object> shown = &popup.object();
    animator->onStateEntered.Add([shown](std::string_view state) {
        if (shown) shown->SetActive(state == "open");
    });
    // Hidden directly, so the starting look doesn't depend on a state being entered first.
    popup.object().SetActive(false);
    parts.animator = animator;
}

// The new environment's popup leaves for the map; the tube set's only frees the continue.
void BuildUnlockedPopups(SuccessView& view) {
    BuildPopup(view, "EnvironmentUnlockedPopup",
               {view.m_EnvironmentUnlockedPopupAnimator, view.m_NewEnvUnlockedPopupName,
                view.m_NewEnvUnlockedPopupImage},
               [](SuccessView& shown) { shown.OnGreatButtonClicked(); });
    BuildPopup(view, "TubeSetUnlockedPopup",
               {view.m_TubeSetUnlockedPopupAnimator, view.m_TubeSetUnlockedPopupName,
                view.m_TubeSetUnlockedPopupImage},
               [](SuccessView&) {
                   if (EnvironmentManager* environments = EnvironmentManager::Instance()) {
                       environments->TubeSetGreatBtnClicked();
                   }
               });
}

}  // namespace

void BuildEnvironmentBar(SuccessView& view) {
    const EnvironmentSliderParts parts = BuildEnvironmentSlider(view.object(), Vector2(0.5f, 1.0f), kBarPosition);
    engine::RectTransform& bar = parts.bar;
    view.m_EnvironmentSlider = &parts.slider;
    view.m_CurrentEnvIcon = &parts.currentIcon;
    view.m_NextEnvIcon = &parts.nextIcon;
    view.m_OldEnvSlider = &bar.object();
    view.m_CurrentMapIcon = &parts.currentIcon.object();
    // The reached marker takes its x from the next environment's icon and is 1.2 times its size,
    // so it follows any change to that icon's place or scale.
    engine::Image& reached = EnvironmentIcon(bar.object(), parts.nextIcon.rectTransform().anchoredPosition().x);
    reached.SetColor(kCheckpointColor);
    reached.rectTransform().SetSizeDelta(parts.nextIcon.rectTransform().sizeDelta() * 1.2f);
    view.m_ActiveNextEnv = &Hidden(reached.object());
    for (int i = 0; i < kCheckpoints; ++i) {
        engine::Image& mark = engine::DefaultControls::CreateImage(bar.object());
        // Spreads the marks over equal fifths of the bar, measured from its centre. For a width of
        // 500 they land at -150, -50, 50, 150 and 250, the last on the right end. The cast
        // matters: integer division would give 0 for the first four.
        const float x = bar.sizeDelta().x * (static_cast<float>(i + 1) / kCheckpoints - 0.5f);
        Place(mark.rectTransform(), Vector2(0.5f), Vector2(x, bar.sizeDelta().y));
        mark.rectTransform().SetSizeDelta(kCheckpointSize);
        mark.SetColor(kCheckpointColor);
        mark.raycastTarget = false;
        // Appended in order, which makes the position in the list the checkpoint index. Building
        // twice on one view would add five more and raise CheckpointCount() to 10.
        view.m_ReachedCheckpointParticles.emplace_back(&Hidden(mark.object()));
    }
    engine::Object& highlight = Hidden(Label(bar.object(), "", Vector2(0.5f), Vector2(0.0f, -50.0f)).object());
    view.bonusModeHighlight = &highlight;
    BuildUnlockedPopups(view);
    view.object().AddComponent<SuccessViewEnvironmentBar>()->view = &view;
}

}  // namespace content
