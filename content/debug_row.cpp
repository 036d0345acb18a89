#include "content/debug_row.h"

#include <iterator>
#include <string>
#include <utility>

#include "content/menu_style.h"
#include "content/view_builders.h"
#include "engine/platform/app_folders.h"
#include "engine/platform/preferences.h"
#include "engine/ui/default_controls.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "flow/coordinator/game_manager.h"
#include "screens/main_menu_view.h"

namespace content {

using namespace view_builders;
using namespace menu_style;

// The chest panel opens with three keys of its own and pays what it shows, and the video before a bonus mode
// launches the target mode without a ticket whether watched or not, so only a development build offers them; the
// same for the leaderboard, the cohort menu and the cohort switch, which a release build reaches from no control.
void BuildDebugRow(MainMenuView& menu) {
    if (!engine::AppFolders::IsDevelopmentBuild()) return;
    // Above the start control, below the entries.
    constexpr Vector2 kRowPosition{0.0f, 470.0f};
    constexpr Vector2 kButtonSize{190.0f, 90.0f};
    constexpr float kButtonSpacing = 205.0f;
    engine::RectTransform& row = engine::DefaultControls::CreateUIObject("DebugRow", &menu.object());
    row.SetAnchors(Vector2(0.5f, 0.0f), Vector2(0.5f, 0.0f));
    row.SetAnchoredPosition(kRowPosition);
    const std::pair<const char*, Operation> entries[] = {
        {"DEBUG: chest", &GameManager::OpenChestPanel},
        {"DEBUG: video", &GameManager::LaunchPreBonusModeRV},
        {"DEBUG: board", &GameManager::showLeaderboard},
        {"DEBUG: A/B", &GameManager::AbMenu}};
    const int entryCount = static_cast<int>(std::size(entries)) + 1;  // and the cohort switch
    row.SetSizeDelta(Vector2(entryCount * kButtonSpacing, kButtonSize.y));
    float x = -kButtonSpacing * (entryCount - 1) / 2.0f;
    const auto addButton = [&](const std::string& label) -> engine::Button& {
        engine::Button& button = StyledButton(row.object(), "", kCentre, Vector2(x, 0.0f), kButtonSize, kRed, 30);
        ButtonLabel(button).SetText(label);
        x += kButtonSpacing;
        return button;
    };
    for (const auto& [label, operation] : entries) Bind(addButton(label), operation);
    // The other of the two cohorts for the next start; the game quits at once.
    const int nextCohort = engine::Preferences::GetInt(GameManager::kAbTestIndexKey, 0) == 0 ? 1 : 0;
    addButton("DEBUG: AB " + std::to_string(nextCohort)).onClick.Add([nextCohort] {
        if (GameManager* coordinator = GameManager::Instance()) coordinator->SetAbTestIndex(nextCohort);
    });
}

}  // namespace content
