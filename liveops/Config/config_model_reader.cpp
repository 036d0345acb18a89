// Reading a configuration model document into a new ConfigModel.

#include <cfloat>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/platform/culture.h"
#include "engine/platform/json_reader.h"
#include "liveops/Config/config_model.h"
#include "liveops/Config/config_utils.h"
#include "liveops/Config/json_text.h"
#include "liveops/support/value_conversion.h"

namespace Pelmak::Config {

namespace {

namespace Log = engine::Log;
using Json = nlohmann::ordered_json;
using Records::FieldKind;
using Records::Value;

constexpr std::string_view kTablePrefix = "Pelmak.Config.Model.CM";

// Gives nothing for a value that has no int, which ReadRow turns into a failed document. The range
// is tested in 64 bits before narrowing, so 3000000000 is refused instead of wrapping to
// -1294967296. Fractions go through RoundToInt and strings through the current culture's parser;
// true and false are refused.
std::optional<int> IntFrom(const Json& json) {
    if (json.is_number_integer()) {
        const auto number = json.get<std::int64_t>();
        if (number < INT32_MIN || number > INT32_MAX) return std::nullopt;
        return static_cast<int>(number);
    }
    if (json.is_number_unsigned()) return std::nullopt;  // beyond every int64, so beyond int too
    if (json.is_number_float()) return Records::RoundToInt(json.get<double>());
    if (json.is_string()) return engine::Culture::Current()->ParseInt(json.get_ref<const std::string&>());
    return std::nullopt;
}

std::optional<float> FloatFrom(const Json& json) {
    if (json.is_number()) {
        const double number = json.get<double>();
        // Tested as a double, because casting a value outside float's range is undefined: 1e39 is
        // above FLT_MAX, about 3.4e38, and gives nothing.
        if (!std::isfinite(number) || std::fabs(number) > FLT_MAX) return std::nullopt;
        return static_cast<float>(number);
    }
    if (json.is_string()) return engine::Culture::Current()->ParseFloat(json.get_ref<const std::string&>());
    return std::nullopt;
}

std::optional<bool> BoolFrom(const Json& json) {
    if (json.is_boolean()) return json.get<bool>();
    if (json.is_number()) return json.get<double>() != 0.0;
    if (json.is_string()) return Records::ParseBool(json.get_ref<const std::string&>());
    return std::nullopt;
}

// One value of a plain kind; null is the kind's zero.
std::optional<Value> ScalarFrom(const Json& json, FieldKind kind) {
    switch (kind) {
        case FieldKind::Bool: {
            if (json.is_null()) return Value(false);
            if (auto value = BoolFrom(json)) return Value(*value);
            return std::nullopt;
        }
        case FieldKind::Int: {
            if (json.is_null()) return Value(0);
            if (auto value = IntFrom(json)) return Value(*value);
            return std::nullopt;
        }
        case FieldKind::Float: {
            if (json.is_null()) return Value(0.0f);
            if (auto value = FloatFrom(json)) return Value(*value);
            return std::nullopt;
        }
        default:
            return Value(JsonValueText(json));
    }
}

// Reads a list whose items share one plain kind. A value that is not an array becomes a list of
// one, so 5 gives [5] and null in an int list gives [0]; an empty array stays empty. One item that
// does not convert fails the whole list. T must be the type ScalarFrom stores for that kind, or
// std::get throws.
template <typename T>
std::optional<Value> ArrayFrom(const Json& json, FieldKind element) {
    std::vector<T> items;
    auto add = [&](const Json& item) {
        auto value = ScalarFrom(item, element);
        if (!value) return false;
        items.push_back(std::get<T>(*value));
        return true;
    };
    if (json.is_array()) {
        items.reserve(json.size());
        for (const Json& item : json) {
            if (!add(item)) return std::nullopt;
        }
    } else if (!add(json)) {
        return std::nullopt;
    }
    return Value(std::move(items));
}

std::optional<Value> FieldValueFrom(const Json& json, FieldKind kind) {
    switch (kind) {
        case FieldKind::BoolArray:
            return ArrayFrom<bool>(json, FieldKind::Bool);
        case FieldKind::IntArray:
            return ArrayFrom<int>(json, FieldKind::Int);
        case FieldKind::FloatArray:
            return ArrayFrom<float>(json, FieldKind::Float);
        case FieldKind::TextArray:
            return ArrayFrom<std::string>(json, FieldKind::Text);
        default:
            return ScalarFrom(json, kind);
    }
}

// A reference met in a row and left for ResolveReferences. The raw pointer leads into the parsed
// document, so it is valid only while Read holds that document; the record is shared with the
// table.
struct PendingReference {
    Records::RecordPtr record;
    const Records::FieldInfo* field;
    const Json* raw;
};

// Carries no text because Fail logs the reason before throwing; Read catches it and gives up the
// document.
struct Malformed {};

}  // namespace

// Builds one model in two passes: the first fills the tables and collects the references, the
// second links them. A reader serves a single Read, since the finished model is moved out of it.
class ConfigModelReader {
public:
    std::optional<ConfigModel> Read(std::string_view text) {
        std::string error;
        const auto document = engine::ParseJson(text, &error);
        if (!document || !document->is_array()) {
            Log::Error("[ConfigModelManager.ProcessConfigModelData] config model data is not a JSON array" +
                       (error.empty() ? std::string{} : ": " + error));
            return std::nullopt;
        }
        try {
            for (const Json& item : *document) ReadItem(item);
        } catch (const Malformed&) {
            return std::nullopt;
        }
        // Runs after all tables are in, so a row can refer to one further down or in a later
        // table.
        ResolveReferences();
        return std::move(m_Model);
    }

private:
    // Checks the frame of one table. A defect here fails the whole document, whereas an unknown
    // table name, found in ReadTable, costs only that table. The structure member must be an
    // object, but its contents are not used.
    void ReadItem(const Json& item) {
        if (!item.is_object()) {
            Fail("[ConfigModelManager.ProcessConfigModelData] configModelItem is not Dictionary<string, object>");
        }
        const auto name = item.find("name");
        const auto structure = item.find("structure");
        const auto items = item.find("items");
        if (name == item.end() || structure == item.end() || items == item.end()) {
            Fail(
                "[ConfigModelManager.ProcessConfigModelData] configModelItemDictionary does not contain name, "
                "structure or items");
        }
        if (!name->is_string() || name->get_ref<const std::string&>().empty()) {
            Fail("[ConfigModelManager.ProcessConfigModelData] configModelItemName is null or empty");
        }
        if (!structure->is_object() || !items->is_array()) {
            Fail(
                "[ConfigModelManager.ProcessConfigModelData] configModelItemDictionary structure or items are not "
                "right type");
        }
        ReadTable(name->get_ref<const std::string&>(), *items);
    }

