#pragma once
// One column of a model sheet while it is imported: its name and type text from the two header rows, and the
// parsed value of each record row that has one.

#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "liveops/support/record_type.h"

namespace Pelmak::Config::Google {

// A parsed cell value as the documents write it: true/false, a number, a text, or an array of these.
nlohmann::ordered_json CellValueJson(const Records::Value& value);

class ConfigModelColumn {
public:
    ConfigModelColumn(int index, std::string id) : m_Index(index), m_Id(std::move(id)) {}

    // "int[]", "string,ABTGroup", "string[],Reward"...: the kind of a value and what it refers to.
    void SetType(const std::string& type);
    // Parses the cell text with the column's item type (each ","-separated part for an array); false, with
    // nothing stored, when a value does not parse.
    bool AddValue(int index, const std::string& text);
    bool HasValue(int index) const { return m_Values.contains(index); }
    // None when the position has no value.
    const Records::Value* GetValue(int index) const;
    // The value as the table file writes it.
    std::optional<nlohmann::ordered_json> GetValueJson(int index) const;

    // One line of the generated record: the FIELDS entry that declares the protected field and its read-only
    // property, and the comment naming the property for the record's reader.
    std::string GetPropertyCode() const;
    std::string GetFieldCode() const;

    int Index() const { return m_Index; }
    const std::string& Id() const { return m_Id; }
    const std::optional<std::string>& Type() const { return m_Type; }
    const std::string& ItemType() const { return m_ItemType; }
    const std::string& ReferenceType() const { return m_ReferenceType; }
    bool IsArray() const { return m_IsArray; }
    bool IsReference() const { return m_IsReference; }
    const std::map<int, Records::Value>& Values() const { return m_Values; }

private:
    std::string ValueKind() const;
    std::string PropertyName() const;

    int m_Index;
    std::string m_Id;
    std::optional<std::string> m_Type;
    std::string m_ItemType = "string";
    std::string m_ReferenceType;
    bool m_IsArray = false;
    bool m_IsReference = false;
    std::map<int, Records::Value> m_Values;
};

}  // namespace Pelmak::Config::Google
