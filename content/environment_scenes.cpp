/*
 * Registers a start and an end scene for each environment and bonus mode, and builds the manager
 * that holds their scene names, icons and skies. Both sides read the same theme rows and put the
 * scene names together from a row's key, so the two must stay in step. A start scene is a root
 * with props and a nickname board; an end scene has the ground, the knock-out and its own props,
 * then an audience or, for two bonus modes, things to hit. Parts hang under the root, so they move
 * with it.
 */
#include "content/environment_scenes.h"

#include <array>
#include <random>

#include "content/bonus_mode_props.h"
#include "content/environment_props.h"
#include "content/racer_figure.h"
#include "content/racer_labels.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/anim/animator.h"
#include "engine/physics/box_collider.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/procedural_mesh.h"
#include "flow/base/tags.h"
#include "flow/environment_controller.h"
#include "flow/environment_light_manager.h"
#include "flow/environment_manager.h"
#include "flow/scenery_behaviours.h"
#include "race/audience_char_controller.h"

namespace content {

namespace {

using engine::Color;
using engine::Vector3;

// Rows are filled by position, so a field put in the middle shifts the values after it in each
// row. A new one belongs at the end with a default, as night has it.
struct EnvironmentTheme {
    const char* key;  // scene names "<key>_Start" and "<key>_End"; the name's translation key is "ENV_<key>"
    Color skyTop, skyHorizon, skyBottom;
    Color fog;
    float fogStart, fogEnd;
    Color ground;
    bool water;  // the ground is water that scrolls
    PropKind props;
    PropColors propColors;
    bool night = false;  // the scene brings its own light and hides the game's
};

// Designer values: each environment's palette, fog and props. The ground lies this far below each root.
constexpr float kGroundDepth = 40.0f;
constexpr float kGroundSize = 3000.0f;
// Under the ground lies the knock-out: far wider than the ground, so a racer off any length of slide meets it, and
// deep enough that no fall passes through it in one physics step.
constexpr float kKnockOutSize = 20000.0f;
constexpr float kKnockOutDepth = 60.0f;
constexpr int kPropsPerScene = 28;
constexpr int kAudience = 8;

// A row's position is the environment's index: it picks the scene names, seeds the props and sets
// the order in the manager. Too many rows don't compile, but too few do, and leave a null key that
// is later turned into a std::string. The row count and kEnvironmentCount therefore have to change
// together.
const std::array<EnvironmentTheme, kEnvironmentCount> kThemes{{
    {"Beach", {0.25f, 0.60f, 0.95f, 1}, {0.80f, 0.92f, 1.00f, 1}, {0.95f, 0.90f, 0.75f, 1}, {0.80f, 0.90f, 0.98f, 1},
     120, 600, {0.20f, 0.65f, 0.85f, 1}, true, PropKind::Palms, {{0.25f, 0.75f, 0.30f, 1}, {0.60f, 0.42f, 0.25f, 1}}},
    {"Jungle", {0.30f, 0.65f, 0.55f, 1}, {0.75f, 0.90f, 0.70f, 1}, {0.20f, 0.40f, 0.20f, 1}, {0.55f, 0.75f, 0.55f, 1},
     60, 400, {0.15f, 0.45f, 0.18f, 1}, false, PropKind::Jungle, {{0.12f, 0.55f, 0.15f, 1}, {0.40f, 0.28f, 0.15f, 1}}},
    {"Canyon", {0.45f, 0.60f, 0.85f, 1}, {0.98f, 0.80f, 0.55f, 1}, {0.75f, 0.40f, 0.20f, 1}, {0.95f, 0.75f, 0.55f, 1},
     100, 550, {0.80f, 0.45f, 0.25f, 1}, false, PropKind::Rocks, {{0.75f, 0.35f, 0.18f, 1}, {0.60f, 0.28f, 0.15f, 1}}},
    {"Snowfield", {0.55f, 0.70f, 0.90f, 1}, {0.92f, 0.95f, 1.00f, 1}, {0.95f, 0.97f, 1.00f, 1},
     {0.90f, 0.93f, 0.98f, 1}, 60, 420, {0.95f, 0.97f, 1.00f, 1}, false, PropKind::Pines,
     {{0.15f, 0.40f, 0.30f, 1}, {0.40f, 0.28f, 0.18f, 1}}},
    {"NightCity", {0.02f, 0.03f, 0.12f, 1}, {0.20f, 0.12f, 0.35f, 1}, {0.05f, 0.05f, 0.10f, 1},
     {0.12f, 0.08f, 0.25f, 1}, 80, 500, {0.08f, 0.08f, 0.14f, 1}, false, PropKind::City,
     {{0.18f, 0.18f, 0.28f, 1}, {1.00f, 0.85f, 0.35f, 1}}, true},
    {"Desert", {0.40f, 0.65f, 0.95f, 1}, {1.00f, 0.95f, 0.80f, 1}, {0.95f, 0.80f, 0.50f, 1}, {1.00f, 0.92f, 0.75f, 1},
     150, 700, {0.95f, 0.80f, 0.50f, 1}, false, PropKind::Cacti, {{0.30f, 0.60f, 0.25f, 1}, {0.30f, 0.60f, 0.25f, 1}}},
    {"Volcano", {0.25f, 0.08f, 0.08f, 1}, {0.85f, 0.35f, 0.15f, 1}, {0.20f, 0.05f, 0.02f, 1}, {0.55f, 0.20f, 0.10f, 1},
     50, 380, {0.95f, 0.35f, 0.05f, 1}, true, PropKind::Lava, {{0.20f, 0.15f, 0.15f, 1}, {1.00f, 0.45f, 0.05f, 1}}},
    {"Candy", {0.80f, 0.35f, 0.85f, 1}, {1.00f, 0.80f, 0.90f, 1}, {0.90f, 0.50f, 0.80f, 1}, {0.98f, 0.75f, 0.90f, 1},
     100, 550, {0.85f, 0.45f, 0.75f, 1}, false, PropKind::Candy, {{0.95f, 0.25f, 0.45f, 1}, {0.30f, 0.85f, 0.95f, 1}}},
    {"Islands", {0.10f, 0.55f, 0.95f, 1}, {0.65f, 0.95f, 1.00f, 1}, {0.10f, 0.60f, 0.75f, 1}, {0.70f, 0.95f, 1.00f, 1},
     150, 750, {0.05f, 0.55f, 0.75f, 1}, true, PropKind::Islands, {{0.95f, 0.88f, 0.60f, 1}, {0.55f, 0.40f, 0.22f, 1}}},
    {"Autumn", {0.30f, 0.50f, 0.80f, 1}, {0.85f, 0.90f, 0.80f, 1}, {0.35f, 0.40f, 0.15f, 1}, {0.75f, 0.80f, 0.70f, 1},
     70, 450, {0.30f, 0.35f, 0.12f, 1}, false, PropKind::Autumn, {{0.95f, 0.45f, 0.10f, 1}, {0.35f, 0.22f, 0.12f, 1}}},
    {"Arctic", {0.15f, 0.35f, 0.65f, 1}, {0.75f, 0.90f, 0.98f, 1}, {0.20f, 0.40f, 0.60f, 1}, {0.78f, 0.88f, 0.95f, 1},
     80, 500, {0.15f, 0.35f, 0.55f, 1}, true, PropKind::Icebergs, {{0.92f, 0.97f, 1.00f, 1}, {0.70f, 0.88f, 0.98f, 1}}},
    {"Farm", {0.35f, 0.70f, 0.95f, 1}, {0.88f, 0.96f, 0.85f, 1}, {0.50f, 0.70f, 0.30f, 1}, {0.85f, 0.95f, 0.85f, 1},
     130, 650, {0.45f, 0.75f, 0.25f, 1}, false, PropKind::Windmills, {{0.95f, 0.92f, 0.85f, 1}, {0.80f, 0.15f, 0.12f, 1}}},
    {"Moon", {0.00f, 0.00f, 0.03f, 1}, {0.10f, 0.10f, 0.18f, 1}, {0.25f, 0.25f, 0.28f, 1}, {0.08f, 0.08f, 0.12f, 1},
     200, 900, {0.45f, 0.45f, 0.48f, 1}, false, PropKind::Craters, {{0.35f, 0.35f, 0.38f, 1}, {0.25f, 0.25f, 0.28f, 1}}},
    {"Reef", {0.05f, 0.45f, 0.60f, 1}, {0.20f, 0.75f, 0.80f, 1}, {0.02f, 0.25f, 0.35f, 1}, {0.10f, 0.55f, 0.65f, 1},
     30, 300, {0.85f, 0.80f, 0.55f, 1}, false, PropKind::Coral, {{1.00f, 0.40f, 0.45f, 1}, {0.95f, 0.75f, 0.20f, 1}}},
    {"Sunset", {0.35f, 0.20f, 0.55f, 1}, {1.00f, 0.55f, 0.35f, 1}, {0.45f, 0.25f, 0.40f, 1}, {0.95f, 0.55f, 0.45f, 1},
     100, 600, {0.40f, 0.25f, 0.40f, 1}, false, PropKind::Mountains,
     {{0.50f, 0.30f, 0.50f, 1}, {0.98f, 0.90f, 0.95f, 1}}},
}};

// The bonus modes' environments: scenery only, over the same space theme as their tubes.
struct BonusEnvironment {
    const char* key;
    EnvironmentTheme theme;
};

// BuildEnvironmentManager takes these by position, as target, bowling and endless mode, and
// BuildBonusEndScene tells them apart by key, so neither order nor keys can change alone.
const std::array<BonusEnvironment, 3> kBonusEnvironments{{
    {"TargetMode", {"TargetMode", {0.05f, 0.02f, 0.20f, 1}, {0.45f, 0.25f, 0.65f, 1}, {0.10f, 0.05f, 0.25f, 1},
                    {0.30f, 0.20f, 0.45f, 1}, 150, 900, {0.15f, 0.10f, 0.30f, 1}, false, PropKind::Craters,
                    {{0.30f, 0.25f, 0.45f, 1}, {0.55f, 0.45f, 0.80f, 1}}}},
    {"BowlingMode", {"BowlingMode", {0.10f, 0.05f, 0.25f, 1}, {0.85f, 0.45f, 0.75f, 1}, {0.15f, 0.10f, 0.30f, 1},
                     {0.55f, 0.35f, 0.60f, 1}, 150, 900, {0.20f, 0.12f, 0.35f, 1}, false, PropKind::Rocks,
                     {{0.40f, 0.30f, 0.60f, 1}, {0.70f, 0.50f, 0.85f, 1}}}},
    {"EndlessMode", {"EndlessMode", {0.00f, 0.05f, 0.15f, 1}, {0.20f, 0.45f, 0.70f, 1}, {0.05f, 0.10f, 0.20f, 1},
                     {0.15f, 0.35f, 0.55f, 1}, 150, 900, {0.05f, 0.15f, 0.30f, 1}, false, PropKind::Mountains,
                     {{0.20f, 0.30f, 0.50f, 1}, {0.60f, 0.75f, 0.95f, 1}}}},
}};

engine::MaterialPtr SkyMaterial(const EnvironmentTheme& theme) {
    auto sky = std::make_shared<engine::Material>(engine::Shader::Find(engine::Shader::kUnlit));
    sky->SetColor("_TopColor", theme.skyTop);
    sky->SetColor("_HorizonColor", theme.skyHorizon);
    sky->SetColor("_BottomColor", theme.skyBottom);
    return sky;
}

const engine::MeshPtr& GroundMesh() {
    static const engine::MeshPtr mesh = engine::ProceduralMesh::Plane(kGroundSize, kGroundSize);
    return mesh;
}

// Water gets a faint ripple pattern to scroll.
engine::TexturePtr RippleTexture() {
    static const engine::TexturePtr texture = [] {
        constexpr int kSize = 16;
        auto ripples = std::make_shared<engine::Texture2D>(kSize, kSize);
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                // Rows 0 and 8 are darkened in full, and so are the diagonals where x + y is 0, 11
                // or 22. 246 against 255 is about 4 percent darker.
                const auto level = static_cast<std::uint8_t>((y % 8 == 0 || (x + y) % 11 == 0) ? 246 : 255);
                ripples->SetPixel(x, y, engine::Color32(level, level, level, 255));
            }
        }
        // The ground's texture scale of 120 and the scrolling sample far outside one tile; with
        // clamping they would find edge pixels there.
        ripples->wrapMode = engine::WrapMode2D::Repeat;
        return ripples;
    }();
    return texture;
}

