/*
 * Builds a localization pool from JSON text, given directly or loaded from the packaged resource.
 * Parse reports a failure through an empty result and the optional error text, while LoadPackaged
 * logs the reason and returns null.
 */
#include "flow/localization_pool.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/platform/json_reader.h"
#include "engine/platform/resources.h"

namespace PelmakPackages::Tool {

std::optional<LocalizationPool> LocalizationPool::Parse(std::string_view text, std::string* error) {
    const std::optional<nlohmann::ordered_json> document = engine::ParseJson(text, error);
    if (!document) return std::nullopt;
    try {
        const nlohmann::ordered_json& json = *document;
        LocalizationPool pool;
        pool.allNone = json.value("allNone", true);
        // Members read with at() are required, and a missing one throws; those read with value()
        // fall back to a default. One entry without "language" therefore rejects the whole pool,
        // while one without "dictionaries" becomes a language with no texts.
        for (const auto& entry : json.at("localizationDictionaries")) {
            LocalizationDictionaries language;
            language.language = entry.at("language").get<std::string>();
            language.isCompleted = entry.value("isCompleted", false);
            language.isIncluded = entry.value("isIncluded", true);
            for (const auto& pair : entry.value("dictionaries", nlohmann::ordered_json::array())) {
                language.dictionaries.push_back({pair.at("key").get<std::string>(), pair.at("value").get<std::string>()});
            }
            pool.localizationDictionaries.push_back(std::move(language));
        }
        return pool;
    } catch (const nlohmann::json::exception& e) {
        // Callers may pass no error text. The partly filled pool was local to the try block, so no
        // half-read pool gets out.
        if (error) *error = e.what();
        return std::nullopt;
    }
}

std::shared_ptr<LocalizationPool> LocalizationPool::LoadPackaged() {
    const auto text = engine::Resources::LoadText("LocalizationPool");
    if (!text) {
        engine::Log::Error("The packaged resource \"LocalizationPool\" is missing");
        return nullptr;
    }
    std::string error;
    auto pool = Parse(*text, &error);
    if (!pool) {
        engine::Log::Error("The packaged resource \"LocalizationPool\" could not be read: {}", error);
        return nullptr;
    }
    return std::make_shared<LocalizationPool>(std::move(*pool));
}

}  // namespace PelmakPackages::Tool
