#pragma once
// Texts of the player's language that carry numbers or words filled in at run time: the pool holds the format
// ("Next in {0}{1}m"), the code gives the values.

#include <string>
#include <string_view>

#include <fmt/format.h>

namespace PelmakPackages::Tool {

// The translation of `key` with {0}, {1}... filled from `args`. Where no localization is loaded, the pool has no text
// for the key, or its text is not a valid format, `english` is filled instead: a screen shows the English text
// rather than nothing.
std::string VTranslatedFormat(const std::string& key, std::string_view english, fmt::format_args args);

template <typename... Args>
std::string TranslatedFormat(const std::string& key, std::string_view english, const Args&... args) {
    return VTranslatedFormat(key, english, fmt::make_format_args(args...));
}

}  // namespace PelmakPackages::Tool
