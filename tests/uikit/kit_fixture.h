#pragma once
// A portrait screen with one overlay canvas (canvas units are screen pixels), recording haptics and an event
// system, for the kit's widgets.

#include <memory>

#include "engine/platform/services.h"
#include "engine/testing/recording_haptics_service.h"
#include "engine/ui/default_controls.h"
#include "tests/engine/ui/ui_fixture.h"
#include "uikit/haptics_switch.h"

namespace kit_testing {

class KitFixture : public engine::testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        engine::Services::UseHaptics(haptics);
    }
    void TearDown() override { engine::Services::Reset(); }

    engine::Object& canvasObject() { return m_Canvas->object(); }

    std::shared_ptr<engine::testing::RecordingHapticsService> haptics =
        std::make_shared<engine::testing::RecordingHapticsService>();
};

// The coordinator's haptics switch, as a test sets it.
class FixedHapticsSwitch : public engine::Component, public Pelmak::UI::HapticsSwitch {
public:
    bool on = true;
    bool IsTapticEnabled() const override { return on; }
};

}  // namespace kit_testing
