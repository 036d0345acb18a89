/*
 * Builds one piece of scenery at a time out of scaled, flat-coloured primitives. BuildProp creates
 * the prop's root, draws its turn and size from the caller's generator and then hangs shapes below
 * it, through a helper or directly, depending on the kind. The meshes come from a single shared
 * set, while materials are made afresh for each prop. The order of the random draws is part of the
 * result: one draw more or fewer shifts whatever the same generator yields afterwards.
 */
#include "content/environment_props.h"

#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/procedural_mesh.h"
#include "flow/scenery_behaviours.h"

namespace content {

namespace {

using engine::Vector3;

// Unit shapes, so that a local scale reads as a size: a cylinder scaled to {0.5, 8, 0.5} is 8
// high. The capsule is 2 high, so there a y scale of 3 gives 6.
struct PropMeshes {
    engine::MeshPtr box = engine::ProceduralMesh::Box(Vector3(1.0f));
    engine::MeshPtr ball = engine::ProceduralMesh::Sphere(0.5f, 10);
    engine::MeshPtr cylinder = engine::ProceduralMesh::Cylinder(0.5f, 1.0f, 8);
    engine::MeshPtr capsule = engine::ProceduralMesh::Capsule(0.5f, 2.0f, 8);
};

// The static is built on the first call, and later calls hand out the same meshes.
const PropMeshes& Meshes() {
    static const PropMeshes meshes;
    return meshes;
}

engine::MaterialPtr Flat(engine::Color color) {
    auto material = std::make_shared<engine::Material>();
    material->SetColor(color);
    return material;
}

engine::Object* Shape(engine::Object& parent, const engine::MeshPtr& mesh, const engine::MaterialPtr& material,
                      Vector3 position, Vector3 size) {
    engine::Object* shape = engine::Object::Create("Shape", &parent);
    shape->transform().SetLocalPosition(position);
    shape->transform().SetLocalScale(size);
    shape->AddComponent<engine::MeshFilter>(mesh);
    shape->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    return shape;
}

float Draw(std::minstd_rand& random, float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random);
}

// Centring the trunk at half its height puts its foot at 0. With height 7 and crown 7 the trunk
// spans 0 to 7 and the crown, 5.6 high, spans 4.2 to 9.8.
void Tree(engine::Object& prop, const engine::MaterialPtr& trunk, const engine::MaterialPtr& crown, float height,
          float crownSize) {
    Shape(prop, Meshes().cylinder, trunk, {0.0f, height / 2.0f, 0.0f}, {0.6f, height, 0.6f});
    Shape(prop, Meshes().ball, crown, {0.0f, height, 0.0f}, {crownSize, crownSize * 0.8f, crownSize});
}

void Palm(engine::Object& prop, const PropColors& colors) {
    const engine::MaterialPtr trunk = Flat(colors.accent), leaves = Flat(colors.main);
    Shape(prop, Meshes().cylinder, trunk, {0.0f, 4.0f, 0.0f}, {0.5f, 8.0f, 0.5f});
    for (int leaf = 0; leaf < 4; ++leaf) {
        // Each frond is centred on the trunk's top, so it reaches out 2.5 on both sides.
        engine::Object* frond = Shape(prop, Meshes().box, leaves, {0.0f, 8.0f, 0.0f}, {0.8f, 0.15f, 5.0f});
        frond->transform().SetLocalEulerAngles({15.0f, 45.0f + 90.0f * static_cast<float>(leaf), 0.0f});
    }
}

void Pine(engine::Object& prop, const PropColors& colors) {
    const engine::MaterialPtr trunk = Flat(colors.accent), needles = Flat(colors.main);
    Shape(prop, Meshes().cylinder, trunk, {0.0f, 1.0f, 0.0f}, {0.6f, 2.0f, 0.6f});
    for (int tier = 0; tier < 3; ++tier) {
        // Widths run 4.0, 2.9, 1.8. The lowest tier starts at 1.7, under the trunk's top at 2, so
        // the two overlap.
        const float width = 4.0f - static_cast<float>(tier) * 1.1f;
        Shape(prop, Meshes().cylinder, needles, {0.0f, 2.5f + 1.8f * static_cast<float>(tier), 0.0f},
              {width, 1.6f, width});
    }
}

void Building(engine::Object& prop, const PropColors& colors, std::minstd_rand& random) {
    // Separate statements fix height before width; as arguments of one call their order would be
    // unspecified.
    const float height = Draw(random, 12.0f, 45.0f);
    const float width = Draw(random, 5.0f, 10.0f);
    Shape(prop, Meshes().box, Flat(colors.main), {0.0f, height / 2.0f, 0.0f}, {width, height, width});
    // Lit windows: bright bands up the front.
    const engine::MaterialPtr lit = Flat(colors.accent);
    // Bands start at 3 and stop 2 short of the roof: a height of 12 gives y = 3 and 7. The offset
    // of half a band's depth sets its back flush with the wall.
    for (float y = 3.0f; y < height - 2.0f; y += 4.0f) {
        Shape(prop, Meshes().box, lit, {0.0f, y, -width / 2.0f - 0.05f}, {width * 0.8f, 1.0f, 0.1f});
    }
}

void Windmill(engine::Object& prop, const PropColors& colors) {
    Shape(prop, Meshes().cylinder, Flat(colors.main), {0.0f, 5.0f, 0.0f}, {2.5f, 10.0f, 2.5f});
    engine::Object* hub = engine::Object::Create("Sails", &prop);
    hub->transform().SetLocalPosition({0.0f, 9.5f, -1.5f});
    const engine::MaterialPtr sail = Flat(colors.accent);
    for (int blade = 0; blade < 4; ++blade) {
        // An empty pivot at the hub carries the turn, so the box, offset by 3, reaches from 0 to 6
        // outwards. Turning the box itself would spin it about its own middle.
        engine::Object* arm = engine::Object::Create("Blade", hub);
        arm->transform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f * static_cast<float>(blade)});
        Shape(*arm, Meshes().box, sail, {0.0f, 3.0f, 0.0f}, {1.2f, 6.0f, 0.15f});
    }
    hub->AddComponent<karusselController>()->Speed = 60.0f;
}

