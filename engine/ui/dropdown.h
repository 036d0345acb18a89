#pragma once
// A choice among options. The caption shows the chosen option; a click opens a list of all options over
// everything else on the canvas, and a click on one chooses it (a click beside the list closes it).

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/math/color.h"
#include "engine/ui/selectable.h"
#include "engine/ui/sprite.h"

namespace engine {

class Image;
class RectTransform;
class Text;

class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
        SpritePtr image;
    };

    std::vector<OptionData> options;  // call RefreshShownValue after changing them directly
    Ref<Text> captionText;
    Ref<Image> captionImage;
    Event<void(int)> onValueChanged;

    // The look of the list the dropdown opens.
    float itemHeight = 60.0f;
    Color listColor = Color::white;
    Color itemColor{0.92f, 0.92f, 0.92f, 1.0f};
    Color chosenItemColor{0.75f, 0.85f, 1.0f, 1.0f};
    Color itemTextColor{0.196f, 0.196f, 0.196f, 1.0f};
    int itemFontSize = 0;  // 0: the caption's size

    int value() const { return m_Value; }
    void SetValue(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& added);
    void ClearOptions();
    void RefreshShownValue();

    void Show();
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(m_List); }

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Set(int value, bool notify);
    RectTransform& MakeBlocker(RectTransform& canvasRect);
    RectTransform& MakeList(RectTransform& canvasRect);
    void MakeItem(RectTransform& list, int index);

    int m_Value = 0;
    Ref<Object> m_List;
    Ref<Object> m_Blocker;
};

}  // namespace engine
