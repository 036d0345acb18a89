// Writing a ConfigModel back into its document, and its diagnostic listing.

#include <cstdlib>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "liveops/Config/config_model.h"
#include "liveops/support/reflection.h"
#include "liveops/support/value_conversion.h"

namespace Pelmak::Config {

namespace {

using Json = nlohmann::ordered_json;
using Records::FieldKind;
using Records::Value;

// The table name of a record type: its name without "CM".
std::string TableName(const Records::RecordType& type) { return type.name().substr(2); }

// Builds the type text that "structure" gives for one field. A reference is "string," plus the
// table name of the type it points to, so a reference to CMShopItem gives "string,ShopItem" and an
// array of them "string,ShopItem[]". Both reference kinds dereference referencedType(), so such a
// field must have one.
std::string StructureText(const Records::FieldInfo& field) {
    switch (field.kind) {
        case FieldKind::Bool:
            return "bool";
        case FieldKind::Int:
            return "int";
        case FieldKind::Float:
            return "float";
        case FieldKind::BoolArray:
            return "bool[]";
        case FieldKind::IntArray:
            return "int[]";
        case FieldKind::FloatArray:
            return "float[]";
        case FieldKind::TextArray:
            return "string[]";
        case FieldKind::Reference:
            return "string," + TableName(*field.referencedType());
        case FieldKind::ReferenceArray:
            return "string," + TableName(*field.referencedType()) + "[]";
        // A kind without a case of its own is written as "string" too, so a new kind needs a case
        // above to be told apart.
        default:
            return "string";
    }
}

// A null record gives "" here, so callers that must tell null from an id test the pointer first.
std::string IdOf(const Records::RecordPtr& record) { return record ? Records::ToText(Value(record)) : std::string{}; }

template <typename T>
Json ScalarJson(T value) {
    // A float is written as its shortest text, so 0.1f reads "0.1" and not the double nearest to it.
    if constexpr (std::is_same_v<T, float>)
        return Json(std::strtod(fmt::format("{}", value).c_str(), nullptr));
    else
        return Json(value);
}

// Nothing for a field that holds no value or an empty array.
std::optional<Json> FieldJson(const Value& value) {
    // The order of the branches matters: text is taken out before the last branch, which would
    // otherwise walk a string as an array of characters. What reaches the last branch is an array
    // of bool, int, float or text.
    return std::visit(
        [](const auto& held) -> std::optional<Json> {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return std::nullopt;
            else if constexpr (std::is_same_v<T, std::string>) {
                if (held.empty()) return std::nullopt;
                return Json(held);
            } else if constexpr (std::is_same_v<T, Records::RecordPtr>) {
                if (!held) return std::nullopt;
                return Json(IdOf(held));
            } else if constexpr (std::is_same_v<T, std::vector<Records::RecordPtr>>) {
                if (held.empty()) return std::nullopt;
                Json ids = Json::array();
                // A null element is kept as a JSON null, so the ids after it keep their positions
                // in the array.
                for (const auto& record : held) ids.push_back(record ? Json(IdOf(record)) : Json());
                return ids;
            } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float>) {
                // Scalars are written even when they are false or 0; only text, references and
                // arrays have an empty state that leaves the member out.
                return ScalarJson(held);
            } else {
                if (held.empty()) return std::nullopt;
                Json items = Json::array();
                for (const auto& item : held) items.push_back(ScalarJson(item));
                return items;
            }
        },
        value);
}

}  // namespace

// Writes one object per record type, in m_TypeOrder, with "name", "structure" and "items". The
// ordered JSON type keeps members as inserted, so fields come out in the order the type declares
// them.
std::string ConfigModel::Serialize() const {
    Json document = Json::array();
    for (const Records::RecordType* type : m_TypeOrder) {
        Json structure = Json::object();
        // Each field is listed here even when no row holds a value for it, since the rows below
        // leave such members out.
        for (const auto& field : type->fields()) structure[field.name] = StructureText(field);
        Json items = Json::array();
        // A type without a table still gets its entry, with "items" as an empty array.
        if (const auto table = Table(*type)) {
            for (const auto& record : table->rows()) {
                Json row = Json::object();
                for (const auto& field : type->fields()) {
                    if (auto json = FieldJson(field.get(*record))) row[field.name] = std::move(*json);
                }
                items.push_back(std::move(row));
            }
        }
        document.push_back(
            Json{{"name", TableName(*type)}, {"structure", std::move(structure)}, {"items", std::move(items)}});
    }
    // The dump indents by two spaces and throws when a text is not valid UTF-8.
    return document.dump(2);
}

// Lists the model as warnings: the type's name, then each record's fields in declared order, with
// array elements on tabbed lines of their own.
void ConfigModel::Log() const {
    auto Warning = [](const std::string& line) { engine::Log::Warning(line); };
    Warning("[ConfigModelManager.LogConfigModel] Config Model");
    for (const Records::RecordType* type : m_TypeOrder) {
        Warning(type->name());
        const auto table = Table(*type);
        if (!table) continue;
        for (const auto& record : table->rows()) {
            for (const auto& field : type->fields()) {
                // The value is looked up by the field's name as a member path, not through
                // field.get as Serialize does.
                const Value value = Reflection::Reflection::GetValueFromPath(Value(record), field.name);
                if (field.kind == FieldKind::Reference) {
                    // std::get throws unless the value holds a record pointer, so the lookup must
                    // yield one for this kind. A null pointer passes and prints the arrow with no
                    // id.
                    Warning(fmt::format("{0}: ->{1}", field.name, IdOf(std::get<Records::RecordPtr>(value))));
                } else if (const auto* records = std::get_if<std::vector<Records::RecordPtr>>(&value)) {
                    Warning(field.name + ":");
                    for (const auto& element : *records) {
                        // Null elements are skipped here, whereas Serialize writes them as null.
                        if (element) Warning("\t->" + IdOf(element));
                    }
                } else if (Records::IsArray(field.kind)) {
                    Warning(field.name + ":");
                    std::visit(
                        [&Warning](const auto& held) {
                            using T = std::decay_t<decltype(held)>;
                            // The visitor is compiled for each alternative, so the loop exists
                            // only for those with begin(). Text has begin() as well and is
                            // excluded, or it would be listed character by character.
                            if constexpr (requires { held.begin(); } && !std::is_same_v<T, std::string>) {
                                for (const auto& element : held) {
                                    Warning("\t" + Records::ToText(Value(element)));
                                }
                            }
                        },
                        value);
                } else {
                    Warning(fmt::format("{0}: {1}", field.name, Records::ToText(value)));
                }
            }
        }
    }
}

}  // namespace Pelmak::Config
