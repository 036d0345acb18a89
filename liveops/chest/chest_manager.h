#pragma once
// The persistent key store: keys collected on the slide, and the race in which the last one was taken.

namespace Pelmak::Chest {

class ChestManager {
public:
    static constexpr const char* KeysPlayerPrefKey = "pelmak:chest:keys";
    static constexpr const char* ChestCountPlayerPrefKey = "pelmak:chest:count";
    static constexpr const char* LastKeyLevelPrefKey = "pelmak:chest:last_level";

    static int Keys();
    // A key was collected and the key row has not shown its arrival yet.
    static bool HasKeyBeenRewarded() { return s_HasKeyBeenRewarded; }
    static void SetHasKeyBeenRewarded(bool rewarded) { s_HasKeyBeenRewarded = rewarded; }
    static int ChestsOpenedCount();
    static int LastKeyLevel();
    static void SetLastKeyLevel(int level);

    static void RewardKey();
    static void ConsumeKeys();
    static void RemoveLastKey();
    static void ChestOpened();

    // Forgets the loaded keys and the flag, as a new process would.
    static void ResetForTests();

private:
    static void SetKeys(int keys);

    static inline bool s_Loaded = false;
    static inline int s_Keys = 0;
    static inline bool s_HasKeyBeenRewarded = false;
};

}  // namespace Pelmak::Chest
