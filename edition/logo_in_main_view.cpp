/*
 * Hides both logos, then shows one; the app name only has to contain the edition's name, not equal
 * it.
 */
#include "edition/logo_in_main_view.h"

#include "engine/platform/services.h"

void LogoInMainView::Awake() {
    if (logoDef) logoDef->SetActive(false);
    if (logoLrfn) logoLrfn->SetActive(false);
    const bool edition = engine::Services::Channel().GetAppName().find(kEditionAppName) != std::string::npos;
    const engine::Ref<engine::Object>& shown = edition ? logoLrfn : logoDef;
    if (shown) shown->SetActive(true);
}
