/*
 * Finds the text for a key in a pool of languages. Init picks a language code, and SearchLanguage
 * turns it into languageIndex, the pool position that the one-argument GetTranslation reads from.
 * The two-argument form leaves that index alone and looks up its language by name, with English as
 * the fallback. Without a pool, both forms return an empty text.
 */
#include "flow/localization.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/world.h"
#include "engine/platform/app_folders.h"
#include "engine/platform/device.h"

namespace PelmakPackages::Tool {

namespace {

constexpr const char* kForcedLanguage = "ZH-CN";
constexpr const char* kEnglish = "EN";

// The unsigned char parameter matters: std::tolower is undefined for negative values, which a
// plain char can hold for non-ASCII bytes.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Ignores isIncluded, unlike SearchLanguage, so a language that cannot be chosen can still be read
// by name. The match is case-sensitive and the first entry wins.
const LocalizationDictionaries* FindLanguage(const LocalizationPool& pool, const std::string& language) {
    for (const auto& entry : pool.localizationDictionaries) {
        if (entry.language == language) return &entry;
    }
    return nullptr;
}

// Points at the pool's own text, so null means a missing key while an empty translation still
// counts as found.
const std::string* FindValue(const LocalizationDictionaries& language, const std::string& key) {
    for (const auto& pair : language.dictionaries) {
        if (pair.key == key) return &pair.value;
    }
    return nullptr;
}

}  // namespace

void Localization::Awake() {
    if (!instance) instance = this;
    // FindInstance may already have stored this very object, so the test compares identity. A
    // second copy destroys its object and leaves before Init.
    if (instance.get() != this) {
        engine::Destroy(&object());
        return;
    }
    Init();
    engine::DontDestroyOnLoad(&object());
}

std::string Localization::CodeForSystemLanguage(const std::string& languageTag) {
    const std::string tag = Lower(languageTag);
    // Without a hyphen, find gives npos and the whole tag is kept. "pt-BR" becomes "pt-br", then
    // "pt", and ends as PT.
    const std::string language = tag.substr(0, tag.find('-'));
    if (language == "zh") {
        // Script or region decides for Chinese: "zh-Hant" and "zh-HK" give ZH-TW, while "zh-CN" or
        // a bare "zh" gives ZH-CN.
        const bool traditional = tag.find("hant") != std::string::npos || tag.find("-tw") != std::string::npos ||
                                 tag.find("-hk") != std::string::npos || tag.find("-mo") != std::string::npos;
        return traditional ? "ZH-TW" : "ZH-CN";
    }
    static const std::array<std::pair<const char*, const char*>, 8> codes{{{"th", "ZH-TW"},
                                                                          {"fr", "FR"},
                                                                          {"de", "DE"},
                                                                          {"it", "IT"},
                                                                          {"ja", "JA"},
                                                                          {"pt", "PT"},
                                                                          {"ru", "RU"},
                                                                          {"es", "ES"}}};
    for (const auto& [name, code] : codes) {
        if (language == name) return code;
    }
    return kEnglish;
}

std::string Localization::InitializeSystemLanguage() {
    if (!forcedLanguage.empty()) return forcedLanguage;
    deviceLanguage = CodeForSystemLanguage(engine::Device::SystemLanguage());
    return deviceLanguage;
}

void Localization::Init() {
    forcedLanguage = kForcedLanguage;
    if (engine::AppFolders::IsDevelopmentBuild() || forcedLanguage.empty()) {
        deviceLanguage = forcedLanguage;
    } else {
        deviceLanguage = CodeForSystemLanguage(engine::Device::SystemLanguage());
    }
    if (!actualPool) {
        engine::Log::Info("NO LOCALIZATION POOL FOUND");
        return;
    }
    SearchLanguage();
    // An index kept from an earlier run also ends here, so English is tried only while no language
    // has been found yet.
    if (languageIndex != -1) return;
    if (deviceLanguage == kEnglish) {
        engine::Log::Info("ENGLISH NOT FOUND IN THE LOCALIZATION POOL");
        return;
    }
    deviceLanguage = kEnglish;
    SearchLanguage();
    if (languageIndex == -1) {
        engine::Log::Info("{}", languageIndex);
        engine::Log::Info("Language switch to english");
    }
}

// An earlier choice stays when nothing is found.
void Localization::SearchLanguage() {
    // Reads actualPool unchecked, so both callers test it first.
    const auto& languages = actualPool->localizationDictionaries;
    for (std::size_t i = 0; i < languages.size(); ++i) {
        if (languages[i].language == deviceLanguage && languages[i].isIncluded) {
            languageIndex = static_cast<int>(i);
            return;
        }
    }
}

std::string Localization::GetTranslation(const std::string& key) {
    // Init fills forcedLanguage, so once it has run this condition holds and each lookup chooses
    // the language again. The index test covers an instance that FindInstance supplied before its
    // Awake.
    if (languageIndex == -1 || !forcedLanguage.empty()) Init();
    if (!actualPool || languageIndex == -1) return "";
    const auto& language = actualPool->localizationDictionaries[static_cast<std::size_t>(languageIndex)];
    if (const std::string* value = FindValue(language, key)) return *value;
    engine::Log::Info("Key " + key + " not founded");
    return "";
}

std::string Localization::GetTranslation(const std::string& key, const std::string& language) {
    if (!actualPool) return "";
    const LocalizationDictionaries* entry = FindLanguage(*actualPool, language);
    std::string searched = language;
    if (!entry) {
        engine::Log::Info("Language " + language + " not founded switch to English");
        entry = FindLanguage(*actualPool, kEnglish);
        // Keeps the log below true to the dictionary really searched. A key missing from a
        // language that does exist is not retried in English.
        searched = kEnglish;
        if (!entry) {
            engine::Log::Info("English not found");
            return "";
        }
    }
    if (const std::string* value = FindValue(*entry, key)) return *value;
    engine::Log::Info("Key " + key + " not founded for language " + searched);
    return "";
}

void Localization::SetDeviceLanguage(const std::string& code) {
    deviceLanguage = code;
    if (actualPool) SearchLanguage();
}

// The first language's keys stand for the whole pool. With no pool, no language or no keys there,
// the earlier array is kept.
void Localization::GenerateKeyArray() {
    if (!actualPool || actualPool->localizationDictionaries.empty()) return;
    const auto& first = actualPool->localizationDictionaries.front().dictionaries;
    if (first.empty()) return;
    dictionnaryKeys.clear();
    for (const auto& pair : first) dictionnaryKeys.push_back(pair.key);
}

void Localization::FindInstance() {
    if (!instance) instance = engine::FindObjectOfType<Localization>();
}

}  // namespace PelmakPackages::Tool
