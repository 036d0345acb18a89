/*
 * Builds racers out of primitive meshes and wires them to the controllers that pose, recolour and
 * equip them. BuildFigure looks up an item's colours, hangs meshes from joint pivots, and records
 * the pivots in HumanoidPose and the renderers in BodyRenderer's slots. RacerSkins wraps it in one
 * prefab per catalogue item, and AddRacerVisuals hands those prefabs, the bot and player material
 * sets and a glider to a racer. Meshes, templates, material sets and the glider's state machine
 * are function-local statics, created on first use and then shared, while a figure's own materials
 * are new each time.
 */
#include "content/racer_figure.h"

#include <string>
#include <vector>

#include "content/shark_model.h"
#include "content/shop_catalog.h"
#include "engine/anim/animator.h"
#include "engine/math/color.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/procedural_mesh.h"
#include "race/body_renderer.h"
#include "race/char_controller.h"
#include "race/char_visual_controller.h"
#include "race/glider_controller.h"
#include "race/humanoid_controller.h"
#include "race/humanoid_skin_color_controller.h"

namespace content {

namespace {

using engine::Color;
using engine::Vector3;

// Proportions, in world units from the seat: about 1.3 tall standing, a child's build.
constexpr Vector3 kHipPivot{0.0f, 0.12f, 0.0f};
constexpr float kTorsoRadius = 0.16f;
constexpr float kTorsoLength = 0.56f;
constexpr Vector3 kNeckPivot{0.0f, 0.56f, 0.0f};  // from the hips
constexpr float kHeadRadius = 0.16f;
constexpr Vector3 kShoulderPivot{0.23f, 0.47f, 0.0f};  // right shoulder, from the hips
constexpr float kArmRadius = 0.06f;
constexpr float kArmLength = 0.5f;
constexpr Vector3 kLegPivot{0.1f, 0.1f, 0.0f};  // right hip joint, from the seat
constexpr float kLegRadius = 0.075f;
constexpr float kLegLength = 0.62f;
constexpr Vector3 kHipsSize{0.38f, 0.18f, 0.26f};
// The seat sits this far below the racer's visual root, so the figure rests on the tube wall; the figure is
// drawn larger than life so it reads on a phone against the wide tube.
constexpr Vector3 kSeat{0.0f, -0.45f, 0.0f};
// Set on the figure's root, so it multiplies the offsets and sizes beneath it but not kSeat, which
// is the root's own position: the neck, 0.12 + 0.56 = 0.68 above the seat, ends up 1.02 above it.
constexpr float kFigureScale = 1.5f;

using Accessory = SkinAccessory;

// Wraps an index past the end back to the start: with 10 skins, item 12 gets the look of item 2.
// The catalogue must not be empty, or the remainder would divide by zero. A negative item becomes
// a huge unsigned number first, so it does not reliably count back from the end.
const SkinLook& LookOf(int item) {
    const std::vector<SkinEntry>& skins = SkinCatalog();
    return skins[static_cast<std::size_t>(item) % skins.size()].look;
}

constexpr Color kCrownGold{1.0f, 0.80f, 0.15f, 1.0f};
constexpr Color kStarYellow{1.0f, 0.95f, 0.35f, 1.0f};
constexpr Color kGliderSail{0.98f, 0.30f, 0.25f, 1.0f};
constexpr Color kGliderFrame{0.20f, 0.20f, 0.25f, 1.0f};

// Makes a new material on each call, so parts that should change colour together must be given the
// same returned pointer.
engine::MaterialPtr Flat(Color color) {
    auto material = std::make_shared<engine::Material>();
    material->SetColor(color);
    return material;
}

// Every figure shares these meshes; they are built the first time a figure is.
struct FigureMeshes {
    engine::MeshPtr torso = engine::ProceduralMesh::Capsule(kTorsoRadius, kTorsoLength, 10);
    engine::MeshPtr head = engine::ProceduralMesh::Sphere(kHeadRadius, 12);
    engine::MeshPtr hair = engine::ProceduralMesh::Sphere(kHeadRadius * 1.08f, 12);
    engine::MeshPtr arm = engine::ProceduralMesh::Capsule(kArmRadius, kArmLength, 8);
    engine::MeshPtr leg = engine::ProceduralMesh::Capsule(kLegRadius, kLegLength, 8);
    engine::MeshPtr hips = engine::ProceduralMesh::Box(kHipsSize);
    engine::MeshPtr bra = engine::ProceduralMesh::Box({0.36f, 0.1f, 0.3f});
    engine::MeshPtr ponytail = engine::ProceduralMesh::Capsule(0.06f, 0.3f, 8);
    engine::MeshPtr capCrown = engine::ProceduralMesh::Cylinder(kHeadRadius * 1.05f, 0.1f, 12);
    engine::MeshPtr capPeak = engine::ProceduralMesh::Box({0.2f, 0.02f, 0.16f});
    engine::MeshPtr glasses = engine::ProceduralMesh::Box({0.3f, 0.06f, 0.04f});
    engine::MeshPtr snorkelMask = engine::ProceduralMesh::Box({0.26f, 0.12f, 0.06f});
    engine::MeshPtr snorkelTube = engine::ProceduralMesh::Cylinder(0.02f, 0.3f, 6);
    engine::MeshPtr hatBrim = engine::ProceduralMesh::Cylinder(0.24f, 0.02f, 12);
    engine::MeshPtr hatTop = engine::ProceduralMesh::Cylinder(0.14f, 0.26f, 12);
    engine::MeshPtr band = engine::ProceduralMesh::Cylinder(kHeadRadius * 1.03f, 0.05f, 12);
    engine::MeshPtr crown = engine::ProceduralMesh::Cylinder(0.12f, 0.12f, 6);
    engine::MeshPtr star = engine::ProceduralMesh::Sphere(0.045f, 6);
    engine::MeshPtr sail = engine::ProceduralMesh::Box({1.0f, 0.03f, 0.45f});
    engine::MeshPtr strut = engine::ProceduralMesh::Cylinder(0.02f, 0.5f, 6);
};

// Being a local static, the set is built on the first call rather than at program start-up.
// Figures and gliders point to the same meshes, so altering one in place would alter it for all of
// them.
const FigureMeshes& Meshes() {
    static const FigureMeshes meshes;
    return meshes;
}

// Turning a pivot swings whatever is parented to it about that point, so limb meshes hang below
// their joints as separate, offset children.
engine::Object* Pivot(const char* name, engine::Object& parent, Vector3 position) {
    engine::Object* pivot = engine::Object::Create(name, &parent);
    pivot->transform().SetLocalPosition(position);
    return pivot;
}

// Returns the renderer, not the object, because callers file it in a body slot or give it to the
// colour controller; the others ignore it.
engine::MeshRenderer* Part(const char* name, engine::Object& parent, const engine::MeshPtr& mesh,
                           engine::MaterialPtr material, Vector3 position, Vector3 angles = Vector3(0.0f)) {
    engine::Object* part = Pivot(name, parent, position);
    part->transform().SetLocalEulerAngles(angles);
    part->AddComponent<engine::MeshFilter>(mesh);
    auto* renderer = part->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(std::move(material));
    return renderer;
}

// The right side is +x, so the right shoulder at x 0.23 gives a left one at -0.23; height and
// depth stay.
Vector3 Mirrored(Vector3 right, bool left) { return left ? Vector3(-right.x, right.y, right.z) : right; }

// The materials of a look, in the body renderer's slot order: skin, top, (hair,) shorts.
struct LookMaterials {
    engine::MaterialPtr skin, top, hair, shorts;
};

void AddAccessory(engine::Object& head, const SkinLook& look) {
    const FigureMeshes& mesh = Meshes();
    const engine::MaterialPtr material = Flat(look.accessoryColor);
    switch (look.accessory) {
        case Accessory::None: break;
        case Accessory::Cap:
            Part("Cap", head, mesh.capCrown, material, {0.0f, 0.22f, 0.0f});
            Part("CapPeak", head, mesh.capPeak, material, {0.0f, 0.19f, 0.17f});
            break;
        // The box is 0.04 deep, so its front reaches 0.15 + 0.02 = 0.17, just outside the head's
        // radius of 0.16; further back it would sink into the face.
        case Accessory::Sunglasses: Part("Sunglasses", head, mesh.glasses, material, {0.0f, 0.15f, 0.15f}); break;
        case Accessory::Snorkel:
            Part("SnorkelMask", head, mesh.snorkelMask, material, {0.0f, 0.16f, 0.14f});
            Part("SnorkelTube", head, mesh.snorkelTube, material, {0.15f, 0.26f, 0.04f});
            break;
        case Accessory::TopHat:
            Part("HatBrim", head, mesh.hatBrim, material, {0.0f, 0.26f, 0.0f});
            // The cylinder is 0.26 tall, so its bottom lies at 0.39 - 0.13 = 0.26, the middle of
            // the brim, and no gap shows.
            Part("HatTop", head, mesh.hatTop, material, {0.0f, 0.39f, 0.0f});
            break;
        case Accessory::Headband: Part("Headband", head, mesh.band, material, {0.0f, 0.2f, 0.0f}); break;
    }
}

engine::Object* BuildCrown(engine::Object& head) {
    engine::Object* crown = Pivot("Crown", head, {0.0f, 0.34f, 0.0f});
    Part("Band", *crown, Meshes().crown, Flat(kCrownGold), Vector3(0.0f));
    crown->SetActive(false);
    return crown;
}

engine::Object* BuildHeadStars(engine::Object& head) {
    engine::Object* stars = Pivot("HeadStars", head, {0.0f, 0.4f, 0.0f});
    const engine::MaterialPtr material = Flat(kStarYellow);
    constexpr int kStars = 5;
    for (int i = 0; i < kStars; ++i) {
        // The stars stand 72 degrees apart in a level ring around the pivot: star 1 is at x 0.068,
        // z 0.209. Turning the pivot about its vertical axis therefore spins the ring in place.
        const float angle = engine::kPi * 2.0f * static_cast<float>(i) / kStars;
        Part("Star", *stars, Meshes().star, material, {0.22f * std::cos(angle), 0.0f, 0.22f * std::sin(angle)});
    }
    stars->SetActive(false);
    return stars;
}

}  // namespace

// Parts are parented by what should move together: head and arms hang from the torso pivot and
// follow its lean, while hips and legs hang from the root and stay put. HumanoidPose gets the
// pivots, not the meshes, so that a limb turns about its joint.
engine::Object* BuildFigure(int item, engine::Object* parent) {
    const SkinLook& look = LookOf(item);
    const FigureMeshes& mesh = Meshes();
    // Filled by position, so the order must match the fields of LookMaterials; all four have the
    // same type, and a swap would still compile.
    const LookMaterials materials{Flat(look.skin), Flat(look.top), Flat(look.hair), Flat(look.shorts)};

    engine::Object* root = engine::Object::Create("Humanoid", parent);
    root->transform().SetLocalPosition(kSeat);
    root->transform().SetLocalScale(Vector3(kFigureScale));
    auto* animator = root->AddComponent<engine::Animator>(HumanoidAnimatorController());
    auto* pose = root->AddComponent<HumanoidPose>();
    pose->animator = animator;
    pose->poses = HumanoidPoses();
    auto* body = root->AddComponent<BodyRenderer>();
    // Slot order: skin, top, then hair before the shorts on the female figure.
    const std::size_t skinSlot = 0, topSlot = 1, hairSlot = 2, shortsSlot = look.female ? 3 : 2;
    // Must come before the first slot() call, which indexes without a bounds check. Without the
    // female look hairSlot and shortsSlot are both 2, so hair may be filed only when look.female
    // is set, or it would land among the shorts.
    body->slots.resize(look.female ? 4 : 3);
    auto slot = [&](std::size_t index, engine::MeshRenderer* renderer) { body->slots[index].push_back(renderer); };

    slot(shortsSlot, Part("Hips", *root, mesh.hips, materials.shorts, kHipPivot));
    engine::Object* torso = Pivot("Torso", *root, kHipPivot);
    // Raised by half its length, 0.28, so the capsule's lower end is at the hips and the torso
    // bends there instead of about its middle.
    slot(topSlot, Part("Chest", *torso, mesh.torso, materials.top, {0.0f, kTorsoLength / 2.0f, 0.0f}));
    engine::Object* head = Pivot("Head", *torso, kNeckPivot);
    slot(skinSlot, Part("Face", *head, mesh.head, materials.skin, {0.0f, kHeadRadius * 0.9f, 0.0f}));
    pose->limbs[HumanoidPose::Torso] = torso;
    pose->limbs[HumanoidPose::Head] = head;
    for (bool left : {true, false}) {
        engine::Object* arm = Pivot(left ? "ArmLeft" : "ArmRight", *torso, Mirrored(kShoulderPivot, left));
        // The arm's middle sits 0.25 - 0.06 = 0.19 below the shoulder, leaving its rounded top
        // slightly above the pivot, so the joint stays covered as the arm swings. The leg follows
        // the same rule with 0.31 - 0.075 = 0.235.
        slot(skinSlot, Part("Arm", *arm, mesh.arm, materials.skin, {0.0f, -kArmLength / 2.0f + kArmRadius, 0.0f}));
        engine::Object* leg = Pivot(left ? "LegLeft" : "LegRight", *root, Mirrored(kLegPivot, left));
        slot(skinSlot, Part("Leg", *leg, mesh.leg, materials.skin, {0.0f, -kLegLength / 2.0f + kLegRadius, 0.0f}));
        pose->limbs[left ? HumanoidPose::ArmLeft : HumanoidPose::ArmRight] = arm;
        pose->limbs[left ? HumanoidPose::LegLeft : HumanoidPose::LegRight] = leg;
    }

    auto* humanoid = root->AddComponent<HumanoidController>();
    humanoid->animator = animator;
    // Crown and stars hang from the head pivot, so they follow the head when a pose tilts it.
    humanoid->Crown = BuildCrown(*head);
    humanoid->HeadStarEffects = BuildHeadStars(*head);
    if (look.female) {
        // The hair sphere is larger than the head, radius 0.173 against 0.16, but set back by
        // 0.03: its front ends at 0.143, so the face shows through in front while the back is
        // covered.
        slot(hairSlot, Part("Hair", *head, mesh.hair, materials.hair, {0.0f, kHeadRadius, -0.03f}));
    }
    AddAccessory(*head, look);
    // Items above 1 keep the materials of their look and leave humanoidSkinColorController
    // unassigned. The item is compared as passed in, before the wrapping LookOf does.
    if (item > 1) return root;

    auto* colours = root->AddComponent<HumanoidSkinColorController>();
    colours->bodyRenderer = body;
    humanoid->humanoidSkinColorController = colours;
    if (look.female) {
        // Neither this nor the ponytail is filed in a body slot; the colour controller holds both,
        // so recolouring has to reach them through it.
        colours->femaleBraRenderers.push_back(Part("Bra", *torso, mesh.bra, materials.shorts, {0.0f, 0.36f, 0.0f}));
        colours->femaleHairRenderer =
            Part("Ponytail", *head, mesh.ponytail, materials.hair, {0.0f, 0.2f, -0.2f}, {-40.0f, 0.0f, 0.0f});
    }
    return root;
}

const std::shared_ptr<const SkinTemplates>& RacerSkins() {
    static const std::shared_ptr<const SkinTemplates> skins = [] {
        auto list = std::make_shared<SkinTemplates>();
        const std::vector<SkinEntry>& catalog = SkinCatalog();
        for (int item = 0; item < static_cast<int>(catalog.size()); ++item) {
            const std::string& name = catalog[static_cast<std::size_t>(item)].nameKey;
            // The item is captured by value because the builder runs after the loop has ended,
            // when a reference to the loop variable would dangle.
            list->push_back({engine::Prefab(name, [item] { return BuildFigure(item, nullptr); }), item});
        }
        return list;
    }();
    return skins;
}

namespace {

// Bots draw one of these sets for their default skins; the player wears the first.
HumanoidSkinMaterials MaterialSet(Color skin, Color top, Color shorts, Color hair) {
    // Takes hair last and keeps it apart from the body list, unlike LookMaterials, where hair
    // precedes shorts. The arguments are all colours, so a wrong order would go unnoticed by the
    // compiler.
    return {{Flat(skin), Flat(top), Flat(shorts)}, Flat(hair)};
}

const std::vector<HumanoidSkinMaterials>& BotMaterialSets() {
    // Created once, so racers given the same set share its material objects; setting a colour on
    // one of them would show on all those racers.
    static const std::vector<HumanoidSkinMaterials> sets{
        MaterialSet({0.96f, 0.78f, 0.62f, 1}, {0.20f, 0.70f, 0.95f, 1}, {0.95f, 0.90f, 0.20f, 1}, {0.30f, 0.20f, 0.10f, 1}),
        MaterialSet({0.62f, 0.42f, 0.28f, 1}, {0.30f, 0.85f, 0.35f, 1}, {0.10f, 0.25f, 0.55f, 1}, {0.08f, 0.06f, 0.05f, 1}),
        MaterialSet({0.88f, 0.66f, 0.50f, 1}, {0.65f, 0.30f, 0.90f, 1}, {0.95f, 0.50f, 0.15f, 1}, {0.90f, 0.75f, 0.35f, 1}),
        MaterialSet({0.45f, 0.30f, 0.20f, 1}, {0.95f, 0.85f, 0.15f, 1}, {0.85f, 0.15f, 0.30f, 1}, {0.05f, 0.05f, 0.05f, 1}),
        MaterialSet({0.97f, 0.82f, 0.70f, 1}, {0.10f, 0.80f, 0.75f, 1}, {0.25f, 0.25f, 0.30f, 1}, {0.75f, 0.30f, 0.10f, 1}),
    };
    return sets;
}

const HumanoidSkinMaterials& PlayerMaterialSet() {
    static const HumanoidSkinMaterials set = [] {
        // The colours come from the catalogue's first entry, so an edit there changes the player's
        // default look as well.
        const SkinLook& look = LookOf(0);
        return MaterialSet(look.skin, look.top, look.shorts, look.hair);
    }();
    return set;
}

// Folded flat along the back while sliding; spread wide above the racer when open.
constexpr Vector3 kGliderFolded{0.15f, 1.0f, 0.6f};
// These scale the sail's 1.0 by 0.45 box: open it is 2.6 wide and 0.72 deep, folded 0.15 by 0.27.
// The y factor of 1 keeps its thickness.
constexpr Vector3 kGliderOpen{2.6f, 1.0f, 1.6f};

// Every racer's glider runs the same machine.
const std::shared_ptr<const engine::AnimatorController>& GliderStates() {
    // With no parameters and no transitions the machine does not change state by itself; a state
    // has to be entered by name.
    static const std::shared_ptr<const engine::AnimatorController> controller =
        std::make_shared<engine::AnimatorController>(engine::AnimatorController{
            {}, {{"GliderIdle"}, {"GliderOpen"}, {"GliderClose"}}, {}, "GliderIdle"});
    return controller;
}

void AddGlider(engine::Object& visualRoot, CharController& racer) {
    // This is also the closed position in the listener below. The two must be changed together, or
    // the glider would shift the first time it closes.
    engine::Object* glider = Pivot("Glider", visualRoot, {0.0f, 0.55f, -0.15f});
    auto* anim = glider->AddComponent<engine::Animator>(GliderStates());
    // The sail has its own parent so that folding scales it alone and leaves the strut's shape
    // unchanged.
    engine::Object* wings = Pivot("Wings", *glider, Vector3(0.0f));
    Part("Sail", *wings, Meshes().sail, Flat(kGliderSail), Vector3(0.0f));
    Part("Strut", *glider, Meshes().strut, Flat(kGliderFrame), {0.0f, -0.25f, 0.0f});
    // Folds the sail directly, since the listener acts only on states entered after it has been
    // added.
    wings->transform().SetLocalScale(kGliderFolded);
    engine::Ref<engine::Object> wingsRef = wings;
    engine::Ref<engine::Object> gliderRef = glider;
    anim->onStateEntered.Add([wingsRef, gliderRef](std::string_view state) {
        // Any state other than GliderOpen counts as closed, so GliderIdle and GliderClose look the
        // same. Both references are tested before use in case the object is gone when a state is
        // entered.
        const bool open = state == "GliderOpen";
        if (gliderRef) gliderRef->transform().SetLocalPosition({0.0f, open ? 1.0f : 0.55f, -0.15f});
        if (wingsRef) wingsRef->transform().SetLocalScale(open ? kGliderOpen : kGliderFolded);
    });
    auto* controller = glider->AddComponent<GliderController>();
    controller->anim = anim;
    controller->GliderEffects = engine::Object::Create("GliderEffects", glider);
    controller->GliderEffects->SetActive(false);
    racer.gliderController = controller;
}

}  // namespace

// Links the racer and its visuals in both directions. The visual controller keeps the racer's
// address, so the racer must stay in place for as long as the visuals use it.
void AddRacerVisuals(engine::Object& visualRoot, CharController& racer) {
    auto* visual = visualRoot.AddComponent<CharVisualController>();
    visual->charController = &racer;
    visual->BotMaterials = BotMaterialSets();
    visual->PlayerMaterials = PlayerMaterialSet();
    auto* container = engine::Object::Create("CharacterVisualContainer", &visualRoot)
                          ->AddComponent<CharacterVisualContainer>();
    container->charVisualController = visual;
    container->skins = RacerSkins();
    AddShark(*container);
    visual->characterVisualContainer = container;
    racer.charVisualController = visual;
    AddGlider(visualRoot, racer);
}

}  // namespace content