void BuildGround(engine::Object& root, const EnvironmentTheme& theme) {
    engine::Object* ground = engine::Object::Create(theme.water ? "Water" : "Ground", &root);
    ground->transform().SetLocalPosition({0.0f, -kGroundDepth, 0.0f});
    ground->AddComponent<engine::MeshFilter>(GroundMesh());
    auto* renderer = ground->AddComponent<engine::MeshRenderer>();
    auto material = std::make_shared<engine::Material>();
    material->SetColor(theme.ground);
    if (theme.water) {
        material->SetMainTexture(RippleTexture());
        material->SetTextureScale("_MainTex", {120.0f, 120.0f});
        ground->AddComponent<ScrollingTexture>()->scrollSpeed = 0.02f;
    }
    renderer->SetSharedMaterial(material);
}

// The finish piece is the lowest of the chain and the end root sits on it, so a racer that falls past the slide
// without touching a tube comes down here.
void BuildKnockOut(engine::Object& root) {
    engine::Object* zone = engine::Object::Create("KnockOut", &root);
    zone->SetTag(Tags::kGameOver);
    // The box is placed by its middle: 40 + 30 = 70 down, so it spans -40 to -100 and its top lies
    // level with the ground.
    zone->transform().SetLocalPosition({0.0f, -kGroundDepth - kKnockOutDepth / 2.0f, 0.0f});
    auto* trigger = zone->AddComponent<engine::BoxCollider>();
    trigger->SetSize({kKnockOutSize, kKnockOutDepth, kKnockOutSize});
    trigger->SetIsTrigger(true);
}

