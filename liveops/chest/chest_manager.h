#pragma once
// The player's collected keys, kept in the preference store, and whether the latest key is still to be shown
// arriving on the result screen's key row.

#include <optional>

namespace Pelmak::Chest {

class ChestManager {
public:
    static constexpr const char* KeysPlayerPrefKey = "pelmak:chest:keys";

    // Read from the preference store on first use.
    static int Keys();

    // A key was taken and the key row has not flown it in yet; memory only.
    static inline bool HasKeyBeenRewarded = false;

    // Forgets the loaded count and the flag, as at the start of a fresh run.
    static void ResetState();

private:
    static inline std::optional<int> s_Keys;
};

}  // namespace Pelmak::Chest
