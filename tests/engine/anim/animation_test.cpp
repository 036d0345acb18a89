/*
 * Checks how an Animation component plays its clips: sampling, looping, stopping, refusing an
 * unknown name and starting on activation. The fixture gives both clips one recording callback, so
 * `samples` collects the normalized times in call order while the tests step the world by eighths
 * of a second, which add up exactly in floating point.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/animation.h"
#include "engine/core/object.h"
#include "engine/testing/test_world.h"

namespace engine {
namespace {

class AnimationTest : public ::testing::Test {
protected:
    AnimationTest() {
        auto record = [this](Object&, float time) { samples.push_back(time); };
        animation = Object::Create("coin")->AddComponent<Animation>(std::vector<AnimationClip>{
            {"pulse", 0.5f, false, record},
            {"spin", 1.0f, true, record},
        });
    }

    testing::TestWorld world{{.frameSeconds = 0.125}};
    Animation* animation = nullptr;
    std::vector<float> samples;
};

TEST_F(AnimationTest, AClipSamplesFromItsStartToItsEndAndStops) {
    EXPECT_FALSE(animation->isPlaying());
    ASSERT_TRUE(animation->Play("pulse"));
    EXPECT_TRUE(animation->IsPlaying("pulse"));
    EXPECT_FALSE(animation->IsPlaying("spin"));
    // Four frames of 0.125 s cover the 0.5 s clip, a quarter of it per frame; the frames left over
    // must add no sample after 1.0.
    world.Step(6);
    EXPECT_EQ(samples, (std::vector<float>{0.0f, 0.25f, 0.5f, 0.75f, 1.0f}));
    EXPECT_FALSE(animation->isPlaying());
}

TEST_F(AnimationTest, ALoopingClipWrapsUntilStopped) {
    animation->Play("spin");
    world.Step(10);
    EXPECT_TRUE(animation->isPlaying());
    // Ten frames make 1.25 s of a 1 s clip: one whole pass and a quarter of the next.
    EXPECT_FLOAT_EQ(animation->normalizedTime(), 0.25f);
    animation->Stop();
    const auto sampled = samples.size();
    world.Step(3);
    EXPECT_EQ(samples.size(), sampled);
    EXPECT_FALSE(animation->isPlaying());
}

TEST_F(AnimationTest, AnUnknownClipChangesNothing) {
    animation->Play("spin");
    EXPECT_FALSE(animation->Play("wobble"));
    EXPECT_TRUE(animation->IsPlaying("spin"));
}

TEST_F(AnimationTest, PlayAutomaticallyStartsTheFirstClipOnActivation) {
    animation->playAutomatically = true;
    animation->object().SetActive(false);
    animation->object().SetActive(true);
    EXPECT_TRUE(animation->IsPlaying("pulse"));
}

}  // namespace
}  // namespace engine
