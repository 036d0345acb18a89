#pragma once
// A portrait screen, a test world and taps on the centre of a named UI object, as a player would tap it.

#include <memory>
#include <string>

#include "engine/core/find.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_input.h"
#include "engine/testing/test_world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/default_controls.h"
#include "engine/ui/rect_transform.h"

class OverlayFixture {
public:
    // The game scene brings its own event system.
    OverlayFixture() {
        engine::Screen::SetSize(1080, 1920);
        engine::DefaultControls::CreateEventSystem();
    }

    // On a screen-space canvas the world corners are screen pixels.
    void Tap(const std::string& objectName) {
        engine::Canvas::ForceUpdateCanvases();
        engine::Object* target = engine::FindObject(objectName);
        ASSERT_NE(target, nullptr) << objectName;
        const auto corners = engine::RectTransform::On(*target).GetWorldCorners();
        const engine::Vector2 centre{(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f};
        auto script = std::make_shared<engine::ScriptedInput>();
        script->Tap(centre);
        world.world().System<engine::InputSystem>().Play(script);
        world.Step(2);
    }

    void PressBack() {
        engine::Input::QueueKeyDown(engine::KeyCode::Escape);
        engine::Input::QueueKeyUp(engine::KeyCode::Escape);
        world.Step();
    }

    engine::testing::TestWorld world;
};
