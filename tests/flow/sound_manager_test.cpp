/*
 * Checks that the background music starts only after a change of scene. The manager is made in the
 * first scene and kept through the load of the second, and the test reads its source before and
 * after.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_system.h"
#include "engine/core/object.h"
#include "engine/core/find.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/testing/test_world.h"
#include "flow/sound_manager.h"

namespace {

// The music waits while the start scene is the active one and starts at the first check after another is.
TEST(SoundManagerTest, TheMusicWaitsForTheStartSceneToGo) {
    engine::AudioSystem::SetHeadless(true);
    engine::testing::TestWorld world;
    engine::MusicSource* source = nullptr;
    engine::SceneRegistry::Register("Preload", [&] {
        engine::Object* music = engine::Object::Create("SoundManager");
        // Keeps the manager, and with it the source the test holds on to, through the load of the
        // next scene.
        engine::DontDestroyOnLoad(music);
        music->AddComponent<SoundManager>()->bgm = "Music/bgm.wav";
    });
    engine::SceneRegistry::Register("AfterPreload", [] { engine::Object::Create("Game"); });
    world.LoadScene("Preload");
    // A full second is far longer than the 0.12 allowed after the change, so the silence isn't
    // just a check that hasn't come yet.
    world.StepSeconds(1.0);
    source = engine::FindObjectOfType<engine::MusicSource>();
    ASSERT_NE(source, nullptr) << "the manager adds its own source";
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->loop());
    world.LoadScene("AfterPreload");
    world.StepSeconds(0.12);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->clip().path, "Music/bgm.wav");
}

}  // namespace