    void ReadTable(const std::string& name, const Json& rows) {
        const Records::RecordType* type = ConfigUtils::FindRecordType(std::string(kTablePrefix) + name);
        if (!type) {
            Log::Error("[ConfigModelManager.ProcessConfigModelItem] Pelmak.Config.Model.CM" + name +
                       " class is missing");
            return;
        }
        auto table = std::make_shared<ConfigModelTable>(*type);
        std::size_t rowNumber = 0;
        for (const Json& row : rows) {
            // The number counts skipped rows too, so a logged row number is the zero-based
            // position in the items array.
            ReadRow(*type, name, row, rowNumber++, *table);
        }
        // A table without rows is stored too, though its type does not enter the type order. A
        // second table of the same type takes the place of the first.
        m_Model.m_Tables[type] = std::move(table);
    }

    void ReadRow(const Records::RecordType& type, const std::string& name, const Json& row, std::size_t rowNumber,
                 ConfigModelTable& table) {
        if (row.is_null()) {
            Log::Warning(fmt::format("[ConfigModelManager.ProcessConfigModelItem] missing data in {0}, row {1}", name,
                                     rowNumber));
            return;
        }
        if (!row.is_object())
            Fail(
                fmt::format("[ConfigModelManager.ProcessConfigModelItem] row {0} of {1} is not "
                            "an object",
                            rowNumber, name));
        // Recorded at the first object row, before its id is looked at, so a type is listed even
        // if none of its rows is kept. The search keeps a type from being listed twice.
        if (std::find(m_Model.m_TypeOrder.begin(), m_Model.m_TypeOrder.end(), &type) == m_Model.m_TypeOrder.end()) {
            m_Model.m_TypeOrder.push_back(&type);
        }
        Records::RecordPtr record = type.Make();
        std::vector<PendingReference> references;
        for (const auto& [member, value] : row.items()) {
            const Records::FieldInfo* field = type.FindField(member);
            if (!field) continue;
            // References wait, since the target row may not have been read yet. The address kept
            // is that of the element in the document, which outlives this loop.
            if (ConfigUtils::IsIConfigModelAssignableFromType(field->kind)) {
                references.push_back({record, field, &value});
                continue;
            }
            const auto converted = FieldValueFrom(value, field->kind);
            if (!converted || !field->set(*record, *converted)) {
                Fail(
                    fmt::format("[ConfigModelManager.ProcessConfigModelItem] {0} of {1}, row {2}: {3} does not "
                                "convert",
                                member, name, rowNumber, value.dump()));
            }
        }
        // The id is the type's first field, read back after conversion, so an int id written as 7
        // or "7" gives the same key. A type therefore needs at least one field.
        const std::string id = Records::ToText(type.fields().front().get(*record));
        if (id.empty()) return;
        if (!table.Add(id, record)) {
            Log::Warning(fmt::format("[ConfigModelManager.ProcessConfigModelItem] duplicated item {0}", id));
            return;
        }
        // Queued only once the row is kept: a duplicate loses to the first row with its id, and
        // its references are neither resolved nor warned about.
        m_Pending.insert(m_Pending.end(), references.begin(), references.end());
    }

