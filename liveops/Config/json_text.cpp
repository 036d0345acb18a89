/*
 * Turns one JSON value into plain text by its stored type, so "5" and 5 give similar text by
 * different branches.
 */
#include "liveops/Config/json_text.h"

#include <fmt/format.h>

#include "engine/platform/culture.h"

namespace Pelmak::Config {

std::string JsonValueText(const nlohmann::ordered_json& value) {
    using Type = nlohmann::ordered_json::value_t;
    switch (value.type()) {
        case Type::string:
            return value.get_ref<const std::string&>();
        case Type::boolean:
            return value.get<bool>() ? "True" : "False";
        case Type::number_integer:
            return engine::Culture::Current()->FormatInt(value.get<std::int64_t>());
        case Type::number_unsigned:
            // The parser stores non-negative integers as unsigned; they may exceed the signed
            // range FormatInt is given.
            return fmt::format("{}", value.get<std::uint64_t>());
        case Type::number_float:
            return engine::Culture::Current()->FormatNumber(value.get<double>());
        case Type::null:
            return {};
        default:
            // Arrays and objects become compact JSON, with inner strings quoted.
            return value.dump();
    }
}

}  // namespace Pelmak::Config
