/*
 * Makes a bot out of the player's racer: the same object tree gains a driver, a brain, a sensor
 * set and a place label. Driver and racer point at each other, as do driver and brain, and brain
 * and sensors, so each link has to be set on both sides. The tuning function then gives a bot
 * manager this prefab, the spawn and speed values, and flag sprites painted pixel by pixel.
 */
#include "content/bot_prefab.h"

#include <memory>

#include "content/racer_labels.h"
#include "content/racer_prefabs.h"
#include "content/racer_sensors.h"
#include "engine/render/texture2d.h"
#include "race/bot_controller.h"
#include "race/bot_logic.h"
#include "race/bot_manager.h"
#include "race/char_controller.h"
#include "race/char_ultrasonic_controller.h"

namespace content {

namespace {

// Driver: the weave stays well inside the wall (the slide is open above 120 degrees either side).
constexpr float kBotControlMaxRotation = 65.0f;  // degrees
constexpr float kSmoothControlDelay = 4.0f;       // per second
constexpr float kAirPositionControlDelay = 0.6f;  // per second
constexpr engine::Vector2 kDeltaFollowPlayerGoFar{0.5f, 2.0f};  // units per second: sideways, ahead

// Manager: bots start a few units apart ahead of the player and ride a little faster or slower than it.
constexpr engine::Vector2 kBotsSpawnOffset{2.0f, 5.0f};  // units
constexpr engine::Vector2 kMinMaxSpeed{1.5f, 5.5f};      // units per second

// Flags: three stripes each, across or down.
constexpr int kFlagWidth = 48;
constexpr int kFlagHeight = 32;
// The first stripe starts at pixel 0. With `vertical` the stripes stand side by side along x,
// otherwise they are stacked along y.
struct FlagColours {
    engine::Color32 stripes[3];
    bool vertical;
};
constexpr FlagColours kFlags[] = {
    {{{0, 85, 164, 255}, {255, 255, 255, 255}, {239, 65, 53, 255}}, true},
    {{{0, 0, 0, 255}, {221, 0, 0, 255}, {255, 206, 0, 255}}, false},
    {{{0, 146, 70, 255}, {241, 242, 241, 255}, {206, 43, 55, 255}}, true},
    {{{255, 255, 255, 255}, {0, 57, 166, 255}, {213, 43, 30, 255}}, false},
    {{{222, 41, 16, 255}, {255, 222, 0, 255}, {222, 41, 16, 255}}, false},
    {{{0, 106, 78, 255}, {255, 255, 255, 255}, {255, 130, 0, 255}}, true},
    {{{33, 70, 139, 255}, {255, 255, 255, 255}, {33, 70, 139, 255}}, false},
    {{{255, 205, 0, 255}, {0, 56, 147, 255}, {206, 17, 38, 255}}, true},
};

engine::SpritePtr FlagSprite(const FlagColours& colours) {
    auto texture = std::make_shared<engine::Texture2D>(kFlagWidth, kFlagHeight);
    for (int y = 0; y < kFlagHeight; ++y) {
        for (int x = 0; x < kFlagWidth; ++x) {
            // Multiplying before dividing keeps the index within 0 to 2: across 48 pixels, x = 15
            // gives 45 / 48 = 0, x = 16 gives 1 and x = 47 gives 2. The 32 rows do not split
            // evenly, so stacked stripes take 11, 11 and 10 rows.
            const int stripe = colours.vertical ? x * 3 / kFlagWidth : y * 3 / kFlagHeight;
            texture->SetPixel(x, y, colours.stripes[stripe]);
        }
    }
    return engine::Sprite::Create(texture);
}

}  // namespace

engine::Object* BuildBotRacer() {
    engine::Object* root = BuildPlayerRacer();
    root->SetName("BotRacer");
    // The player's racer must carry its CharController on the root itself, since the pointer is
    // dereferenced below.
    auto* racer = root->GetComponent<CharController>();
    auto* driver = root->AddComponent<BotController>();
    auto* brain = root->AddComponent<BotLogic>();
    driver->characterController = racer;
    driver->botLogic = brain;
    driver->BotControlMaxRotation = kBotControlMaxRotation;
    driver->SmoothControlDelay = kSmoothControlDelay;
    driver->AirPositionControlDelay = kAirPositionControlDelay;
    driver->DeltaFollowPlayerGoFar = kDeltaFollowPlayerGoFar;
    racer->botController = driver;
    brain->botController = driver;
    brain->deltaFrontalAngle = kFrontalSensorSpacing;
    // Comes after the brain is added, because the sensors and the brain are linked to each other
    // here.
    CharUltrasonicController& sensors = BuildSensorSet(*root, *racer);
    sensors.botLogic = brain;
    brain->ultrasonicController = &sensors;
    AddPlaceLabel(*root, *racer);
    return root;
}

engine::Prefab BotRacerPrefab() { return engine::Prefab("BotRacer", BuildBotRacer); }

// The flags are appended, not replaced, so calling this twice on one manager would list the eight
// flags twice; the other fields are simply overwritten.
void SetBotTuning(BotManager& manager) {
    manager.BotPrefab = BotRacerPrefab();
    manager.BotsSpawnOffset = kBotsSpawnOffset;
    manager.MinMaxSpeed = kMinMaxSpeed;
    for (const FlagColours& colours : kFlags) manager.Flags.push_back(FlagSprite(colours));
}

}  // namespace content
