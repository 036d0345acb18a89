/*
 * Answers questions about the device from compile-time platform checks and the locale variables.
 * SystemLanguage takes the first locale variable that is set and lets LanguageTagOf normalise it
 * into a tag; SystemLanguageName passes that tag to LanguageNameOf, which looks up the English
 * name. The lookup is case-sensitive and relies on the casing that LanguageTagOf produces.
 */
#include "engine/platform/device.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>
#include <vector>

#if defined(__ANDROID__)
#include <android/api-level.h>
#endif

#include "engine/platform/environment.h"

namespace engine {

namespace {

constexpr const char* kFallbackLanguage = "en";
constexpr const char* kLocaleVariables[] = {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"};

// Empty text is refused explicitly, because all_of is true for an empty range. The unsigned char
// parameter matters as well: isalpha is undefined for negative values, which a plain char above
// 127 can be.
bool IsAlphabetic(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalpha(c) != 0; });
}

bool IsAlphanumeric(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalnum(c) != 0; });
}

std::string WithCase(std::string_view text, int (*convert)(int)) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [convert](unsigned char c) { return static_cast<char>(convert(c)); });
    return result;
}

// A four-letter subtag is a script ("Hant"); any other after the language is a region ("CN", "419").
std::string SubtagCase(std::string_view subtag) {
    if (subtag.size() != 4) return WithCase(subtag, ::toupper);
    std::string script = WithCase(subtag, ::tolower);
    script[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(script[0])));
    return script;
}

// Yields at least one part, even for empty text, so a caller may use front() unchecked.
// Neighbouring or trailing separators yield empty parts: "zh_" gives "zh" and "". The views point
// into the caller's text and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> parts;
    while (true) {
        const std::size_t end = text.find_first_of(separators);
        parts.push_back(text.substr(0, end));
        if (end == std::string_view::npos) return parts;
        text.remove_prefix(end + 1);
    }
}

}  // namespace

std::optional<int> Device::AndroidApiLevel() {
#if defined(__ANDROID__)
    return android_get_device_api_level();
#else
    return std::nullopt;
#endif
}

std::string Device::SystemLanguage() {
    // The first variable with a value decides, even if it names no language: LC_ALL=C with
    // LANG=de_DE gives "en", not "de-DE".
    for (const char* variable : kLocaleVariables) {
        if (const auto value = Environment::Get(variable)) {
            // LANGUAGE is a preference list ("zh_CN:en"); its first entry is the user's choice.
            return LanguageTagOf(value->substr(0, value->find(':')));
        }
    }
    return kFallbackLanguage;
}

std::string Device::LanguageTagOf(std::string_view localeName) {
    // Drops the encoding and the modifier: "zh_CN.UTF-8" leaves "zh_CN", which ends up as "zh-CN".
    const std::string_view name = localeName.substr(0, localeName.find_first_of(".@"));
    const std::vector<std::string_view> subtags = Split(name, "_-");
    const std::string_view language = subtags.front();
    // Language codes have two or three letters, so "C" and "POSIX" fall back here on their length.
    if (!IsAlphabetic(language) || language.size() < 2 || language.size() > 3) return kFallbackLanguage;
    std::string tag = WithCase(language, ::tolower);
    for (std::size_t i = 1; i < subtags.size(); ++i) {
        // One bad subtag rejects the whole name, an empty one included: "zh_" gives "en", not
        // "zh".
        if (!IsAlphanumeric(subtags[i])) return kFallbackLanguage;
        tag += '-';
        tag += SubtagCase(subtags[i]);
    }
    return tag;
}

std::string Device::SystemLanguageName() { return LanguageNameOf(SystemLanguage()); }

std::string Device::LanguageNameOf(std::string_view languageTag) {
    // The keys and values view string literals, which live as long as the program. Older codes
    // such as "iw" and "in" share a name with "he" and "id".
    static const std::unordered_map<std::string_view, std::string_view> names = {
        {"af", "Afrikaans"}, {"ar", "Arabic"},     {"eu", "Basque"},    {"be", "Belarusian"}, {"bg", "Bulgarian"},
        {"ca", "Catalan"},   {"cs", "Czech"},      {"da", "Danish"},    {"nl", "Dutch"},      {"en", "English"},
        {"et", "Estonian"},  {"fo", "Faroese"},    {"fi", "Finnish"},   {"fr", "French"},     {"de", "German"},
        {"el", "Greek"},     {"he", "Hebrew"},     {"iw", "Hebrew"},    {"hu", "Hungarian"},  {"is", "Icelandic"},
        {"id", "Indonesian"}, {"in", "Indonesian"}, {"it", "Italian"},  {"ja", "Japanese"},   {"ko", "Korean"},
        {"lv", "Latvian"},   {"lt", "Lithuanian"}, {"no", "Norwegian"}, {"nb", "Norwegian"},  {"nn", "Norwegian"},
        {"pl", "Polish"},    {"pt", "Portuguese"}, {"ro", "Romanian"},  {"ru", "Russian"},    {"sr", "SerboCroatian"},
        {"hr", "SerboCroatian"}, {"bs", "SerboCroatian"}, {"sk", "Slovak"}, {"sl", "Slovenian"}, {"es", "Spanish"},
        {"sv", "Swedish"},   {"th", "Thai"},       {"tr", "Turkish"},   {"uk", "Ukrainian"},  {"vi", "Vietnamese"}};
    const std::string_view language = languageTag.substr(0, languageTag.find('-'));
    if (language == "zh") {
        // Skips "zh-", with the start clamped to the length because substr throws beyond the end:
        // "zh-TW" gives "TW", and a bare "zh" gives an empty region.
        const std::string_view region = languageTag.substr(std::min(languageTag.size(), std::size_t{3}));
        if (region.starts_with("TW") || region.starts_with("HK") || region.starts_with("MO") ||
            region.starts_with("Hant")) {
            return "ChineseTraditional";
        }
        return region.empty() ? "Chinese" : "ChineseSimplified";
    }
    const auto found = names.find(language);
    return std::string(found == names.end() ? "Unknown" : found->second);
}

std::string Device::Platform() {
#if defined(__ANDROID__)
    return "Android";
#else
    return "Linux";
#endif
}

}  // namespace engine
