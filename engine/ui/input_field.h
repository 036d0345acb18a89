#pragma once
// A one-line text entry. A click focuses it; while focused it takes the characters typed each frame (checked
// against its content type and character limit), Backspace removes the last one, Return ends the edit and Escape
// ends it with the text it had when the edit began. Its text shows in the text component (masked for passwords),
// the placeholder while it is empty.

#include <string>

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace engine {

class Text;

class InputField : public Selectable, public IPointerClickHandler {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Name, Password };

    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    ContentType contentType = ContentType::Standard;
    int characterLimit = 0;  // code points; 0 for no limit
    char32_t asteriskChar = U'*';
    Event<void(const std::string&)> onValueChanged;
    Event<void(const std::string&)> onEndEdit;

    const std::string& text() const { return m_Text; }
    void SetText(std::string text) { Set(std::move(text), true); }
    void SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }
    bool isFocused() const { return m_Focused; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Set(std::string text, bool notify);
    void Type(const std::string& typed);
    void Backspace();
    void EndEdit(bool revert);
    // The character as it may be added after `current`, or 0 when it may not.
    char32_t Validate(char32_t c, const std::u32string& current) const;
    void UpdateLabel();

    std::string m_Text;
    std::string m_TextAtFocus;
    bool m_Focused = false;
};

}  // namespace engine
