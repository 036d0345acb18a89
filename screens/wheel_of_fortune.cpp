/*
 * Builds a wheel of equal slices and turns it to a chosen one. Populate must run before Spin,
 * since it sets the slice count and angle that the later steps divide by. Spin starts a tween
 * whose updates drive Tick and whose completion calls SpinEnded, which works out the slice from
 * the wheel's actual angle rather than from the requested index. Slices are laid out at negative
 * angles and the wheel turns by positive ones, so the two signs must change together.
 */
#include "screens/wheel_of_fortune.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/canvas.h"
#include "flow/base/optional_object.h"
#include "screens/wheel_of_fortune_segment.h"
#include "screens/wheel_of_fortune_segments.h"

namespace {
constexpr int kMaxTickParticles = 8;
}  // namespace

void WheelOfFortune::Awake() {
    wheelOfFortuneSegments = object().GetComponentInChildren<Pelmak::UI::WheelOfFortuneSegments>();
    ShowSpinButton();
}

void WheelOfFortune::Populate(std::vector<WheelOfFortuneSegmentData> data) {
    RemoveSlices();
    segmentData = std::move(data);
    segmentCount = static_cast<int>(segmentData.size());
    // The old slices are already gone here, and the count of zero makes Spin refuse to start.
    if (segmentCount == 0) {
        engine::Log::Warning("[WheelOfFortune:Populate] no segments: the wheel stays empty");
        return;
    }
    anglePerSegment = 360.0f / static_cast<float>(segmentCount);
    halfAnglePerSegment = anglePerSegment * 0.5f;

    engine::RectTransform* wheel = wheelTransform.get();
    if (!wheel) return;
    wheel->transform().SetLocalEulerAngles(engine::Vector3(0.0f));
    if (engine::ParticleSystem* ticks = tickParticles.get()) ticks->Stop();
    // The slices are sized from the wheel's rectangle, which must have its final size first.
    engine::Canvas::ForceUpdateCanvases();
    const float radius = wheel->rect().width * 0.5f;
    if (auto* graphic = wheelOfFortuneSegments.get()) graphic->Setup(radius, segmentCount);

    for (int i = 0; i < segmentCount; ++i) {
        engine::Object* slice = engine::Instantiate(segmentPrefab, &wheel->transform());
        auto* segment = slice ? slice->GetComponentInChildren<WheelOfFortuneSegment>(true) : nullptr;
        if (!segment) continue;
        m_Slices.emplace_back(slice);
        WheelOfFortuneSegmentData& entry = segmentData[static_cast<std::size_t>(i)];
        // Slice 2 of 8 sits at -90 degrees, so turning the wheel by +90 brings it to the pointer.
        segment->Setup(-static_cast<float>(i) * anglePerSegment, radius);
        segment->Init(entry);
        if (entry.UseCustomColor) {
            if (auto* graphic = wheelOfFortuneSegments.get()) {
                graphic->SetCustomColor(i, ColorSet(entry.InnerColor, entry.OuterColor));
            }
        }
    }
}

void WheelOfFortune::RemoveSlices() {
    for (const engine::Ref<engine::Object>& slice : m_Slices) {
        if (engine::Object* o = slice.get()) {
            // Hidden at once, gone at the end of the frame: a repopulated wheel never shows two sets.
            o->SetActive(false);
            engine::Destroy(o);
        }
    }
    m_Slices.clear();
}

