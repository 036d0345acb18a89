/*
 * Keeps a line of UTF-8 text and edits it at its end. Update feeds typed characters and keys in
 * while the field is focused; typing, Backspace and reverting each build a full string and pass it
 * through Set, the one place that writes m_Text, filters it, refreshes the label and reports the
 * change. Activation saves the text for a later revert, and EndEdit closes the edit.
 */
#include "engine/ui/input_field.h"

#include "engine/input/input.h"
#include "engine/text/utf8.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

namespace engine {

namespace {

// The first byte tells the length and the following ones carry six bits each: U+20AC becomes E2 82
// AC.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string EncodeUtf8(const std::u32string& chars) {
    std::string out;
    for (char32_t c : chars) AppendUtf8(out, c);
    return out;
}

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsAsciiLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }
// Letters of other scripts cannot be told from symbols without tables; names in any script are let through.
bool IsNameLetter(char32_t c) { return IsAsciiLetter(c) || c >= 0xC0; }
char32_t Upper(char32_t c) { return c >= U'a' && c <= U'z' ? c - 32 : c; }
char32_t Lower(char32_t c) { return c >= U'A' && c <= U'Z' ? c + 32 : c; }

}  // namespace

void InputField::ActivateInputField() {
    // A click and a selection can both arrive here; returning when already focused keeps the saved
    // text from being overwritten in the middle of an edit.
    if (m_Focused || !IsInteractable()) return;
    m_Focused = true;
    m_TextAtFocus = m_Text;
}

void InputField::DeactivateInputField() { EndEdit(false); }

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == InputButton::Left) ActivateInputField();
}

void InputField::OnSelect(BaseEventData& eventData) {
    Selectable::OnSelect(eventData);
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData) {
    EndEdit(false);
    Selectable::OnDeselect(eventData);
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    // Assigning public fields such as textComponent or contentType does not redraw the label, so
    // enabling does.
    UpdateLabel();
}

void InputField::OnDisable() {
    // Focus is dropped without EndEdit: the text typed so far stays and onEndEdit is not raised.
    m_Focused = false;
    Selectable::OnDisable();
}

void InputField::Update() {
    Selectable::Update();
    if (!m_Focused) return;
    if (!IsInteractable()) {
        EndEdit(false);
        return;
    }
    // Typed characters go in before the keys are checked, so a Backspace in the same frame removes
    // the newest one.
    Type(Input::inputString());
    if (Input::GetKeyDown(KeyCode::Backspace)) Backspace();
    if (Input::GetKeyDown(KeyCode::Return)) EndEdit(false);
    if (Input::GetKeyDown(KeyCode::Escape)) EndEdit(true);
}

void InputField::Set(std::string text, bool notify) {
    std::u32string chars;
    for (char32_t c : DecodeUtf8(text)) {
        if (characterLimit > 0 && static_cast<int>(chars.size()) >= characterLimit) break;
        // Each character is judged against those accepted so far, and a rejected one is skipped
        // without stopping the rest: "1a2b34" as an integer with limit 3 becomes "123".
        if (const char32_t accepted = Validate(c, chars)) chars += accepted;
    }
    std::string cleaned = EncodeUtf8(chars);
    // Compared after filtering, so input that was rejected entirely raises no event.
    if (cleaned == m_Text) return;
    m_Text = std::move(cleaned);
    UpdateLabel();
    if (notify) onValueChanged.Invoke(m_Text);
}

void InputField::Type(const std::string& typed) {
    std::string text = m_Text;
    for (char32_t c : DecodeUtf8(typed)) {
        if (c >= 0x20 && c != 0x7F) AppendUtf8(text, c);  // keys that edit (Backspace, Return) arrive as keys
    }
    SetText(std::move(text));  // checked and cut to the limit there
}

void InputField::Backspace() {
    // Decoding first removes a whole code point, where dropping a byte could leave a broken
    // sequence.
    std::u32string chars = DecodeUtf8(m_Text);
    if (chars.empty()) return;
    chars.pop_back();
    SetText(EncodeUtf8(chars));
}

void InputField::EndEdit(bool revert) {
    if (!m_Focused) return;
    // Cleared before the events, so a handler that deactivates the field does not end the edit
    // twice. A revert that changes the text raises onValueChanged before onEndEdit.
    m_Focused = false;
    if (revert) SetText(m_TextAtFocus);
    onEndEdit.Invoke(m_Text);
}

char32_t InputField::Validate(char32_t c, const std::u32string& current) const {
    switch (contentType) {
        case ContentType::Standard:
        case ContentType::Password:
            return c;
        case ContentType::IntegerNumber:
            return IsDigit(c) || (c == U'-' && current.empty()) ? c : 0;
        case ContentType::DecimalNumber:
            if (IsDigit(c) || (c == U'-' && current.empty())) return c;
            return c == U'.' && current.find(U'.') == std::u32string::npos ? c : 0;
        case ContentType::Alphanumeric:
            return IsDigit(c) || IsAsciiLetter(c) ? c : 0;
        case ContentType::Name: {
            // An empty text counts as following a space, so the first letter is capitalised too:
            // "jOHN o'neil" becomes "John O'neil". Only one apostrophe is accepted in the whole
            // text.
            const char32_t last = current.empty() ? U' ' : current.back();
            if (c == U' ') return current.empty() || last == U' ' || last == U'\'' ? 0 : c;
            if (c == U'\'') return last == U' ' || last == U'\'' || current.find(U'\'') != std::u32string::npos ? 0 : c;
            if (!IsNameLetter(c)) return 0;
            return last == U' ' ? Upper(c) : Lower(c);
        }
    }
    return 0;
}

void InputField::UpdateLabel() {
    if (Text* label = textComponent.get()) {
        if (contentType == ContentType::Password) {
            std::string masked;
            // Counts code points, not bytes, so an accented letter shows as one mask character.
            for (std::size_t i = 0, n = DecodeUtf8(m_Text).size(); i < n; ++i) AppendUtf8(masked, asteriskChar);
            label->SetText(std::move(masked));
        } else {
            label->SetText(m_Text);
        }
    }
    if (Graphic* hint = placeholder.get()) hint->SetEnabled(m_Text.empty());
}

}  // namespace engine