// Props stand on the ground on both sides of the slide, never in its way: the slide runs along +Z from the root.
void ScatterProps(engine::Object& root, const EnvironmentTheme& theme, unsigned seed) {
    // The generator is local, so the seed alone decides the layout. The standard leaves the
    // distribution's method open, so another library may place the props differently.
    std::minstd_rand random(seed);
    std::uniform_real_distribution<float> side(18.0f, 160.0f), along(-80.0f, 260.0f);
    for (int i = 0; i < kPropsPerScene; ++i) {
        // Even props go to +X and odd ones to -X, 14 on each side, at least 18 off the middle.
        // Drawing x in a statement of its own fixes the order: x, then z, then whatever BuildProp
        // draws.
        const float x = (i % 2 == 0 ? 1.0f : -1.0f) * side(random);
        BuildProp(theme.props, theme.propColors, root, {x, -kGroundDepth, along(random)}, random);
    }
}

void BuildNightLight(engine::Object& root) {
    // BuildRoot adds this component with its defaults to the other roots; a night root gets it
    // here instead, so either way there is one per root.
    root.AddComponent<EnvironmentLightToggler>()->m_UseDefaultDirectionalLight = false;
    engine::Object* moon = engine::Object::Create("Moonlight", &root);
    moon->transform().SetEulerAngles({60.0f, 30.0f, 0.0f});
    auto* light = moon->AddComponent<engine::Light>();
    light->color = {0.65f, 0.70f, 1.00f, 1.0f};
    light->intensity = 0.8f;
}

