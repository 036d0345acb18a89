// The game's background music as packaged: SDL2_mixer decodes it whole into a loop of a few seconds.

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/audio/audio_system.h"
#include "engine/testing/test_world.h"

namespace {

constexpr const char* kMusicClip = "Music/bgm.wav";

TEST(PackagedMusicTest, TheBackgroundTrackDecodes) {
    engine::testing::TestWorld world;
    const auto file = engine::AudioSystem::ResolveClipPath(kMusicClip);
    ASSERT_TRUE(file) << kMusicClip << " is packaged";

    // SDL's dummy driver lets the mixer open on machines without a sound device; it must be named
    // before SDL_Init picks a driver.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_OpenAudio(22050, AUDIO_S16SYS, 1, 1024), 0) << Mix_GetError();
    Mix_Chunk* decoded = Mix_LoadWAV(file->c_str());
    ASSERT_NE(decoded, nullptr) << Mix_GetError();
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    // The chunk is already converted to the opened format, which may differ from the one asked
    // for, hence the query above. A sample takes two bytes: at 22050 Hz mono, 4 s are 176400
    // bytes.
    const double seconds = static_cast<double>(decoded->alen) / (frequency * channels * 2);
    EXPECT_GT(seconds, 4.0);
    EXPECT_LT(seconds, 30.0);
    Mix_FreeChunk(decoded);
    Mix_CloseAudio();
    SDL_Quit();
}

}  // namespace
