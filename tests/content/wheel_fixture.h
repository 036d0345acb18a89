#pragma once
// The wheel screens as the game builds them, on a portrait canvas, with a wheel table of the test's own rows in
// the model, recording channel services and real ads. Random draws come from a fixed value the test sets.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/input/screen.h"
#include "engine/math/random.h"
#include "engine/math/random_source.h"
#include "engine/platform/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/default_controls.h"
#include "liveops/Config/config_manager.h"
#include "liveops/Config/config_model_manager.h"
#include "tests/edition/edition_fixture.h"

namespace wheel_testing {

class FixedRandom final : public engine::RandomSource {
public:
    explicit FixedRandom(std::uint32_t& value) : m_Value(value) {}
    std::uint32_t NextUInt() override { return m_Value; }

private:
    std::uint32_t& m_Value;
};

struct WheelRow {
    std::string type;
    int value = 0;
    int weight = 0;
    int index = 0;
    std::string icon = "coins";
};

// A model document holding only the wheel table, rows in the order given.
inline std::string WheelModel(const std::vector<WheelRow>& rows) {
    std::string items;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const WheelRow& r = rows[i];
        items += fmt::format(R"({}{{"id": "wheel_{}", "index": {}, "icon": "{}", "type": "{}", "value": {},
            "useCustomColor": false, "innerCustomColor": "", "outerCustomColor": "", "weight": {}}})",
                             i == 0 ? "" : ",", i, r.index, r.icon, r.type, r.value, r.weight);
    }
    return fmt::format(R"([{{"name": "WheelReward", "structure": {{"id": "string", "index": "int", "icon": "string",
        "type": "string", "value": "int", "useCustomColor": "bool", "innerCustomColor": "string",
        "outerCustomColor": "string", "weight": "int"}}, "items": [{}]}}])",
                       items);
}

class WheelFixture : public EditionFixture, public ::testing::Test {
protected:
    WheelFixture() {
        engine::Screen::SetSize(1080, 1920);
        engine::Random::SetSource(std::make_unique<FixedRandom>(random));
        Pelmak::Config::ConfigManager::ResetForTests();
        Pelmak::Config::ConfigModelManager::ResetForTests();
    }
    ~WheelFixture() override {
        engine::Random::ResetSource();
        Pelmak::Config::ConfigManager::ResetForTests();
        Pelmak::Config::ConfigModelManager::ResetForTests();
    }

    static void UseRows(const std::vector<WheelRow>& rows) {
        ASSERT_TRUE(Pelmak::Config::ConfigModelManager::ProcessConfigModel(WheelModel(rows)));
    }

    engine::Object& Canvas() {
        if (!m_Canvas) m_Canvas = &engine::DefaultControls::CreateCanvas("Canvas").object();
        return *m_Canvas;
    }

    static bool Usable(const engine::Ref<engine::Button>& button) {
        const engine::Button* control = button.get();
        return control && control->object().activeInHierarchy() && control->interactable();
    }
    static bool Shown(const engine::Ref<engine::Button>& button) {
        return button && button->object().activeInHierarchy();
    }

    // Steps frames until `condition` holds, for at most `seconds` of game time; false when it never did.
    template <typename Condition>
    bool StepUntil(Condition condition, double seconds = 10.0) {
        for (double t = 0.0; t < seconds; t += 1.0 / 60.0) {
            if (condition()) return true;
            world.Step(1, 1.0 / 60.0);
        }
        return condition();
    }

    std::uint32_t random = 0;  // every draw: 0 gives the low end of a range

private:
    engine::Object* m_Canvas = nullptr;
};

}  // namespace wheel_testing
