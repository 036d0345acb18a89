/*
 * Fills the translated format of a key with run-time values, and fills the English one when the
 * lookup is empty or the first fill throws.
 */
#include "flow/translated_format.h"

#include "engine/core/log.h"
#include "flow/localization.h"

namespace PelmakPackages::Tool {

std::string VTranslatedFormat(const std::string& key, std::string_view english, fmt::format_args args) {
    Localization* localization = Localization::Instance();
    const std::string translated = localization ? localization->GetTranslation(key) : "";
    if (!translated.empty()) {
        try {
            return fmt::vformat(translated, args);
        } catch (const fmt::format_error& error) {
            engine::Log::Warning("[TranslatedFormat] the text of " + key + " is no format: " + error.what());
        }
    }
    // Outside the try, so a faulty English format throws to the caller.
    return fmt::vformat(english, args);
}

}  // namespace PelmakPackages::Tool
