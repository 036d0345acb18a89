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

}  // namespace

std::shared_ptr<engine::ScriptedInput> StartAutoplay() {
    const float width = static_cast<float>(engine::Screen::width());
    const engine::Vector2 centre{width / 2.0f, static_cast<float>(engine::Screen::height()) * kPressHeight};
    const engine::Vector2 swing{width * kSwingShareOfWidth, 0.0f};
    auto script = std::make_shared<engine::ScriptedInput>();
    for (int i = 0; i < kSwings; ++i) {
        // Alternate which side comes first, so the racer spends as long on either side of the tube.
        const engine::Vector2 side = i % 2 == 0 ? swing : -swing;
        script->Press(centre)
            .DragTo(centre + side, kSwingFrames)
            .DragTo(centre - side, 2 * kSwingFrames)
            .DragTo(centre, kSwingFrames)
            .Release()
            .Wait(kRestFrames);
    }
    engine::World::Current().System<engine::InputSystem>().Play(script);
    return script;
}

}  // namespace content
