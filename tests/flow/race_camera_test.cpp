#include "content/autoplay_start.h"
#include "engine/render/camera.h"
#include "race/char_controller.h"
#include "tests/flow/race_flow_fixture.h"

namespace {

class RaceCameraTest : public RaceFlowFixture {};

// The scripted finger rolls the racer up both walls over and over through the first three races (straights,
// curves, drops, waves, an S-curve and, in the third, the closed 360-degree pipe). Once the camera has turned from
// the intro pose to the slide, the racer stays in the lower middle of the portrait picture to the end of the
// slide, except for a moment after a bump, which swings the racer faster than the camera turns after it.
TEST_F(RaceCameraTest, KeepsTheRacerInTheLowerMiddleDownTheWholeSlide) {
    constexpr int kTurnFrames = 120;  // from the start control, while the rig turns onto the slide
    constexpr int kBumpFrames = 90;   // from a bump, while the camera catches up with the swing
    engine::Screen::SetSize(1080, 1920);
    content::StartAutoplayRaces();
    for (int race = 0; race < 3; ++race) {
        ASSERT_TRUE(world.StepUntil([] { return GameManager::GameStarted; }, 600));
        const engine::Camera& camera = *engine::Camera::main();
        const engine::Transform& racer = player().characterController->CharVisualContainer->transform();
        int frames = 0;
        int lastBump = -kBumpFrames;
        int outOfPlace = 0;
        const bool ended = world.StepUntil(
            [&] {
                const engine::Vector3 p = camera.WorldToViewportPoint(racer.position());
                const bool inPlace = p.z > 0.0f && p.x > 0.2f && p.x < 0.8f && p.y > 0.1f && p.y < 0.5f;
                if (player().characterController->characterIteractionStatus != CharIteractionStatus::Normal) {
                    lastBump = frames;
                }
                const bool settled = ++frames > kTurnFrames && frames - lastBump > kBumpFrames;
                if (settled && !inPlace) ++outOfPlace;
                return !GameManager::GameStarted;
            },
            60 * 120);
        ASSERT_TRUE(ended) << "race " << race;
        EXPECT_EQ(outOfPlace, 0) << "frames of race " << race << " with the racer off the lower middle";
        coordinator().RestartContinueBtnClick();
    }
}

}  // namespace