// Created without a parent, so this object is the top of its scene; callers hang the scenery below
// it afterwards.
EnvironmentController& BuildRoot(const EnvironmentTheme& theme, bool isStart) {
    engine::Object* object = engine::Object::Create(isStart ? "StartEnvironment" : "EndEnvironment");
    auto* root = object->AddComponent<EnvironmentController>();
    root->isStartEnvironment = isStart;
    root->useFogRuntime = true;
    root->fogEnabled = true;
    root->fogColor = theme.fog;
    root->fogStart = theme.fogStart;
    root->fogEnd = theme.fogEnd;
    if (theme.night) {
        BuildNightLight(*object);
    } else {
        object->AddComponent<EnvironmentLightToggler>();
    }
    return *root;
}

// The crowd by the finish pool dances in the end scene.
void BuildAudience(engine::Object& root) {
    engine::Object* stand = engine::Object::Create("Audience", &root);
    stand->transform().SetLocalPosition({0.0f, -6.0f, 30.0f});
    for (int i = 0; i < kAudience; ++i) {
        // Integer division pairs the dancers: 0 and 1 stand 14 out on opposite sides, 2 and 3 at
        // 16.5, up to 21.5 for 6 and 7.
        const float x = (i % 2 == 0 ? 1.0f : -1.0f) * (14.0f + 2.5f * static_cast<float>(i / 2));
        engine::Object* holder = engine::Object::Create("Dancer", stand);
        holder->transform().SetLocalPosition({x, 0.0f, static_cast<float>(i % 3) * 2.0f});
        // The figures are turned by a quarter towards the middle: with +Z as forward, -90 about Y
        // faces -X, which is inwards for a dancer at +X.
        holder->transform().SetLocalEulerAngles({0.0f, x > 0.0f ? -90.0f : 90.0f, 0.0f});
        engine::Object* figure = BuildFigure(i % 7, holder);
        figure->transform().SetLocalScale(engine::Vector3(2.0f));
        // BuildFigure has to return an object that carries an Animator itself, as the pointer is
        // used at once. The dance controller and AudienceCharController then both work on this one
        // animator.
        auto* animator = figure->GetComponent<engine::Animator>();
        animator->SetController(AudienceAnimatorController());
        figure->AddComponent<AudienceCharController>()->animator = animator;
    }
}

