/*
 * Turns the cells of one sheet column into typed values, and its header into lines of record
 * source. SetType must run before AddValue, since the item type and the array flag decide how a
 * cell's text is split and parsed. Values are kept by position, so positions without a value are
 * simply absent. The same flags choose the C++ type named in the generated lines.
 */
#include "liveops/Config/Google/config_model_column.h"

#include <cctype>
#include <cstdlib>

#include <fmt/format.h>

#include "liveops/Config/config_utils.h"

namespace Pelmak::Config::Google {

namespace {

using Json = nlohmann::ordered_json;

std::string WithoutBrackets(std::string text) {
    for (auto at = text.find("[]"); at != std::string::npos; at = text.find("[]")) text.erase(at, 2);
    return text;
}

// The array of one item kind holding the parsed parts.
template <typename T>
Records::Value Collect(const std::vector<Records::Value>& parts) {
    // std::get throws when a part holds another type, so T has to match the item type the parts
    // were parsed with.
    std::vector<T> items;
    for (const auto& part : parts) items.push_back(std::get<T>(part));
    return items;
}

Json ScalarJson(const Records::Value& value) {
    if (const auto* number = std::get_if<float>(&value)) {
        // The shortest text of the float, so 0.1 is written as 0.1 and not as the double nearest to it.
        return Json(std::strtod(fmt::format("{}", *number).c_str(), nullptr));
    }
    // A value that is neither a bool, an int nor a text ends up as JSON null here; floats have
    // already returned above.
    return std::visit(
        [](const auto& held) -> Json {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, std::string>)
                return Json(held);
            else
                return Json();
        },
        value);
}

template <typename T>
Json ArrayJson(const std::vector<T>& items) {
    Json array = Json::array();
    // Naming T picks the variant's alternative exactly, whatever a std::vector<bool> hands out as
    // its element.
    for (const auto& item : items) array.push_back(ScalarJson(Records::Value(T(item))));
    return array;
}

}  // namespace

// "string[],Reward" gives an array with item type "string" and reference type "CMReward". The
// brackets are looked for in the whole text, so they may also stand after the comma.
void ConfigModelColumn::SetType(const std::string& type) {
    m_Type = type;
    if (type.find("[]") != std::string::npos) m_IsArray = true;
    if (const auto comma = type.find(','); comma != std::string::npos) {
        m_IsReference = true;
        m_ReferenceType = "CM" + WithoutBrackets(type.substr(comma + 1));
    }
    m_ItemType = "string";
    for (const char* kind : {"bool", "int", "float"}) {
        if (type.starts_with(kind)) m_ItemType = kind;
    }
}

bool ConfigModelColumn::AddValue(int index, const std::string& text) {
    bool valid = true;
    if (!m_IsArray) {
        Records::Value value = ConfigUtils::GetConfigTypedValue(m_ItemType, text, valid);
        if (valid) m_Values[index] = std::move(value);
        return valid;
    }
    std::vector<Records::Value> parts;
    std::size_t start = 0;
    while (true) {
        const auto comma = text.find(',', start);
        // For the last part comma is npos, and substr cuts the oversized count at the end of the
        // text. "1,2" gives "1" and then "2"; an empty text still gives one empty part.
        parts.push_back(ConfigUtils::GetConfigTypedValue(m_ItemType, text.substr(start, comma - start), valid));
        if (!valid) return false;
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    // The parts become one vector of the item type, so an array cell is held as a single value.
    if (m_ItemType == "bool")
        m_Values[index] = Collect<bool>(parts);
    else if (m_ItemType == "int")
        m_Values[index] = Collect<int>(parts);
    else if (m_ItemType == "float")
        m_Values[index] = Collect<float>(parts);
    else
        m_Values[index] = Collect<std::string>(parts);
    return true;
}

const Records::Value* ConfigModelColumn::GetValue(int index) const {
    const auto found = m_Values.find(index);
    return found == m_Values.end() ? nullptr : &found->second;
}

Json CellValueJson(const Records::Value& value) {
    return std::visit(
        [](const auto& held) -> Json {
            using T = std::decay_t<decltype(held)>;
            // Each of the four array kinds becomes a JSON array; other values are wrapped again
            // for ScalarJson.
            if constexpr (std::is_same_v<T, std::vector<bool>> || std::is_same_v<T, std::vector<int>> ||
                          std::is_same_v<T, std::vector<float>> || std::is_same_v<T, std::vector<std::string>>)
                return ArrayJson(held);
            else
                return ScalarJson(Records::Value(held));
        },
        value);
}

std::optional<Json> ConfigModelColumn::GetValueJson(int index) const {
    const Records::Value* value = GetValue(index);
    if (!value) return std::nullopt;
    return CellValueJson(*value);
}

std::string ConfigModelColumn::ValueKind() const {
    std::string kind;
    if (m_IsReference)
        kind = fmt::format("Records::RecordRef<{}>", m_ReferenceType);
    else if (m_ItemType == "string")
        kind = "std::string";
    else
        kind = m_ItemType;
    // A "string[],Reward" column gives std::vector<Records::RecordRef<CMReward>>, a plain "int"
    // column gives int.
    return m_IsArray ? fmt::format("std::vector<{}>", kind) : kind;
}

std::string ConfigModelColumn::PropertyName() const {
    std::string name = m_Id;
    // The cast keeps toupper defined for characters that are negative as a plain char.
    if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

std::string ConfigModelColumn::GetPropertyCode() const {
    return fmt::format("// const {}& {}() const\n\t\t", ValueKind(), PropertyName());
}

std::string ConfigModelColumn::GetFieldCode() const {
    // A float column "maxSpeed" gives FIELD(float, maxSpeed, MaxSpeed). The backslash before the
    // line break continues the macro, so entries can follow one another.
    return fmt::format("FIELD({}, {}, {}) \\\n\t\t", ValueKind(), m_Id, PropertyName());
}

}  // namespace Pelmak::Config::Google
