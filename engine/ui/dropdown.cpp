/*
 * Keeps the chosen index in step with the caption and builds the open list on demand. Show puts a
 * full-canvas blocker and then the list under the root canvas; clicking an item sets the value and
 * closes, clicking the blocker just closes. Both objects are held by references that Hide clears,
 * and m_List doubles as the open state.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {

namespace {

RectTransform& MakeChild(const std::string& name, Object& parent) {
    return RectTransform::On(*Object::Create(name, &parent));
}

void Stretch(RectTransform& rect) {
    rect.SetAnchors(Vector2(0.0f), Vector2(1.0f));
    rect.SetSizeDelta(Vector2(0.0f));
    rect.SetAnchoredPosition(Vector2(0.0f));
}

// Leaves an empty reference as it is, so Hide may run several times, as when a dropdown is
// disabled and then destroyed.
void Remove(Ref<Object>& object) {
    if (Object* o = object.get()) {
        o->SetActive(false);  // gone from hits and drawing now, destroyed at the end of the frame
        Destroy(o);
    }
    object.reset();
}

}  // namespace

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) options.push_back({text, nullptr});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& added) {
    options.insert(options.end(), added.begin(), added.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    m_Value = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    // The options are public, so the index may lie past their end; the caption is then blank.
    const OptionData* shown = m_Value >= 0 && m_Value < static_cast<int>(options.size()) ? &options[m_Value] : nullptr;
    if (Text* caption = captionText.get()) caption->SetText(shown ? shown->text : std::string());
    if (Image* image = captionImage.get()) {
        image->SetSprite(shown ? shown->image : nullptr);
        image->SetEnabled(shown && shown->image);
    }
}

void Dropdown::Show() {
    if (IsExpanded() || !IsInteractable() || options.empty()) return;
    Canvas* canvas = GetComponentInParent<Canvas>();
    if (!canvas) return;
    // Taking the root canvas lets the blocker cover everything even when the dropdown sits on a
    // nested canvas.
    RectTransform& canvasRect = canvas->rootCanvas()->rectTransform();
    m_Blocker = &MakeBlocker(canvasRect).object();
    RectTransform& list = MakeList(canvasRect);
    m_List = &list.object();
    for (int i = 0; i < static_cast<int>(options.size()); ++i) MakeItem(list, i);
}

void Dropdown::Hide() {
    Remove(m_List);
    Remove(m_Blocker);
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == InputButton::Left && isActiveAndEnabled()) Show();
}

void Dropdown::OnEnable() {
    Selectable::OnEnable();
    RefreshShownValue();
}

void Dropdown::OnDisable() {
    // The list and blocker are children of the canvas, so deactivating the dropdown would not take
    // them along.
    Hide();
    Selectable::OnDisable();
}

void Dropdown::OnDestroy() { Hide(); }

void Dropdown::Set(int value, bool notify) {
    // std::clamp is undefined when its upper bound is below the lower, as the -1 of an empty list
    // would be. With three options, a value of 7 becomes 2.
    const int clamped = options.empty() ? 0 : std::clamp(value, 0, static_cast<int>(options.size()) - 1);
    if (clamped == m_Value) return;
    m_Value = clamped;
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(m_Value);
}

// A transparent cover of the whole canvas under the list: a click anywhere else closes the list.
RectTransform& Dropdown::MakeBlocker(RectTransform& canvasRect) {
    RectTransform& blocker = MakeChild("Blocker", canvasRect.object());
    Stretch(blocker);
    blocker.object().AddComponent<Image>()->SetColor(Color::clear);
    // A Ref rather than a plain pointer, because the click may arrive after the dropdown is gone.
    Ref<Dropdown> self(this);
    blocker.object().AddComponent<Button>()->onClick.Add([self] {
        if (self) self->Hide();
    });
    return blocker;
}

// Below the dropdown when there is room on the screen, otherwise above it.
RectTransform& Dropdown::MakeList(RectTransform& canvasRect) {
    RectTransform& own = RectTransform::On(object());
    const auto corners = own.GetWorldCorners();
    const Rect canvas = canvasRect.rect();
    // Measured from the canvas's lower left corner, to match the (0, 0) anchors of the list.
    const Vector2 bottomLeft = Vector2(canvasRect.transform().InverseTransformPoint(corners[0])) - canvas.min();
    const Vector2 topLeft = Vector2(canvasRect.transform().InverseTransformPoint(corners[1])) - canvas.min();
    const float height = itemHeight * static_cast<float>(options.size());
    // Five options of 60 need 300: a bottom edge at 400 leaves 100, so the list goes below; at 250
    // it goes above, with its lower edge on the dropdown's top.
    const bool below = bottomLeft.y - height >= 0.0f;

    RectTransform& list = MakeChild("Dropdown List", canvasRect.object());
    list.SetAnchors(Vector2(0.0f), Vector2(0.0f));
    list.SetPivot(Vector2(0.0f, below ? 1.0f : 0.0f));
    list.SetSizeDelta(Vector2(own.rect().width, height));
    list.SetAnchoredPosition(below ? bottomLeft : topLeft);
    list.object().AddComponent<Image>()->SetColor(listColor);
    return list;
}

void Dropdown::MakeItem(RectTransform& list, int index) {
    RectTransform& item = MakeChild("Item " + std::to_string(index), list.object());
    item.SetAnchors(Vector2(0.0f, 1.0f), Vector2(1.0f, 1.0f));
    item.SetPivot(Vector2(0.5f, 1.0f));
    item.SetSizeDelta(Vector2(0.0f, itemHeight));
    // Items stack down from the top edge: at a height of 60, item 2 sits at y -120.
    item.SetAnchoredPosition(Vector2(0.0f, -itemHeight * static_cast<float>(index)));
    item.object().AddComponent<Image>()->SetColor(index == m_Value ? chosenItemColor : itemColor);
    Ref<Dropdown> self(this);
    item.object().AddComponent<Button>()->onClick.Add([self, index] {
        if (!self) return;
        self->SetValue(index);
        self->Hide();
    });

    RectTransform& label = MakeChild("Item Label", item.object());
    Stretch(label);
    label.SetOffsetMin(Vector2(20.0f, 0.0f));
    Text* text = label.object().AddComponent<Text>();
    text->SetText(options[index].text);
    text->SetColor(itemTextColor);
    text->SetAlignment(TextAnchor::MiddleLeft);
    // A positive itemFontSize wins, then the caption's size, then 28 when there is no caption.
    text->SetFontSize(itemFontSize > 0 ? itemFontSize : captionText ? captionText->fontSize() : 28);
    text->raycastTarget = false;
}

}  // namespace engine