void BuildStartScene(const EnvironmentTheme& theme, unsigned seed) {
    // No ground or knock-out is built here; the end scene brings both.
    EnvironmentController& root = BuildRoot(theme, true);
    ScatterProps(root.object(), theme, seed);
    BuildNicknameBoard(root.object());
}

EnvironmentController& BuildEndScene(const EnvironmentTheme& theme, unsigned seed, bool withAudience) {
    EnvironmentController& root = BuildRoot(theme, false);
    BuildGround(root.object(), theme);
    BuildKnockOut(root.object());
    // Start seeds are 0 to 14 and 100 to 102, so adding 1000 keeps an end scene's seed clear of
    // them and the two ends of the slide don't repeat one layout.
    ScatterProps(root.object(), theme, seed + 1000u);
    if (withAudience) BuildAudience(root.object());
    return root;
}

// The target mode's target and the bowling pins stand in their modes' end scenes.
void BuildBonusEndScene(const EnvironmentTheme& theme, unsigned index) {
    EnvironmentController& root = BuildEndScene(theme, 100u + index, false);
    // Made a std::string so that == compares the text; on two const char pointers it would compare
    // addresses. The endless mode matches neither name and keeps its scenery only.
    const std::string key = theme.key;
    if (key == "TargetMode") BuildTargetProps(root.object());
    if (key == "BowlingMode") BuildBowlingProps(root.object());
}

