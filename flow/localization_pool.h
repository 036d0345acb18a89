#pragma once
// The designers' texts: one dictionary of key and value pairs per language, packaged as the resource
// "LocalizationPool".

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace PelmakPackages::Tool {

struct SerializableDictionnary {
    std::string key;
    std::string value;
};

struct LocalizationDictionaries {
    std::string language;  // "EN", "ZH-CN", ...
    bool isCompleted = false;
    bool isIncluded = true;  // only included languages can be chosen
    std::vector<SerializableDictionnary> dictionaries;
};

struct LocalizationPool {
    bool allNone = true;
    std::vector<LocalizationDictionaries> localizationDictionaries;

    // The pool from its JSON text; nothing (with the reason in `error`) for text that is not a pool.
    static std::optional<LocalizationPool> Parse(std::string_view json, std::string* error = nullptr);
    // The packaged resource "LocalizationPool", or nothing when it is missing or broken (logged).
    static std::shared_ptr<LocalizationPool> LoadPackaged();
};

}  // namespace PelmakPackages::Tool
