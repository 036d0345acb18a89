/*
 * Builds the reward wheel as a small object tree and hands its working parts to a WheelOfFortune
 * component. The rim, slice disc, hub and pointer are siblings under one root, so turning the disc
 * leaves the other three where they are. The slices are not created here: BuildSegment is passed
 * on as the recipe of a prefab, with its icon and label still blank. The sparks hang under the
 * pointer and emit nothing by themselves; the wheel component receives their particle system.
 */
#include "content/wheel_prefab.h"

#include "content/painted_sprites.h"
#include "content/view_builders.h"
#include "engine/anim/particle_system.h"
#include "engine/ui/default_controls.h"
#include "engine/ui/image.h"
#include "engine/ui/particle_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "screens/ui_arc.h"
#include "screens/ui_circle.h"
#include "screens/wheel_of_fortune_segment.h"
#include "screens/wheel_of_fortune_segments.h"

namespace content {

namespace {

using engine::Color;
using engine::Vector2;
using namespace view_builders;

constexpr float kWheelDiameter = 760.0f;
constexpr float kRimWidth = 28.0f;
constexpr float kHubDiameter = 120.0f;
constexpr int kCircleSides = 48;
// Both distances run from the rim towards the centre. With a radius of 380 the icon sits 260 from
// the centre and the label 150, so both stay outside the hub, whose radius is 60.
constexpr float kIconFromRim = 120.0f;
constexpr float kLabelFromRim = 230.0f;
constexpr int kSliceFontSize = 44;
constexpr float kPointerLength = 110.0f;
constexpr float kPointerHalfAngle = 0.3f;   // radians either side of straight up
constexpr float kUp = 1.5707964f;           // π/2
constexpr float kPointerTipDepth = 90.0f;   // from the wheel's top edge down to the tip
constexpr Color kRimColor{0.16f, 0.12f, 0.32f, 1.0f};
constexpr Color kHubColor{1.0f, 0.84f, 0.25f, 1.0f};
constexpr Color kPointerCentre{1.0f, 0.95f, 0.8f, 1.0f};
constexpr Color kPointerEdge{0.9f, 0.2f, 0.25f, 1.0f};
constexpr Color kTickColor{1.0f, 0.9f, 0.4f, 1.0f};
constexpr int kSparkTexels = 32;
constexpr engine::Color32 kSparkFace{255, 255, 255, 255};
constexpr engine::Color32 kSparkGlow{255, 255, 255, 110};
const WheelOfFortune::ColorSet kColorSetA{0.99f, 0.75f, 0.3f, 1.0f, 0.95f, 0.45f, 0.1f, 1.0f};
const WheelOfFortune::ColorSet kColorSetB{0.45f, 0.85f, 1.0f, 1.0f, 0.12f, 0.5f, 0.9f, 1.0f};

// The polygon stands in for a round shape, and 48 sides keep the corners small even at the rim's
// size. It is decoration, so it takes no presses.
UICircle& Circle(engine::Object& parent, const std::string& name, float diameter, Color color) {
    engine::RectTransform& rect = engine::DefaultControls::CreateUIObject(name, &parent);
    rect.SetSizeDelta(Vector2(diameter));
    auto* circle = rect.object().AddComponent<UICircle>();
    circle->Sides = kCircleSides;
    circle->SetColor(color);
    circle->raycastTarget = false;
    return *circle;
}

// One slice: standing at the wheel's centre as tall as the radius, its icon and amount along its middle.
engine::Object* BuildSegment() {
    engine::RectTransform& rect = engine::DefaultControls::CreateUIObject("Segment", nullptr);
    // The pivot is the bottom middle, the slice's narrow end, so rotating a slice swings it around
    // the wheel's centre rather than around its own middle.
    rect.SetPivot(Vector2(0.5f, 0.0f));
    auto* segment = rect.object().AddComponent<WheelOfFortuneSegment>();
    engine::Image& icon = engine::DefaultControls::CreateImage(rect.object());
    // Anchored to the top edge, so the icon keeps its distance from the rim if the slice's height
    // changes; the label below follows the same rule.
    Place(icon.rectTransform(), Vector2(0.5f, 1.0f), Vector2(0.0f, -kIconFromRim));
    icon.raycastTarget = false;
    segment->icon = &icon;
    segment->label = &Label(rect.object(), "", Vector2(0.5f, 1.0f), Vector2(0.0f, -kLabelFromRim), kSliceFontSize);
    return &rect.object();
}

// Sparks from the pointer's tip, drawn with the wheel on its canvas.
engine::ParticleSystem& TickParticles(engine::Object& pointer) {
    engine::Object& sparks = engine::DefaultControls::CreateUIObject("TickParticles", &pointer).object();
    auto* particles = sparks.AddComponent<engine::ParticleSystem>();
    // Not playing on awake, not looping and with a rate of zero, the system stays silent until a
    // burst is asked for through the reference returned here.
    particles->playOnAwake = false;
    particles->looping = false;
    particles->rateOverTime = 0.0f;
    // At 300 units a second for 0.4 seconds, a spark that is not slowed travels about 120 units.
    particles->startLifetime = 0.4f;
    particles->startSpeed = 300.0f;
    particles->startSize = 14.0f;
    particles->startColor = kTickColor;
    particles->maxParticles = 64;
    particles->shape.type = engine::ParticleShapeType::Point;
    auto* image = sparks.AddComponent<engine::ParticleImage>();
    image->SetSprite(RimmedDiscSprite(kSparkTexels, 1.0f, 0.5f, kSparkGlow, kSparkFace));
    image->raycastTarget = false;
    return *particles;
}

// A wedge pointing down at the slices: the fan's centre is its tip, at the rectangle's centre, so a flick turns
// it about the tip.
engine::RectTransform& Pointer(engine::Object& parent) {
    engine::RectTransform& rect = engine::DefaultControls::CreateUIObject("Ticker", &parent);
    // The root includes the rim, so its top edge is 408 above the centre. A depth of 90 puts the
    // tip at 318, which is 62 inside the edge of the disc at 380.
    Place(rect, Vector2(0.5f, 1.0f), Vector2(0.0f, -kPointerTipDepth));
    rect.SetSizeDelta(Vector2(kPointerLength * 2.0f));
    rect.SetPivot(Vector2(0.5f, 0.5f));
    auto* arc = rect.object().AddComponent<UIArc>();
    arc->Sides = 3;
    arc->Radius = kPointerLength * 2.0f;
    // The fan opens upwards from 1.27 to 1.87 radians, about 34 degrees wide, and so narrows to a
    // point at the bottom. The centre colour is therefore the tip's colour.
    arc->From = kUp - kPointerHalfAngle;
    arc->To = kUp + kPointerHalfAngle;
    arc->SetCentreColor(kPointerCentre);
    arc->SetEdgeColor(kPointerEdge);
    arc->raycastTarget = false;
    return rect;
}

}  // namespace

WheelOfFortune& BuildWheel(engine::Object& parent, Vector2 position) {
    engine::RectTransform& root = engine::DefaultControls::CreateUIObject("WheelOfFortune", &parent);
    // The rim adds its width on both sides: 760 + 2 * 28 = 816. The root has the same size as the
    // rim circle, so positions anchored to the root's edge are measured from the rim's outer edge.
    Place(root, Vector2(0.5f), position).SetSizeDelta(Vector2(kWheelDiameter + 2.0f * kRimWidth));
    // The parts are created from back to front. The disc covers all of the rim circle except a
    // ring 28 wide, then the hub covers the slices' narrow ends, and the pointer comes last to lie
    // over the slices.
    Circle(root.object(), "Rim", kWheelDiameter + 2.0f * kRimWidth, kRimColor);

    engine::RectTransform& disc = engine::DefaultControls::CreateUIObject("Wheel", &root.object());
    disc.SetSizeDelta(Vector2(kWheelDiameter));
    auto* slices = disc.object().AddComponent<Pelmak::UI::WheelOfFortuneSegments>();
    slices->defaultColorSetA = kColorSetA;
    slices->defaultColorSetB = kColorSetB;
    slices->raycastTarget = false;

    Circle(root.object(), "Hub", kHubDiameter, kHubColor);
    engine::RectTransform& pointer = Pointer(root.object());

    auto* wheel = root.object().AddComponent<WheelOfFortune>();
    // Only the disc is given as the part to turn. Moving the rim, hub or pointer under it would
    // make them spin with the slices.
    wheel->wheelTransform = &disc;
    wheel->tickerTransform = &pointer;
    wheel->tickParticles = &TickParticles(pointer.object());
    // The function itself is passed, not a finished slice, so no segment exists in the tree when
    // BuildWheel returns.
    wheel->segmentPrefab = engine::Prefab("WheelSegment", BuildSegment);
    return *wheel;
}

}  // namespace content
