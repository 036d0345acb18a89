/*
 * Drives MusicSource without sound: the audio system runs headless, so play, pause and stop change
 * state while no clip is decoded. The fixture writes a text file under the clip's name in the test
 * world's own folder and makes that folder the packaged data, so path lookup works on a real file.
 * Headless mode and the packaged path are shared by the whole process, so TearDown resets the
 * path.
 */
#include "engine/audio/music_source.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/audio/audio_system.h"
#include "engine/core/object.h"
#include "engine/platform/app_folders.h"
#include "engine/platform/files.h"
#include "engine/testing/test_world.h"

namespace engine {
namespace {

class MusicSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        AudioSystem::SetHeadless(true);
        const auto packaged = m_World.persistentFolder() / "Data";
        ASSERT_TRUE(Files::WriteAtomic(packaged / "Music" / "theme.ogg", std::string_view("not decoded headless")));
        AppFolders::SetPackagedPath(packaged);
    }
    void TearDown() override { AppFolders::ResetForTests(); }

    MusicSource& MakeSource(const char* name, std::string clip = "Music/theme.ogg") {
        auto& source = *Object::Create(name)->AddComponent<MusicSource>();
        source.SetClip(std::move(clip));
        return source;
    }

    testing::TestWorld m_World;
};

TEST_F(MusicSourceTest, PlayPauseResumeAndStopHeadless) {
    MusicSource& source = MakeSource("music");
    EXPECT_FALSE(AudioSystem::IsAvailable());
    EXPECT_FALSE(source.isPlaying());
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    source.Pause();
    EXPECT_FALSE(source.isPlaying());
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    m_World.Step(3);
    EXPECT_TRUE(source.isPlaying()) << "a looping clip keeps playing";
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    // Were this pause remembered, the Play after it would try to resume a clip that is not under
    // way.
    source.Pause();
    source.Play();
    EXPECT_TRUE(source.isPlaying()) << "a pause while stopped is no pause";
}

TEST_F(MusicSourceTest, VolumeIsClampedAndMuteKeepsIt) {
    MusicSource& source = MakeSource("music");
    // Values outside 0 to 1 go to the nearer end. NaN needs its own case: it compares false with
    // both bounds, so a plain clamp would let it through, and it must read as 0.
    const struct {
        float set, read;
    } cases[] = {{0.4f, 0.4f}, {1.5f, 1.0f}, {-0.2f, 0.0f}, {std::nanf(""), 0.0f}};
    for (const auto& c : cases) {
        source.SetVolume(c.set);
        EXPECT_EQ(source.volume(), c.read) << c.set;
    }
    source.SetVolume(0.7f);
    source.Play();
    source.SetMute(true);
    EXPECT_TRUE(source.mute());
    EXPECT_EQ(source.volume(), 0.7f);
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(MusicSourceTest, MissingOrEscapingClipWarnsAndStaysStopped) {
    // A missing file, a path that climbs out of the packaged folder and an empty path give
    // different warnings. The last names the source, as there is no clip to name.
    const struct {
        const char* clip;
        const char* warning;
    } cases[] = {
        {"Music/absent.ogg", "Music clip Music/absent.ogg was not found"},
        {"../outside.ogg", "Music clip ../outside.ogg is not a file of the packaged data"},
        {"", "Music source silent has no clip to play"},
    };
    for (const auto& c : cases) {
        MusicSource& source = MakeSource("silent", c.clip);
        source.Play();
        EXPECT_FALSE(source.isPlaying()) << c.clip;
        EXPECT_EQ(m_World.log().Count(LogLevel::Warning, c.warning), 1) << c.clip;
    }
}

TEST_F(MusicSourceTest, OnlyOneSourcePlaysAtATime) {
    MusicSource& first = MakeSource("first");
    auto& second = *Object::Create("second")->AddComponent<MusicSource>();
    // This clip comes from memory, so no file is looked up, and headless its three bytes need not
    // be music.
    second.SetClip(std::vector<std::uint8_t>{1, 2, 3});
    first.Play();
    second.Play();
    EXPECT_FALSE(first.isPlaying());
    EXPECT_TRUE(second.isPlaying());
    first.Stop();
    EXPECT_TRUE(second.isPlaying()) << "stopping a source that lost the channel leaves the new one alone";
}

TEST_F(MusicSourceTest, DeactivatingTheObjectStopsTheMusic) {
    MusicSource& source = MakeSource("music");
    source.Play();
    source.object().SetActive(false);
    EXPECT_FALSE(source.isPlaying());
}

TEST(AudioSystemTest, DummyDriverMeansSilent) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // With headless off the answer has to come from the driver named in the environment, so the
    // variable is set first; SDL's dummy driver counts as no audio.
    AudioSystem::SetHeadless(false);
    EXPECT_FALSE(AudioSystem::IsAvailable());
    ::unsetenv("SDL_AUDIODRIVER");
    // Leaves the shared state headless, so a test that follows in this process does not reach for
    // a device.
    AudioSystem::SetHeadless(true);
}

}  // namespace
}  // namespace engine