void Lollipop(engine::Object& prop, const PropColors& colors) {
    Shape(prop, Meshes().cylinder, Flat({0.97f, 0.97f, 0.97f, 1.0f}), {0.0f, 3.0f, 0.0f}, {0.4f, 6.0f, 0.4f});
    engine::Object* candy = Shape(prop, Meshes().cylinder, Flat(colors.main), {0.0f, 7.0f, 0.0f}, {4.0f, 0.6f, 4.0f});
    // Lays the cylinder's axis along Z, so the disc stands upright, 0.6 thick; the 0.8 thick ball
    // shows 0.1 on either face.
    candy->transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    Shape(prop, Meshes().ball, Flat(colors.accent), {0.0f, 7.0f, 0.0f}, {2.0f, 2.0f, 0.8f});
}

void Cactus(engine::Object& prop, const PropColors& colors) {
    const engine::MaterialPtr green = Flat(colors.main);
    Shape(prop, Meshes().capsule, green, {0.0f, 3.0f, 0.0f}, {1.4f, 3.0f, 1.4f});
    Shape(prop, Meshes().capsule, green, {1.2f, 3.5f, 0.0f}, {0.7f, 1.0f, 0.7f});
    Shape(prop, Meshes().capsule, green, {-1.1f, 4.2f, 0.0f}, {0.7f, 0.9f, 0.7f});
}

void Coral(engine::Object& prop, const PropColors& colors, std::minstd_rand& random) {
    const engine::MaterialPtr branch = Flat(colors.main);
    for (int arm = 0; arm < 4; ++arm) {
        engine::Object* piece = Shape(prop, Meshes().capsule, branch, {0.0f, 2.0f, 0.0f}, {0.6f, 2.0f, 0.6f});
        // Elements in braces are evaluated left to right, so the x tilt is drawn before the z
        // tilt.
        piece->transform().SetLocalEulerAngles({Draw(random, -35.0f, 35.0f), 90.0f * static_cast<float>(arm),
                                                Draw(random, -35.0f, 35.0f)});
    }
    Shape(prop, Meshes().ball, Flat(colors.accent), {0.0f, 0.8f, 0.0f}, Vector3(2.0f));
}

}  // namespace

