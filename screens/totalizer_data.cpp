/*
 * Keeps the milestone track's collected flags in the preferences, next to a marker that says
 * whether they count. GetCollected does not look at the marker, so a caller must ask HasSave first
 * or it may read flags that Reset has left in place.
 */
#include "screens/totalizer_data.h"

#include "engine/platform/preferences.h"
#include "screens/bool_preferences.h"
#include "screens/milestone.h"
#include "screens/totalizer.h"

namespace Kestrune::UI::Totalizer {

void TotalizerData::Save(const ::UI::Totalizer::Totalizer& totalizer) {
    for (const ::UI::Totalizer::Milestone* milestone : totalizer.Milestones()) {
        BoolPreferences::SetBool(kUnlockedPrefix + milestone->MilestoneId, milestone->Collected);
    }
    // Written after the flags, so a first save cut short is not taken for a complete one.
    BoolPreferences::SetBool(kHasSaveKey, true);
}

bool TotalizerData::GetCollected(const std::string& milestoneId) {
    bool collected = false;
    return BoolPreferences::GetBool(kUnlockedPrefix + milestoneId, collected) && collected;
}

bool TotalizerData::HasSave() {
    bool valid = false;
    return BoolPreferences::GetBool(kHasSaveKey, valid) && valid;
}

bool TotalizerData::ShouldReset(int version) {
    return !engine::Preferences::HasKey(kVersionKey) || engine::Preferences::GetInt(kVersionKey) < version;
}

void TotalizerData::SetVersion(int version) { engine::Preferences::SetInt(kVersionKey, version); }

void TotalizerData::Reset(const ::UI::Totalizer::Totalizer& /*totalizer*/) { BoolPreferences::SetBool(kHasSaveKey, false); }

}  // namespace Kestrune::UI::Totalizer
