#pragma once
// The player's collected keys, kept in the preference store, and whether the latest key is still to be shown
// arriving on the result screen's key row; with the chest count and the race of the last key.

#include <optional>

namespace Pelmak::Chest {

class ChestManager {
public:
    static constexpr const char* KeysPlayerPrefKey = "pelmak:chest:keys";
    static constexpr const char* ChestCountPlayerPrefKey = "pelmak:chest:count";
    static constexpr const char* LastKeyLevelPrefKey = "pelmak:chest:last_level";

    // Read from the preference store on first use.
    static int Keys();

    // A key was taken and the key row has not flown it in yet; memory only.
    static inline bool HasKeyBeenRewarded = false;

    // Straight through the store, without a flush.
    static int ChestsOpenedCount();
    static int LastKeyLevel();
    static void SetLastKeyLevel(int level);

    // Every key operation saves the keys and flushes the store.
    static void RewardKey();
    static void ConsumeKeys();
    static void RemoveLastKey();
    static void ChestOpened();

    // Forgets the loaded count and the flag, as at the start of a fresh run.
    static void ResetState();

private:
    static void SaveKeys(int keys);

    static inline std::optional<int> s_Keys;
};

}  // namespace Pelmak::Chest
