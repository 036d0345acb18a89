#pragma once
// Strict member reads for the newsfeed documents: a member left out or null keeps its default, a member of the
// wrong type or an integer outside an int's range makes the document unreadable (a thrown std::runtime_error,
// which the processing step turns into its failure).

#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/platform/json_reader.h"

namespace Pelmak::Newsfeed::Json {

// The document of `text`, which must be an object.
inline nlohmann::ordered_json ParseObject(std::string_view text) {
    std::string error;
    auto document = engine::ParseJson(text, &error);
    if (!document) throw std::runtime_error(error);
    if (!document->is_object()) throw std::runtime_error("the document is not an object");
    return std::move(*document);
}

inline const nlohmann::ordered_json* Member(const nlohmann::ordered_json& object, const char* name) {
    const auto found = object.find(name);
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

[[noreturn]] inline void WrongMember(const char* name, const char* expected) {
    throw std::runtime_error(std::string("member \"") + name + "\" is not " + expected);
}

inline void Read(const nlohmann::ordered_json& object, const char* name, bool& out) {
    const auto* value = Member(object, name);
    if (!value) return;
    if (!value->is_boolean()) WrongMember(name, "a truth value");
    out = value->get<bool>();
}

inline void Read(const nlohmann::ordered_json& object, const char* name, int& out) {
    const auto* value = Member(object, name);
    if (!value) return;
    if (value->is_number_unsigned()) {
        const auto number = value->get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) WrongMember(name, "an int");
        out = static_cast<int>(number);
        return;
    }
    if (!value->is_number_integer()) WrongMember(name, "an integer");
    const auto number = value->get<std::int64_t>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
        WrongMember(name, "an int");
    }
    out = static_cast<int>(number);
}

inline void Read(const nlohmann::ordered_json& object, const char* name, std::string& out) {
    const auto* value = Member(object, name);
    if (!value) return;
    if (!value->is_string()) WrongMember(name, "a text");
    out = value->get<std::string>();
}

}  // namespace Pelmak::Newsfeed::Json
