/*
 * Edits one value of a record in place: a whole field, or the array element at m_Index. Init picks
 * the control by the final kind, a dropdown for bools and config-model references and a text input
 * for the rest, and fills it with the current value. A change in either control goes through
 * StoreValue into the record, and the label is then read back from there. Init has to run before
 * any edit, since it sets the record and field that the other methods work on.
 */
#include "liveops/Config/Console/config_model_console_field.h"

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "liveops/Config/Console/array_values.h"
#include "liveops/Config/config_model_manager.h"
#include "liveops/Config/config_utils.h"
#include "liveops/support/value_conversion.h"

namespace Pelmak::Config {

using Records::FieldKind;
using Records::Value;

namespace {

bool IsBlank(const std::string& text) {
    // An empty text counts as blank, as all_of is true over nothing. The unsigned char matters
    // because isspace is undefined for negative char values.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

bool IsNumber(FieldKind kind) { return kind == FieldKind::Int || kind == FieldKind::Float; }

const char* KindName(FieldKind kind) {
    switch (kind) {
        case FieldKind::Int:
            return "an integer";
        case FieldKind::Float:
            return "a decimal number";
        default:
            return "a value of the field's kind";
    }
}

void SetShown(const engine::Ref<engine::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

template <typename T>
engine::Ref<engine::Object> ObjectOf(const engine::Ref<T>& component) {
    return component ? engine::Ref<engine::Object>(&component->object()) : engine::Ref<engine::Object>();
}

}  // namespace

void ConfigModelConsoleField::Awake() {
    if (inputField) inputField->onValueChanged.Add([this](const std::string&) { OnInputFieldValueChanged(); });
    if (dropdown) dropdown->onValueChanged.Add([this](int) { OnDropdownValueChanged(); });
    if (removeButton) removeButton->onClick.Add([this] { OnRemoveButtonClick(); });
}

// The kind flags are set before the controls are filled, because GetValue and both fill methods
// branch on them. Outside an array there is no element to take away, so the remove button is
// hidden.
void ConfigModelConsoleField::Init(Records::RecordPtr modelItem, const Records::FieldInfo& fieldInfo, int index) {
    m_ModelItem = std::move(modelItem);
    m_FieldInfo = &fieldInfo;
    m_Index = index;
    m_FieldInfoType = fieldInfo.kind;
    m_IsArrayType = Records::IsArray(fieldInfo.kind);
    m_FieldInfoFinalType = Records::ElementKind(fieldInfo.kind);
    m_IsIConfigModel = ConfigUtils::IsIConfigModelAssignableFromType(fieldInfo.kind);
    if (!m_IsArrayType) SetShown(ObjectOf(removeButton), false);
    if (m_FieldInfoFinalType == FieldKind::Bool || m_IsIConfigModel) {
        FillDropdown();
    } else {
        ShowInputField();
    }
    UpdateValue();
}

void ConfigModelConsoleField::FillDropdown() {
    SetShown(ObjectOf(inputField), false);
    SetShown(ObjectOf(dropdown), true);
    m_DropdownValues.clear();
    std::vector<std::string> options;
    if (m_FieldInfoFinalType == FieldKind::Bool) {
        // Option n on screen stands for m_DropdownValues[n]: 0 is true, 1 is false. Both lists
        // have to grow in step, since OnDropdownValueChanged turns the position straight back into
        // a value.
        m_DropdownValues = {Value(true), Value(false)};
        options = {"true", "false"};
    } else {
        // Only a single reference can be set to null from the list; an array's element is removed
        // instead.
        if (!m_IsArrayType) {
            m_DropdownValues.emplace_back(Records::RecordPtr());
            options.emplace_back("null");
        }
        const auto table = m_FieldInfo->referencedType ? ConfigModelManager::GetConfigModel(*m_FieldInfo->referencedType())
                                                       : nullptr;
        for (const auto& row : table ? table->rows() : std::vector<Records::RecordPtr>{}) {
            m_DropdownValues.emplace_back(row);
            options.push_back(Records::ToText(Value(row)));
        }
    }
    if (!dropdown) return;
    dropdown->ClearOptions();
    dropdown->AddOptions(options);
    // Records compare as the same object, so a row is found by identity rather than by its id.
    const auto chosen = std::find(m_DropdownValues.begin(), m_DropdownValues.end(), GetValue());
    if (chosen != m_DropdownValues.end()) {
        dropdown->SetValueWithoutNotify(static_cast<int>(chosen - m_DropdownValues.begin()));
    }
}

void ConfigModelConsoleField::ShowInputField() {
    SetShown(ObjectOf(inputField), true);
    SetShown(ObjectOf(dropdown), false);
    if (!inputField) return;
    inputField->contentType = m_FieldInfoFinalType == FieldKind::Int     ? engine::InputField::ContentType::IntegerNumber
                              : m_FieldInfoFinalType == FieldKind::Float ? engine::InputField::ContentType::DecimalNumber
                                                                         : engine::InputField::ContentType::Standard;
    // Without notification, so that showing the current value is not taken for an edit and written
    // back.
    inputField->SetTextWithoutNotify(GetValueString());
}

Value ConfigModelConsoleField::GetValue() const {
    if (!m_ModelItem || !m_FieldInfo) return {};
    const Value value = m_FieldInfo->get(*m_ModelItem);
    if (!m_IsArrayType) return value;
    return m_Index < 0 ? Value() : ArrayElement(value, static_cast<std::size_t>(m_Index));
}

std::string ConfigModelConsoleField::GetValueString() const {
    const Value value = GetValue();
    if (m_IsIConfigModel) {
        const auto* record = std::get_if<Records::RecordPtr>(&value);
        return record && *record ? Records::ToText(value) : "null";
    }
    return Records::ToText(value);
}

void ConfigModelConsoleField::UpdateValue() {
    if (valueText) valueText->SetText(GetValueString());
}

// An array is edited as a copy and stored whole: {5, 7} with 9 for index 1 goes back as {5, 9}.
// The && stops before set when the index or the element's kind is refused, so the record stays as
// it was.
bool ConfigModelConsoleField::StoreValue(const Value& value) {
    if (!m_ModelItem || !m_FieldInfo) return false;
    if (!m_IsArrayType) return m_FieldInfo->set(*m_ModelItem, value);
    Value array = m_FieldInfo->get(*m_ModelItem);
    return m_Index >= 0 && SetArrayElement(array, static_cast<std::size_t>(m_Index), value) &&
           m_FieldInfo->set(*m_ModelItem, array);
}

void ConfigModelConsoleField::OnInputFieldValueChanged() {
    if (!inputField) return;
    std::string text = inputField->text();
    // A cleared number input stands for 0: "" or "  " becomes "0" before the conversion, while an
    // empty text is kept as it is.
    if (IsNumber(m_FieldInfoFinalType) && IsBlank(text)) text = "0";
    const auto converted = Records::Convert(Value(text), m_FieldInfoFinalType);
    // On failure the label is not refreshed and the input keeps the typed text, so the operator
    // can go on correcting it.
    if (!converted || !StoreValue(*converted)) {
        engine::Log::Error("[ConfigModelConsoleField.OnInputFieldValueChanged] '" + text + "' is not " +
                           KindName(m_FieldInfoFinalType));
        return;
    }
    UpdateValue();
}

void ConfigModelConsoleField::OnDropdownValueChanged() {
    if (!dropdown) return;
    const int selected = dropdown->value();
    if (selected < 0 || selected >= static_cast<int>(m_DropdownValues.size())) return;
    StoreValue(m_DropdownValues[static_cast<std::size_t>(selected)]);
    // Read back from the record, so the label shows what is stored even when the new value was
    // refused.
    UpdateValue();
}

// The console's handler has this row's object destroyed during the call, so nothing here may use
// the row after Invoke.
void ConfigModelConsoleField::OnRemoveButtonClick() { OnRemoveRequest.Invoke(*this); }

}  // namespace Pelmak::Config
