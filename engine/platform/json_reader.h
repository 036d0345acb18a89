#pragma once
// Reading JSON that comes from outside (downloads, caches, packaged documents, saved records): every JSON text the
// game reads goes through ParseJson. Outside text is malformed rather
// than dangerous: nesting deeper than a limit, a text over a size limit, or a number no double holds (1e400)
// gives no document instead of a deep recursion later or an escaping exception.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

struct JsonLimits {
    int maxDepth = 64;
    std::size_t maxTextBytes = 32u << 20;
};

// Member order is kept as written: documents list their entries in an order that matters.
std::optional<nlohmann::ordered_json> ParseJson(std::string_view text, std::string* error = nullptr,
                                                JsonLimits limits = {});

}  // namespace engine
