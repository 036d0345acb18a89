/*
 * Turns one kind of Value into another, with an empty optional as the sign of failure. Convert
 * picks the route: a matching kind passes through, a text target goes to ToText, a text source is
 * parsed, and other sources go through NumberOf as a double. ToText and JoinTexts call each other,
 * so array items are formatted like single values.
 */
#include "liveops/support/value_conversion.h"

#include <cctype>
#include <cmath>

#include "engine/platform/culture.h"

namespace Pelmak::Records {

namespace {

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    // Without this test a blank text would call substr with a start past its end, which throws.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

template <typename T>
std::string JoinTexts(const std::vector<T>& items) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) text += ',';
        text += ToText(Value(items[i]));
    }
    return text;
}

// A null record and a type without an id field both give an empty text.
std::string IdOf(const RecordPtr& record) {
    if (!record) return {};
    const FieldInfo* id = record->recordType().FindField("id");
    return id ? ToText(id->get(*record)) : std::string{};
}

// A double holds every int and float exactly, so nothing is lost before the target kind is chosen.
std::optional<double> NumberOf(const Value& value) {
    if (const auto* b = std::get_if<bool>(&value)) return *b ? 1.0 : 0.0;
    if (const auto* i = std::get_if<int>(&value)) return *i;
    if (const auto* f = std::get_if<float>(&value)) return *f;
    return std::nullopt;
}

}  // namespace

std::string ToText(const Value& value) {
    const auto culture = engine::Culture::Current();
    return std::visit(
        [&culture](const auto& held) -> std::string {
            using T = std::decay_t<decltype(held)>;
            // The branches are resolved at compile time, and the last one accepts only vectors, so
            // a new non-vector alternative in Value needs its own branch.
            if constexpr (std::is_same_v<T, std::monostate>)
                return {};
            else if constexpr (std::is_same_v<T, bool>)
                return held ? "True" : "False";
            else if constexpr (std::is_same_v<T, int>)
                return culture->FormatInt(held);
            else if constexpr (std::is_same_v<T, float>)
                return culture->FormatNumber(held);
            else if constexpr (std::is_same_v<T, std::string>)
                return held;
            else if constexpr (std::is_same_v<T, RecordPtr>)
                return IdOf(held);
            else
                return JoinTexts(held);
        },
        value);
}

std::optional<bool> ParseBool(std::string_view text) {
    text = Trim(text);
    auto equalsIgnoringCase = [text](std::string_view word) {
        if (text.size() != word.size()) return false;
        for (std::size_t i = 0; i < word.size(); ++i) {
            // Only the text is lowered, so the word has to be given in lower case. The cast
            // matters because tolower is undefined for negative char values.
            if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) return false;
        }
        return true;
    };
    if (equalsIgnoringCase("true")) return true;
    if (equalsIgnoringCase("false")) return false;
    return std::nullopt;
}

std::optional<int> RoundToInt(double value) {
    // The default rounding mode rounds halves to the even neighbour.
    const double rounded = std::nearbyint(value);
    // The range is checked after rounding and before the cast, which would be undefined outside
    // int. 2147483647.4 still fits, while 2147483647.5 rounds up to 2147483648 and gives nothing.
    if (!std::isfinite(rounded) || rounded < -2147483648.0 || rounded > 2147483647.0) return std::nullopt;
    return static_cast<int>(rounded);
}

std::optional<Value> Convert(const Value& value, FieldKind target) {
    if (KindOf(value) == target) return value;
    // This has to precede the text case, or a missing value would convert to an empty text.
    if (value.index() == 0) return std::nullopt;
    if (target == FieldKind::Text) return Value(ToText(value));
    const auto* text = std::get_if<std::string>(&value);
    const auto culture = engine::Culture::Current();
    switch (target) {
        case FieldKind::Bool: {
            // A text is never retried as a number: the text "1" gives nothing here, while the int
            // 1 gives true.
            if (text) {
                if (auto parsed = ParseBool(*text)) return Value(*parsed);
                return std::nullopt;
            }
            if (auto number = NumberOf(value)) return Value(*number != 0.0);
            return std::nullopt;
        }
        case FieldKind::Int: {
            if (text) {
                if (auto parsed = culture->ParseInt(*text)) return Value(*parsed);
                return std::nullopt;
            }
            if (auto number = NumberOf(value)) {
                if (auto rounded = RoundToInt(*number)) return Value(*rounded);
            }
            return std::nullopt;
        }
        case FieldKind::Float: {
            if (text) {
                if (auto parsed = culture->ParseFloat(*text)) return Value(*parsed);
                return std::nullopt;
            }
            // Large integers lose precision in a float: 16777217 becomes 16777216.
            if (auto number = NumberOf(value)) return Value(static_cast<float>(*number));
            return std::nullopt;
        }
        default:
            return std::nullopt;
    }
}

}  // namespace Pelmak::Records
