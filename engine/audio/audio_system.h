#pragma once
// The one music channel of the process, over SDL2_mixer. Whether sound is possible is decided once, on the
// first Play: a headless run, SDL_AUDIODRIVER=dummy, or an audio device that fails to open make every music
// source silent, while the sources keep their state exactly as with sound, so game logic and tests see the
// same. Main thread only.

#include <filesystem>
#include <optional>

#include "engine/audio/music_clip.h"

namespace engine {

class MusicSource;

class AudioSystem {
public:
    // Headless runs (and tests) make no sound. Closes the device if it is open and decides again on the next
    // Play.
    static void SetHeadless(bool headless);
    // Opens the device on first use; false when music is silent.
    static bool IsAvailable();
    // Stops the music and closes the device (application exit).
    static void Shutdown();

    // The packaged file a clip path names; nothing, with a warning, when it leaves the folder or is missing.
    static std::optional<std::filesystem::path> ResolveClipPath(const std::string& path);

private:
    friend class MusicSource;

    // The channel moves to `source`, and the source that had it stops.
    static void Claim(MusicSource& source);
    static void Release(MusicSource& source);
    static bool Owns(const MusicSource& source);

    // Device calls, for the owner only; each is harmless while silent.
    static bool Start(const MusicClip& clip, const std::filesystem::path& file, bool loop);
    static void Pause();
    static void Resume();
    static void SetVolume(float volume);
    // True once a clip that does not loop has played to its end.
    static bool Finished();

    static bool OpenDevice();
    static void FreeMusic();
};

}  // namespace engine
