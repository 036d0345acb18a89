#pragma once
// Saved records list their fields once, through VisitFields, and this file turns that list into JSON both ways.
// A list field may be absent (std::optional without a value): it is written as null and read back as absent.
// Reading is strict: a member of the wrong JSON type, or a number its field cannot hold, makes the whole record
// unreadable instead of turning into some other value.

#include <climits>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/json_reader.h"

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

// Members missing from the text keep the record's value; a member of the wrong type or out of its field's range
// is an error naming the member.
class JsonReader {
public:
    explicit JsonReader(const Json& json) : m_Json(json) {}
    template <typename T>
    void operator()(const char* name, T& value) {
        auto it = m_Json.find(name);
        if (it != m_Json.end() && !it->is_null()) Read(name, *it, value);
    }
    template <typename T>
    void operator()(const char* name, std::optional<T>& value) {
        auto it = m_Json.find(name);
        if (it == m_Json.end()) return;
        if (it->is_null()) {
            value.reset();
        } else {
            Read(name, *it, value.emplace());
        }
    }

private:
    // nlohmann's own conversion would wrap 99999999999 into an int and read 1.5 or true as a number.
    static void Read(const char* name, const Json& json, int& value) {
        if (!FitsAnInt(json)) {
            Fail(name, "a whole number from " + std::to_string(INT_MIN) + " to " + std::to_string(INT_MAX), json);
        }
        value = json.get<int>();
    }
    static void Read(const char* name, const Json& json, bool& value) {
        if (!json.is_boolean()) Fail(name, "true or false", json);
        value = json.get<bool>();
    }
    static void Read(const char* name, const Json& json, std::string& value) {
        if (!json.is_string()) Fail(name, "a text", json);
        value = json.get<std::string>();
    }
    template <typename T>
    static void Read(const char* name, const Json& json, std::vector<T>& values) {
        if (!json.is_array()) Fail(name, "a list", json);
        values.clear();
        for (const Json& element : json) {
            T value{};
            Read(name, element, value);
            values.push_back(value);
        }
    }
    static bool FitsAnInt(const Json& json) {
        if (json.is_number_unsigned()) return json.get<std::uint64_t>() <= INT_MAX;
        if (!json.is_number_integer()) return false;
        const std::int64_t number = json.get<std::int64_t>();
        return number >= INT_MIN && number <= INT_MAX;
    }
    [[noreturn]] static void Fail(const char* name, const std::string& expected, const Json& json) {
        // A number is short enough to show; any other value may be long, so only its kind is named.
        const std::string kind = json.type_name();  // "array", "object", "string", "boolean", "null"
        const std::string article = kind.front() == 'a' || kind.front() == 'o' ? "an " : "a ";
        const std::string found = json.is_number() ? json.dump() : article + kind;
        throw Json::type_error::create(302, std::string(name) + " must be " + expected + ", not " + found, &json);
    }

    const Json& m_Json;
};

template <typename Record>
std::string ToJson(Record& record) {
    JsonWriter writer;
    record.VisitFields(writer);
    return writer.json.dump();
}

// Throws std::exception, with the reason, when the text is not a record of this kind.
template <typename Record>
Record FromJson(const std::string& text) {
    std::string error;
    const std::optional<Json> document = engine::ParseJson(text, &error);
    if (!document) throw std::runtime_error(error);
    const Json& json = *document;
    if (!json.is_object()) throw Json::type_error::create(302, "a record must be a JSON object", &json);
    Record record;
    JsonReader reader(json);
    record.VisitFields(reader);
    return record;
}

}  // namespace records