void WheelOfFortune::Spin(int minTurnCount, int targetIndex) {
    engine::RectTransform* wheel = wheelTransform.get();
    if (!wheel || segmentCount == 0) {
        engine::Log::Warning("[WheelOfFortune:Spin] the wheel has no slices to spin to");
        return;
    }
    wheel->transform().SetLocalEulerAngles(engine::Vector3(0.0f));
    // The stop is spread over the slice but kept 1 degree off both borders: with 8 slices of 45
    // degrees the offset runs from -21.5 to 21.5. Five turns to slice 2 then end at 1890 degrees
    // plus that offset.
    const float offset = engine::Random::Range(0.0f, anglePerSegment - 2.0f) - (halfAnglePerSegment - 1.0f);
    const float target = offset + static_cast<float>(minTurnCount) * 360.0f +
                         static_cast<float>(targetIndex) / static_cast<float>(segmentCount) * 360.0f;
    m_SpinTween.Kill();
    // FastBeyond360 keeps the whole turns, which a shortest-way rotation would drop.
    m_SpinTween = engine::DOLocalRotate(wheel->transform(), engine::Vector3(0.0f, 0.0f, target), spinDuration,
                                        engine::RotateMode::FastBeyond360)
                      .SetEase(engine::Ease::OutQuint)
                      .OnUpdate([this] { Tick(); })
                      .OnComplete([this] { SpinEnded(); });
    HideSpinButton();
    lastFrame = 0.0f;
    spin = true;
    // Raised last, so a handler already finds spinning() true and the button hidden.
    SpinStart(*this);
}

float WheelOfFortune::WheelAngle() const {
    const engine::RectTransform* wheel = wheelTransform.get();
    return wheel ? wheel->transform().localEulerAngles().z : 0.0f;
}

void WheelOfFortune::Tick() {
    const float z = WheelAngle();
    // Adding half a slice puts the zero of p on a border, so p grows within a slice and drops when
    // a border passes: at 45 degrees a slice, z going from 22 to 23 takes p from 44.5 to 0.5.
    const float p = std::fmod(z + halfAnglePerSegment, anglePerSegment);
    engine::RectTransform* ticker = tickerTransform.get();
    if (p < lastFrameDiff) {
        const int count = std::min(kMaxTickParticles, static_cast<int>(std::floor(z - lastFrame)));
        // When the angle wraps from 360 to 0 the difference is negative, and that update emits
        // nothing.
        if (count > 0) {
            if (engine::ParticleSystem* ticks = tickParticles.get()) ticks->Emit(count);
        }
        if (ticker) ticker->transform().SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, tickDeflectionAngle));
    }
    if (ticker) {
        const float pointer = ticker->transform().localEulerAngles().z;
        // LerpAngle goes the shorter way round, so a pointer read as 340 degrees returns through
        // 360, not back through 180.
        ticker->transform().SetLocalEulerAngles(
            engine::Vector3(0.0f, 0.0f, engine::Mathf::LerpAngle(pointer, 0.0f, tickDeflectionDamping)));
    }
    lastFrameDiff = p;
    lastFrame = z;
}

void WheelOfFortune::SpinEnded() {
    if (engine::ParticleSystem* ticks = tickParticles.get()) ticks->Stop();
    spin = false;
    const int index = SliceIndexAt(WheelAngle(), anglePerSegment, segmentCount);
    // A copy: a handler may repopulate the wheel.
    const WheelOfFortuneSegmentData segment = segmentData[static_cast<std::size_t>(index)];
    SpinComplete(*this, segment);
}

int WheelOfFortune::SliceIndexAt(float z, float anglePerSegment, int segmentCount) {
    const float half = anglePerSegment * 0.5f;
    // The last half slice before 360 belongs to slice 0: with 8 slices, 350 becomes -10 and gives
    // index 0, while 100 gives floor(122.5 / 45) = 2.
    if (z > 360.0f - half) z -= 360.0f;
    const int index = static_cast<int>(std::floor((z + half) / anglePerSegment));
    // At z = 360 - half the plain formula names slice N, which is slice 0 again.
    return ((index % segmentCount) + segmentCount) % segmentCount;
}

void WheelOfFortune::Show() {
    object().SetActive(true);
    ShowSpinButton();
}

void WheelOfFortune::Hide() {
    object().SetActive(false);
    HideSpinButton();
}

void WheelOfFortune::ShowSpinButton() { SetActiveIfPresent(spinButton, true); }

void WheelOfFortune::HideSpinButton() { SetActiveIfPresent(spinButton, false); }
