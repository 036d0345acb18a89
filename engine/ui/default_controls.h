#pragma once
// Ready-made UI trees for building screens in code: a canvas with an event system, and each control with the
// children it needs, sized for the portrait 1080 x 1920 layout. Each returns the control's main component; its
// object sits centred in `parent`, ready to be placed.

#include <string>
#include <vector>

namespace engine {

class Button;
class Canvas;
class Dropdown;
class EventSystem;
class Image;
class InputField;
class Object;
class RawImage;
class RectTransform;
class ScrollRect;
class Slider;
class Text;
class Toggle;

class DefaultControls {
public:
    static constexpr int kFontSize = 36;

    // An object with a rectangle, under `parent` (a scene root when null).
    static RectTransform& CreateUIObject(const std::string& name, Object* parent);
    // An overlay canvas scaled for the portrait reference resolution.
    static Canvas& CreateCanvas(const std::string& name);
    static EventSystem& CreateEventSystem();

    // A tinted image stretched over its parent.
    static Image& CreatePanel(Object& parent);
    static Image& CreateImage(Object& parent);
    static RawImage& CreateRawImage(Object& parent);
    static Text& CreateText(Object& parent, const std::string& text);
    static Button& CreateButton(Object& parent, const std::string& label);
    static Toggle& CreateToggle(Object& parent, const std::string& label);
    static Slider& CreateSlider(Object& parent);
    static InputField& CreateInputField(Object& parent, const std::string& placeholder);
    static Dropdown& CreateDropdown(Object& parent, const std::vector<std::string>& options);
    // A masked viewport with a content rectangle anchored to its top, ready for children.
    static ScrollRect& CreateScrollView(Object& parent);
};

}  // namespace engine
