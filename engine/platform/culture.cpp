/*
 * Writes and reads numbers and dates for player texts without consulting the process locale. fmt
 * and std::from_chars both work with "." alone, so FormatNumber swaps the culture's decimal
 * separator in after formatting, and ParseFloat swaps it out before parsing. A single process-wide
 * slot holds the culture in use; it starts as a plain Culture and Use turns null into another one,
 * so Current has a culture to return from the first call on.
 */
#include "engine/platform/culture.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "engine/platform/locked_value.h"

namespace engine {

namespace {

// A function-local static is built on first call, so the slot is ready even for code that runs
// during static initialization.
LockedValue<std::shared_ptr<const Culture>>& InUse() {
    static LockedValue<std::shared_ptr<const Culture>> inUse(std::make_shared<Culture>());
    return inUse;
}

}  // namespace

std::string Culture::Name() const { return ""; }

// fmt ignores the process locale unless asked, so these never pick up a "," separator from the environment.
std::string Culture::FormatInt(long long value) const { return fmt::format("{}", value); }

std::string Culture::FormatFloat(double value, int decimals) const {
    return fmt::format("{:.{}f}", value, std::max(decimals, 0));
}

std::string Culture::FormatDate(DateTime value, std::string_view pattern) const { return value.Format(pattern); }

std::string Culture::FormatNumber(double value) const {
    std::string text = fmt::format("{}", value);
    std::replace(text.begin(), text.end(), '.', DecimalSeparator());
    return text;
}

namespace {

std::string_view TrimSpace(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n\v\f");
    if (first == std::string_view::npos) return {};
    // A non-space character was found above, so the search from the end succeeds too and the
    // length is at least 1.
    return text.substr(first, text.find_last_not_of(" \t\r\n\v\f") - first + 1);
}

}  // namespace

std::optional<int> Culture::ParseInt(std::string_view text) const {
    text = TrimSpace(text);
    // from_chars reads a leading "-" but refuses "+", so the plus is taken off by hand.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Requiring `end` to reach the end of the text refuses "12a", which from_chars would otherwise
    // read as 12; "2147483648" fails through `error` as out of range.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<float> Culture::ParseFloat(std::string_view text) const {
    text = TrimSpace(text);
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Rewrites the text into the form from_chars reads: the invariant culture turns "1,234.5"
        // into "1234.5". Group separators are dropped wherever they stand, and the decimal
        // separator is tested first, so it wins if a culture uses one character for both.
        if (c == DecimalSeparator()) plain += '.';
        else if (c == GroupSeparator()) continue;
        else if ((c >= '0' && c <= '9') || c == 'e' || c == 'E' || c == '-') plain += c;
        else if (c == '+') {
            // from_chars accepts a plus in an exponent ("1e+20") but not at the front, so only the
            // leading one is left out.
            if (i != 0) plain += c;
        } else return std::nullopt;
    }
    float value = 0.0f;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (plain.empty() || error != std::errc{} || end != plain.data() + plain.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

void Culture::Use(std::shared_ptr<const Culture> culture) {
    InUse().Set(culture ? std::move(culture) : std::make_shared<Culture>());
}

std::shared_ptr<const Culture> Culture::Current() { return InUse().Get(); }

}  // namespace engine
