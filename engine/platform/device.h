#pragma once
// What the game may ask about the device it runs on.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Device {
public:
    // The Android API level; nullopt everywhere else, so "not Android" can never be mistaken for a level.
    static std::optional<int> AndroidApiLevel();
    // The user's language and region as "zh-CN" or "en-US" (or only "de"), read from LC_ALL, LC_MESSAGES, LANG
    // and LANGUAGE in that order; "en" for the C locale or anything unreadable.
    static std::string SystemLanguage();
    // Turns a locale name such as "zh_CN.UTF-8" or "sr_RS@latin" into a language tag; "en" when it names none.
    static std::string LanguageTagOf(std::string_view localeName);
    // The system language as its English name in one word ("English", "ChineseSimplified", "SerboCroatian"),
    // "Unknown" for a language outside the list games are told about.
    static std::string SystemLanguageName();
    static std::string LanguageNameOf(std::string_view languageTag);
    static std::string Platform();
};

}  // namespace engine