    void ResolveReferences() {
        for (const PendingReference& pending : m_Pending) {
            const Records::RecordType& target = *pending.field->referencedType();
            if (pending.field->kind == FieldKind::Reference) {
                // A single reference must be a string; any other value counts as missing. The
                // field is set either way, to null when no row was found.
                const Records::RecordPtr found = pending.raw->is_string()
                                                     ? m_Model.Find(target, pending.raw->get_ref<const std::string&>())
                                                     : nullptr;
                if (!found) WarnMissing(pending);
                pending.field->set(*pending.record, Value(found));
                continue;
            }
            std::vector<Records::RecordPtr> records;
            auto add = [&](const Json& id) {
                // A missing id keeps its place as null: if only "a" and "b" exist, ["a", "x", "b"]
                // gives three entries with null in the middle. Code that walks the list must
                // expect that.
                records.push_back(m_Model.Find(target, JsonValueText(id)));
                if (!records.back()) WarnMissing(pending);
            };
            if (pending.raw->is_array()) {
                for (const Json& id : *pending.raw) add(id);
            } else {
                add(*pending.raw);
            }
            pending.field->set(*pending.record, Value(std::move(records)));
        }
    }

    static void WarnMissing(const PendingReference& pending) {
        const auto& type = pending.record->recordType();
        Log::Warning("[ConfigModelManager.ProcessConfigModelItemReferences] " + pending.field->name +
                     " reference is missing for " + type.fullName() + " object with id " +
                     Records::ToText(type.fields().front().get(*pending.record)));
    }

    // Being noreturn lets callers go straight on: ReadItem dereferences its iterators after the
    // checks without another test.
    [[noreturn]] static void Fail(const std::string& line) {
        Log::Error(line);
        throw Malformed{};
    }

    ConfigModel m_Model;
    std::vector<PendingReference> m_Pending;
};

std::optional<ConfigModel> ConfigModel::Read(std::string_view text) { return ConfigModelReader().Read(text); }

std::shared_ptr<const ConfigModelTable> ConfigModel::Table(const Records::RecordType& type) const {
    // Keyed by address, so a type is found only through the same RecordType object, not through an
    // equal name.
    const auto found = m_Tables.find(&type);
    return found == m_Tables.end() ? nullptr : found->second;
}

Records::RecordPtr ConfigModel::Find(const Records::RecordType& type, std::string_view id) const {
    const auto table = Table(type);
    return table && !id.empty() ? table->Find(id) : nullptr;
}

}  // namespace Pelmak::Config