// The icon is the environment in miniature: its sky over its ground, with a disc of its props' colour.
engine::SpritePtr Icon(const EnvironmentTheme& theme) {
    constexpr int kSize = 64;
    auto texture = std::make_shared<engine::Texture2D>(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        // y = 0 gives 1.0 and y = 63 about 0.016, so the ground, below 0.3, fills rows 45 to 63.
        const float height = 1.0f - static_cast<float>(y) / kSize;  // rows run from the top
        for (int x = 0; x < kSize; ++x) {
            // Integer arithmetic puts the disc's middle at x = 32, y = 38, a little above the
            // horizon.
            const float dx = static_cast<float>(x - kSize / 2), dy = static_cast<float>(y - kSize * 3 / 5);
            Color color = height < 0.3f ? theme.ground : engine::Lerp(theme.skyHorizon, theme.skyTop, height);
            // Comparing squares gives a radius of 10 without a root. Coming after the background,
            // the disc covers sky and ground alike, as its lower edge reaches row 47.
            if (dx * dx + dy * dy < 100.0f) color = theme.propColors.main;
            texture->SetPixel(x, y, engine::Color32(color));
        }
    }
    return engine::Sprite::Create(texture);
}

EnvironmentSettings SettingsOf(const EnvironmentTheme& theme) {
    const std::string key = theme.key;
    const engine::SpritePtr icon = Icon(theme);
    // Filled by position. The names must match the ones RegisterEnvironmentScenes uses, or the
    // settings name scenes that aren't registered. One icon serves in both places.
    return {key + "_Start", key + "_End", "ENV_" + key, icon, icon, SkyMaterial(theme)};
}

}  // namespace

// index must lie in 0 to 14: operator[] doesn't check, and a negative number turns into a huge one
// in the cast.
std::string EnvironmentStartScene(int index) { return std::string(kThemes[static_cast<std::size_t>(index)].key) + "_Start"; }
std::string EnvironmentEndScene(int index) { return std::string(kThemes[static_cast<std::size_t>(index)].key) + "_End"; }

void RegisterEnvironmentScenes() {
    for (unsigned i = 0; i < kThemes.size(); ++i) {
        const EnvironmentTheme& theme = kThemes[i];
        // theme is captured by reference to a row of the static table, which outlives the loop, so
        // the callback may run much later. i has to be copied, since it changes and goes away with
        // the loop; it serves as the seed.
        engine::SceneRegistry::Register(EnvironmentStartScene(static_cast<int>(i)), [&theme, i] { BuildStartScene(theme, i); });
        engine::SceneRegistry::Register(EnvironmentEndScene(static_cast<int>(i)), [&theme, i] { BuildEndScene(theme, i, true); });
    }
    for (unsigned i = 0; i < kBonusEnvironments.size(); ++i) {
        const EnvironmentTheme& theme = kBonusEnvironments[i].theme;
        const std::string key = theme.key;
        engine::SceneRegistry::Register(key + "_Start", [&theme, i] { BuildStartScene(theme, 100u + i); });
        engine::SceneRegistry::Register(key + "_End", [&theme, i] { BuildBonusEndScene(theme, i); });
    }
}

void BuildEnvironmentManager() {
    auto* manager = engine::Object::Create("EnvironmentManager")->AddComponent<EnvironmentManager>();
    // Pushed in table order, so a position in this list equals the index EnvironmentStartScene and
    // EnvironmentEndScene take.
    for (const EnvironmentTheme& theme : kThemes) manager->environments.push_back(SettingsOf(theme));
    manager->targetModeSettings = SettingsOf(kBonusEnvironments[0].theme);
    manager->bowlingModeSettings = SettingsOf(kBonusEnvironments[1].theme);
    manager->endlessModeSettings = SettingsOf(kBonusEnvironments[2].theme);
}

}  // namespace content
