#pragma once
// One editor row of the model console: one field of one record, or one element of an array field. Truth values
// and references are chosen from a drop-down, numbers and texts typed. An edit changes the loaded record itself,
// so every reader of the model sees it at once.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "liveops/support/record_type.h"

namespace Pelmak::Config {

class ConfigModelConsoleField final : public engine::Component {
public:
    using OnRemoveRequestEventHandler = void(ConfigModelConsoleField& field);

    // Designer-set.
    engine::Ref<engine::InputField> inputField;
    engine::Ref<engine::Dropdown> dropdown;
    engine::Ref<engine::Text> valueText;
    engine::Ref<engine::Button> removeButton;

    engine::Event<OnRemoveRequestEventHandler> OnRemoveRequest;

    // The position in an array field; -1 for a field that is not an array.
    int Index() const { return m_Index; }
    void SetIndex(int index) { m_Index = index; }

    void Init(Records::RecordPtr modelItem, const Records::FieldInfo& fieldInfo, int index);
    void OnInputFieldValueChanged();
    void OnDropdownValueChanged();
    void OnRemoveButtonClick();

    Records::Value GetValue() const;
    // A reference as the row's id or "null"; a truth value as "True" or "False"; numbers in the device's culture.
    std::string GetValueString() const;
    void UpdateValue();

    const std::vector<Records::Value>& dropdownValues() const { return m_DropdownValues; }
    bool isIConfigModel() const { return m_IsIConfigModel; }

protected:
    void Awake() override;

private:
    void FillDropdown();
    void ShowInputField();
    // Stores the value as the field or as the element at Index; false when the record refuses it.
    bool StoreValue(const Records::Value& value);

    int m_Index = -1;
    Records::RecordPtr m_ModelItem;
    const Records::FieldInfo* m_FieldInfo = nullptr;
    Records::FieldKind m_FieldInfoType = Records::FieldKind::Text;
    bool m_IsArrayType = false;
    Records::FieldKind m_FieldInfoFinalType = Records::FieldKind::Text;
    bool m_IsIConfigModel = false;
    std::vector<Records::Value> m_DropdownValues;
};

}  // namespace Pelmak::Config
