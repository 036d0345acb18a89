#include "engine/platform/json_reader.h"

#include <fmt/format.h>

namespace engine {

namespace {

// The offset of the first array or object opened more than `maxDepth` levels deep, or npos. One pass before the
// parser rather than the parser's own callback: the callback parser rescans every container's members as each
// child closes, which takes seconds on a table of 50,000 rows. Text after a syntax error may be miscounted, which
// is harmless: the parser stops at the error.
std::size_t FindNestingBeyond(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return i;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return std::string_view::npos;
}

}  // namespace

std::optional<nlohmann::ordered_json> ParseJson(std::string_view text, std::string* error, JsonLimits limits) {
    auto fail = [error](std::string reason) -> std::optional<nlohmann::ordered_json> {
        if (error) *error = std::move(reason);
        return std::nullopt;
    };
    if (text.size() > limits.maxTextBytes) {
        return fail(fmt::format("text of {} bytes is over the limit of {}", text.size(), limits.maxTextBytes));
    }
    if (FindNestingBeyond(text, limits.maxDepth) != std::string_view::npos) {
        return fail(fmt::format("nested deeper than {} levels", limits.maxDepth));
    }
    try {
        return nlohmann::ordered_json::parse(text);
    } catch (const nlohmann::ordered_json::exception& exception) {
        return fail(exception.what());
    }
}

}  // namespace engine
