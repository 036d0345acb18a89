/*
 * Keeps the process's single music stream on SDL_mixer and records which MusicSource it plays for.
 * IsAvailable settles whether there is sound and opens the device; a source takes the channel with
 * Claim, loads and plays through Start, and gives it back with Release. All state sits in one
 * AudioState, where music is non-null only while a clip is loaded, and that test keeps Pause,
 * Resume and Finished off the device in a silent run.
 */
#include "engine/audio/audio_system.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "engine/audio/music_source.h"
#include "engine/core/log.h"
#include "engine/platform/app_folders.h"
#include "engine/platform/files.h"

namespace engine {
namespace {

struct AudioState {
    bool headless = false;
    std::optional<bool> available;  // undecided until the first Play
    bool deviceOpen = false;
    MusicSource* owner = nullptr;  // the source the channel plays for; it releases the channel when it dies
    Mix_Music* music = nullptr;
    // The mixer streams from these bytes while the music plays, so they live as long as it.
    std::shared_ptr<const std::vector<std::uint8_t>> musicBytes;
};

AudioState& State() {
    static AudioState state;
    return state;
}

// SDL's dummy driver opens without hardware and discards what it is given, so it would otherwise
// count as sound.
bool IsDummyDriver() {
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    return driver && std::string_view(driver) == "dummy";
}

Mix_Music* Load(const MusicClip& clip, const std::filesystem::path& file) {
    if (!clip.path.empty()) return Mix_LoadMUS(file.c_str());
    if (clip.bytes->size() > static_cast<std::size_t>(INT_MAX)) return nullptr;
    SDL_RWops* stream = SDL_RWFromConstMem(clip.bytes->data(), static_cast<int>(clip.bytes->size()));
    // The 1 hands the stream to the mixer, which closes it with the music or when loading fails;
    // the bytes themselves are not copied.
    return stream ? Mix_LoadMUS_RW(stream, 1) : nullptr;
}

}  // namespace

void AudioSystem::SetHeadless(bool headless) {
    Shutdown();
    State().headless = headless;
}

bool AudioSystem::IsAvailable() {
    AudioState& state = State();
    // A failure is remembered too: the device is tried again only after Shutdown clears the
    // answer.
    if (!state.available) state.available = !state.headless && !IsDummyDriver() && OpenDevice();
    return *state.available;
}

// Sources keep their state: a later device (or none) picks up from there.
void AudioSystem::Shutdown() {
    AudioState& state = State();
    FreeMusic();
    if (state.deviceOpen) {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        state.deviceOpen = false;
    }
    state.available.reset();
}

std::optional<std::filesystem::path> AudioSystem::ResolveClipPath(const std::string& path) {
    const std::filesystem::path packaged = AppFolders::PackagedPath();
    if (packaged.empty()) return std::nullopt;
    const auto file = Files::ConfineTo(packaged, path);
    if (!file) {
        Log::Warning("Music clip {} is not a file of the packaged data", path);
        return std::nullopt;
    }
    if (!Files::Exists(*file)) {
        Log::Warning("Music clip {} was not found", path);
        return std::nullopt;
    }
    return file;
}

void AudioSystem::Claim(MusicSource& source) {
    AudioState& state = State();
    if (state.owner == &source) return;
    if (state.owner) state.owner->OnTakenOver();
    FreeMusic();
    state.owner = &source;
}

void AudioSystem::Release(MusicSource& source) {
    AudioState& state = State();
    // A source that has already lost the channel also comes here on Stop or destruction, and must
    // not cut off the new owner's music.
    if (state.owner != &source) return;
    FreeMusic();
    state.owner = nullptr;
}

bool AudioSystem::Owns(const MusicSource& source) { return State().owner == &source; }

bool AudioSystem::Start(const MusicClip& clip, const std::filesystem::path& file, bool loop) {
    // Silence counts as success, so the source goes on as playing without a device.
    if (!IsAvailable()) return true;
    AudioState& state = State();
    FreeMusic();
    state.music = Load(clip, file);
    if (!state.music) {
        Log::Warning("Music clip {} could not be loaded: {}", clip.Describe(), Mix_GetError());
        return false;
    }
    // Shared with the clip, so giving the source a new clip does not free bytes still being
    // streamed; null for a file.
    state.musicBytes = clip.bytes;
    if (Mix_PlayMusic(state.music, loop ? -1 : 1) != 0) {
        Log::Warning("Music clip {} could not be played: {}", clip.Describe(), Mix_GetError());
        FreeMusic();
        return false;
    }
    return true;
}

void AudioSystem::Pause() {
    if (State().music) Mix_PauseMusic();
}

void AudioSystem::Resume() {
    if (State().music) Mix_ResumeMusic();
}

void AudioSystem::SetVolume(float volume) {
    // MIX_MAX_VOLUME is 128, so a volume of 0.5 becomes 64.
    if (State().deviceOpen) Mix_VolumeMusic(static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

// Mix_PlayingMusic also counts paused music as playing, so a paused clip is not finished.
bool AudioSystem::Finished() { return State().music && !Mix_PlayingMusic(); }

bool AudioSystem::OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning("No audio device, music is silent: {}", SDL_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        Log::Warning("The audio device could not be opened, music is silent: {}", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    State().deviceOpen = true;
    return true;
}

void AudioSystem::FreeMusic() {
    AudioState& state = State();
    if (!state.music) return;
    // The music goes before its bytes, since the mixer may read them until it is freed; the owner
    // stays as it was.
    Mix_HaltMusic();
    Mix_FreeMusic(state.music);
    state.music = nullptr;
    state.musicBytes.reset();
}

}  // namespace engine
