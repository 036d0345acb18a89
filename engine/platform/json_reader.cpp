#include "engine/platform/json_reader.h"

#include <fmt/format.h>

namespace engine {

namespace {

struct TooDeep {};

}  // namespace

std::optional<nlohmann::ordered_json> ParseJson(std::string_view text, std::string* error, JsonLimits limits) {
    auto fail = [error](std::string reason) -> std::optional<nlohmann::ordered_json> {
        if (error) *error = std::move(reason);
        return std::nullopt;
    };
    if (text.size() > limits.maxTextBytes) {
        return fail(fmt::format("text of {} bytes is over the limit of {}", text.size(), limits.maxTextBytes));
    }
    using Event = nlohmann::ordered_json::parse_event_t;
    // The callback sees each container as it opens, so the nesting is refused before it is built.
    auto guard = [&limits](int depth, Event event, nlohmann::ordered_json&) {
        if ((event == Event::object_start || event == Event::array_start) && depth >= limits.maxDepth) throw TooDeep{};
        return true;
    };
    try {
        return nlohmann::ordered_json::parse(text.begin(), text.end(), guard);
    } catch (const TooDeep&) {
        return fail(fmt::format("nested deeper than {} levels", limits.maxDepth));
    } catch (const nlohmann::ordered_json::exception& exception) {
        return fail(exception.what());
    }
}

}  // namespace engine
