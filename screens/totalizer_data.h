#pragma once
// The milestone track's saved state: one collected flag per milestone id, whether those flags are valid, and the
// track version they belong to. A version raise makes the flags invalid rather than deleting them.

#include <string>

namespace UI::Totalizer {
class Totalizer;
}

namespace Kestrune::UI::Totalizer {

class TotalizerData {
public:
    static constexpr const char* kUnlockedPrefix = "UNLOCKED_";
    static constexpr const char* kHasSaveKey = "TOT_HAS_SAVE";
    static constexpr const char* kVersionKey = "TOTS_VER";

    static void Save(const ::UI::Totalizer::Totalizer& totalizer);
    static bool GetCollected(const std::string& milestoneId);
    static bool HasSave();
    // True when no version is stored or the stored one is below `version`.
    static bool ShouldReset(int version);
    static void SetVersion(int version);
    static void Reset(const ::UI::Totalizer::Totalizer& totalizer);
};

}  // namespace Kestrune::UI::Totalizer
