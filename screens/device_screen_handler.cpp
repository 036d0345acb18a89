/*
 * Lowers the draw distance and quality once, at Awake, on old Android devices.
 */
#include "screens/device_screen_handler.h"

#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "engine/render/quality_settings.h"

void DeviceScreenHandler::Awake() { ApplyLowEndSettings(engine::Device::AndroidApiLevel()); }

void DeviceScreenHandler::ApplyLowEndSettings(std::optional<int> androidApiLevel) {
    // Level 23 itself still counts as low end; 24 returns here with nothing changed.
    if (!androidApiLevel || *androidApiLevel > kLowEndApiLevel) return;
    if (engine::Camera* camera = engine::Camera::main()) camera->farClipPlane = kLowEndFarClipPlane;
    engine::QualitySettings::SetQualityLevel(kLowEndQualityLevel);
}