void BuildProp(PropKind kind, const PropColors& colors, engine::Object& parent, Vector3 position,
               std::minstd_rand& random) {
    engine::Object* prop = engine::Object::Create("Prop", &parent);
    prop->transform().SetLocalPosition(position);
    prop->transform().SetLocalEulerAngles({0.0f, Draw(random, 0.0f, 360.0f), 0.0f});
    const float size = Draw(random, 0.8f, 1.6f);
    // Scales offsets along with sizes, so a palm's trunk of 8 ends up 6.4 to 12.8 high.
    prop->transform().SetLocalScale(Vector3(size));
    const PropMeshes& mesh = Meshes();
    switch (kind) {
        case PropKind::Palms: Palm(*prop, colors); break;
        case PropKind::Jungle: Tree(*prop, Flat(colors.accent), Flat(colors.main), 7.0f, 7.0f); break;
        case PropKind::Autumn: Tree(*prop, Flat(colors.accent), Flat(colors.main), 5.0f, 5.5f); break;
        case PropKind::Pines: Pine(*prop, colors); break;
        case PropKind::City: Building(*prop, colors, random); break;
        case PropKind::Windmills: Windmill(*prop, colors); break;
        case PropKind::Candy: Lollipop(*prop, colors); break;
        case PropKind::Cacti: Cactus(*prop, colors); break;
        case PropKind::Coral: Coral(*prop, colors, random); break;
        case PropKind::Rocks:
            Shape(*prop, mesh.box, Flat(colors.main), {0.0f, 6.0f, 0.0f}, {6.0f, Draw(random, 8.0f, 20.0f), 6.0f});
            Shape(*prop, mesh.box, Flat(colors.accent), {0.0f, 0.5f, 0.0f}, {9.0f, 1.5f, 9.0f});
            break;
        case PropKind::Lava:
            Shape(*prop, mesh.ball, Flat(colors.main), Vector3(0.0f), {8.0f, 5.0f, 8.0f});
            Shape(*prop, mesh.ball, Flat(colors.accent), {0.0f, 2.2f, 0.0f}, {2.5f, 1.0f, 2.5f});
            break;
        case PropKind::Islands:
            Shape(*prop, mesh.ball, Flat(colors.main), Vector3(0.0f), {12.0f, 3.0f, 12.0f});
            Palm(*prop, {{0.20f, 0.70f, 0.25f, 1.0f}, colors.accent});
            break;
        case PropKind::Icebergs:
            // The middle stays at 2, so a taller berg also reaches deeper: 4 spans 0 to 4, 12
            // spans -4 to 8.
            Shape(*prop, mesh.box, Flat(colors.main), {0.0f, 2.0f, 0.0f}, {7.0f, Draw(random, 4.0f, 12.0f), 5.0f});
            Shape(*prop, mesh.box, Flat(colors.accent), {1.0f, 0.5f, 1.0f}, {9.0f, 1.0f, 7.0f});
            break;
        case PropKind::Craters:
            Shape(*prop, mesh.cylinder, Flat(colors.main), Vector3(0.0f), {10.0f, 1.0f, 10.0f});
            // Raised by 0.1 so its top doesn't coincide with the wider disc's and flicker.
            Shape(*prop, mesh.cylinder, Flat(colors.accent), {0.0f, 0.1f, 0.0f}, {7.0f, 1.0f, 7.0f});
            break;
        case PropKind::Mountains:
            Shape(*prop, mesh.ball, Flat(colors.main), Vector3(0.0f), {30.0f, 40.0f, 30.0f});
            // Its top at 21 pokes 1 out of the ball below, which ends at 20.
            Shape(*prop, mesh.ball, Flat(colors.accent), {0.0f, 15.0f, 0.0f}, {12.0f, 12.0f, 12.0f});
            break;
    }
}

}  // namespace content
