#pragma once
// The wheel widget of both wheels of fortune: N equal slices laid out from segment data, slice 0 at the top and
// slice i turned clockwise by i slices; a spin turns to a chosen slice with whole extra turns and an eased
// slow-down, flicks the pointer with tick particles at every slice border, and reports the slice it stopped on.

#include <any>
#include <string>
#include <vector>

#include "engine/anim/particle_system.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"

namespace Pelmak::UI {
class WheelOfFortuneSegments;
}

class WheelOfFortune : public engine::Component {
public:
    struct WheelOfFortuneSegmentData {
        engine::SpritePtr Icon;
        int Amount = 0;    // shown on the slice when above 0
        std::string Type;  // "coin", "bonus" or "shark"
        std::any Data;     // free payload of the screen that built the wheel
        engine::Ref<engine::RectTransform> IconTransform;  // set when the slice is built: where its reward flies from
        engine::Color InnerColor{0.0f, 0.0f, 0.0f, 0.0f};
        engine::Color OuterColor{0.0f, 0.0f, 0.0f, 0.0f};
        bool UseCustomColor = false;
    };

    struct ColorSet {
        engine::Color Inner, Outer;
        ColorSet() = default;
        ColorSet(engine::Color inner, engine::Color outer) : Inner(inner), Outer(outer) {}
        ColorSet(float ir, float ig, float ib, float ia, float orr, float og, float ob, float oa)
            : Inner(ir, ig, ib, ia), Outer(orr, og, ob, oa) {}
    };

    using SpinCompleteEventHandler = void(WheelOfFortune& source, const WheelOfFortuneSegmentData& segment);
    using SpinStartEventHandler = void(WheelOfFortune& source);

    engine::Event<SpinCompleteEventHandler> SpinComplete;
    engine::Event<SpinStartEventHandler> SpinStart;

    // Designer-set.
    engine::Ref<engine::RectTransform> wheelTransform;   // turns
    engine::Ref<engine::RectTransform> tickerTransform;  // the pointer at the top
    engine::Prefab segmentPrefab;                        // one WheelOfFortuneSegment
    engine::Ref<engine::ParticleSystem> tickParticles;
    engine::Ref<engine::Object> spinButton;  // the widget's own
    float tickDeflectionAngle = -20.0f;      // degrees the pointer is flicked to at a border
    float tickDeflectionDamping = 0.1f;      // share of the way back to rest per update
    float spinDuration = 2.0f;               // seconds of game time
    float angularVelocity = 0.0f;            // designer value that no operation reads

    // Lays out one slice per entry; an empty list builds nothing (there is no slice to stop on).
    void Populate(std::vector<WheelOfFortuneSegmentData> data);
    // Turns `minTurnCount` whole turns and stops with slice `targetIndex` under the pointer, at least 1 degree
    // inside it.
    void Spin(int minTurnCount, int targetIndex);
    void Show();
    void Hide();
    void ShowSpinButton();
    void HideSpinButton();

    bool spinning() const { return spin; }
    int segmentCountOf() const { return segmentCount; }
    const std::vector<WheelOfFortuneSegmentData>& segments() const { return segmentData; }
    float anglePerSegmentOf() const { return anglePerSegment; }
    // The slice under the pointer for a wheel turned to `z` degrees (0..360), wrapping past the last slice.
    static int SliceIndexAt(float z, float anglePerSegment, int segmentCount);

protected:
    void Awake() override;
    void OnDestroy() override { m_SpinTween.Kill(); }

private:
    void RemoveSlices();
    void Tick();
    void SpinEnded();
    float WheelAngle() const;

    bool spin = false;
    float lastFrameDiff = 0.0f;
    float anglePerSegment = 0.0f;      // degrees
    float halfAnglePerSegment = 0.0f;  // degrees
    int segmentCount = 0;
    std::vector<WheelOfFortuneSegmentData> segmentData;
    engine::Ref<Pelmak::UI::WheelOfFortuneSegments> wheelOfFortuneSegments;
    float lastFrame = 0.0f;  // the wheel's angle at the last update, degrees
    std::vector<engine::Ref<engine::Object>> m_Slices;
    engine::Tween m_SpinTween;
};
