#include "content/autoplay.h"

#include <memory>

#include "engine/core/world.h"
#include "engine/input/screen.h"
#include "engine/input/input_system.h"

namespace content {

namespace {

// A quarter of the screen's width rolls the racer 30 degrees with the player's designer sensitivity: well inside
// the tube's walls.
constexpr float kSwingShareOfWidth = 0.25f;
constexpr int kSwingFrames = 40;    // frames from the bottom to one side
constexpr int kRestFrames = 45;     // frames between swings with the finger lifted, while the roll settles back
constexpr int kSwings = 1200;       // about half an hour of frames at 60 per second: several whole races
constexpr float kPressHeight = 0.3f;  // share of the screen's height where the finger goes down
constexpr float kRollFrom = 0.05f;    // share of the width a rolling drag starts from, and ends short of
constexpr int kRollFrames = 20;

constexpr int kSwingTotalFrames = 4 * kSwingFrames + kRestFrames + 2;

// One swing to either side and back; alternate which side comes first, so the racer spends as long on either side
// of the tube.
void AddSwing(engine::ScriptedInput& script, engine::Vector2 centre, int index) {
    const engine::Vector2 swing{static_cast<float>(engine::Screen::width()) * kSwingShareOfWidth, 0.0f};
    const engine::Vector2 side = index % 2 == 0 ? swing : -swing;
    script.Press(centre)
        .DragTo(centre + side, kSwingFrames)
        .DragTo(centre - side, 2 * kSwingFrames)
        .DragTo(centre, kSwingFrames)
        .Release()
        .Wait(kRestFrames);
}

}  // namespace

std::shared_ptr<engine::ScriptedInput> StartAutoplay() {
    const float width = static_cast<float>(engine::Screen::width());
    const engine::Vector2 centre{width / 2.0f, static_cast<float>(engine::Screen::height()) * kPressHeight};
    auto script = std::make_shared<engine::ScriptedInput>();
    for (int i = 0; i < kSwings; ++i) AddSwing(*script, centre, i);
    engine::World::Current().System<engine::InputSystem>().Play(script);
    return script;
}

std::shared_ptr<engine::ScriptedInput> StartAutoplayRollingOff(int swingingFrames) {
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height()) * kPressHeight;
    auto script = std::make_shared<engine::ScriptedInput>();
    const engine::Vector2 centre{width / 2.0f, height};
    for (int i = 0; i * kSwingTotalFrames < swingingFrames; ++i) AddSwing(*script, centre, i);
    // Each drag rolls nearly a quarter turn; the finger is down again before the roll settles back.
    for (int i = 0; i < kSwings; ++i) {
        script->Press({width * kRollFrom, height}).DragTo({width * (1.0f - kRollFrom), height}, kRollFrames).Release();
    }
    engine::World::Current().System<engine::InputSystem>().Play(script);
    return script;
}

}  // namespace content
