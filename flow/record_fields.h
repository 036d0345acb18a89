#pragma once
// Saved records list their fields once, through VisitFields, and this file turns that list into JSON both ways.
// A list field may be absent (std::optional without a value): it is written as null and read back as absent.

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace records {

using Json = nlohmann::ordered_json;

class JsonWriter {
public:
    template <typename T>
    void operator()(const char* name, const T& value) {
        json[name] = value;
    }
    template <typename T>
    void operator()(const char* name, const std::optional<T>& value) {
        if (value) {
            json[name] = *value;
        } else {
            json[name] = nullptr;
        }
    }
    Json json = Json::object();
};

// Members missing from the text keep the record's value; a member of the wrong type is a parse error.
class JsonReader {
public:
    explicit JsonReader(const Json& json) : m_Json(json) {}
    template <typename T>
    void operator()(const char* name, T& value) {
        auto it = m_Json.find(name);
        if (it != m_Json.end() && !it->is_null()) value = it->template get<T>();
    }
    template <typename T>
    void operator()(const char* name, std::optional<T>& value) {
        auto it = m_Json.find(name);
        if (it == m_Json.end()) return;
        if (it->is_null()) {
            value.reset();
        } else {
            value = it->template get<T>();
        }
    }

private:
    const Json& m_Json;
};

template <typename Record>
std::string ToJson(Record& record) {
    JsonWriter writer;
    record.VisitFields(writer);
    return writer.json.dump();
}

// Throws nlohmann::json::exception when the text is not a record of this kind.
template <typename Record>
Record FromJson(const std::string& text) {
    const Json json = Json::parse(text);
    if (!json.is_object()) throw Json::type_error::create(302, "a record must be a JSON object", &json);
    Record record;
    JsonReader reader(json);
    record.VisitFields(reader);
    return record;
}

}  // namespace records
