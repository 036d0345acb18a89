#pragma once
// Every JSON text the game reads goes through ParseJson: saved records, packaged resources and downloaded
// documents alike. Text nested deeper than kMaxJsonDepth levels is refused before the parser builds it, since a
// JSON value's copies and comparisons recurse once a level and a hostile text would overflow the stack.

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

inline constexpr int kMaxJsonDepth = 64;

// The offset of the first array or object opened more than `maxDepth` levels deep, or npos. Text after a
// syntax error may be miscounted, which is harmless: the parser stops at the error.
std::size_t FindJsonNestingBeyond(std::string_view text, int maxDepth);

// Throws nlohmann::json::parse_error for text that is not JSON or nests deeper than kMaxJsonDepth.
template <typename Json = nlohmann::json>
Json ParseJson(std::string_view text) {
    const std::size_t tooDeep = FindJsonNestingBeyond(text, kMaxJsonDepth);
    if (tooDeep != std::string_view::npos) {
        throw Json::parse_error::create(
            101, tooDeep + 1, "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels", nullptr);
    }
    return Json::parse(text);
}

}  // namespace engine
