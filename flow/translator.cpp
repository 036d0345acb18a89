/*
 * Looks up a key in the shared localization and writes the result to the text component of the
 * same object, with both start hooks and both overloads ending in SetText.
 */
#include "flow/translator.h"

#include "engine/ui/text.h"
#include "flow/localization.h"

namespace PelmakPackages::Tool {

void Translator::Start() {
    if (AtStart) Translate();
}

void Translator::OnEnable() {
    if (AtEnable) Translate();
}

void Translator::Translate() {
    // Runs before `instance` is read; if that is still null, the label keeps its text.
    Localization::FindInstance();
    if (Localization* localization = Localization::instance.get()) SetText(localization->GetTranslation(key));
}

void Translator::Translate(const std::string& language) {
    Localization::FindInstance();
    if (Localization* localization = Localization::instance.get()) SetText(localization->GetTranslation(key, language));
}

// The engine has one text component for plain, rich and world-space labels alike.
void Translator::SetText(const std::string& text) {
    if (auto* label = GetComponent<engine::Text>()) label->SetText(text);
}

}  // namespace PelmakPackages::Tool
