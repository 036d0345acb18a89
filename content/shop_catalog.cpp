#include "content/shop_catalog.h"

#include <memory>

#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/procedural_mesh.h"
#include "screens/shop_manager.h"

namespace content {

namespace {

using engine::Color;
using Sell = ShopItemSellType;

// Indexes into the achievement list below.
enum Goal { kNoGoal, kThreeRaces, kKnockOuts, kFirstPlaces, kThreeDays, kTwoVideos, kThreeVideos, kJumps };

// The first goal is small enough to reach in a few races.
const std::vector<AchievementItem> kAchievements = {
    {AchievementTypes::Free, 0},           {AchievementTypes::PlayXGames, 3},
    {AchievementTypes::DoXKills, 25},      {AchievementTypes::FinishFirstXTimes, 5},
    {AchievementTypes::Play3Consecutive, 3}, {AchievementTypes::WatchXRewarded, 2},
    {AchievementTypes::WatchXRewarded, 3}, {AchievementTypes::JumpXTimes, 50},
};

SkinEntry Coins(int cost, const char* name, Color body, Color accent, int tab) {
    return {{Sell::Coins, kNoGoal, cost, {}}, name, body, accent, tab};
}

SkinEntry Earned(Goal goal, const char* name, Color body, Color accent, int tab) {
    return {{Sell::Achievement, goal, 0, {}}, name, body, accent, tab};
}

SkinEntry Reward(const char* name, Color body, Color accent) {
    return {{Sell::Reward, kNoGoal, 0, {}}, name, body, accent, 2};
}

const std::vector<SkinEntry> kSkins = {
    Coins(0, "skin_classic", {0.95f, 0.35f, 0.20f, 1}, {1.00f, 0.85f, 0.20f, 1}, 0),
    Coins(0, "skin_sunny", {1.00f, 0.80f, 0.15f, 1}, {0.95f, 0.45f, 0.10f, 1}, 0),
    Coins(250, "skin_lagoon", {0.10f, 0.70f, 0.75f, 1}, {0.95f, 0.95f, 0.95f, 1}, 0),
    Coins(500, "skin_flamingo", {1.00f, 0.50f, 0.70f, 1}, {0.30f, 0.20f, 0.30f, 1}, 0),
    Coins(1000, "skin_lava", {0.25f, 0.12f, 0.10f, 1}, {1.00f, 0.40f, 0.05f, 1}, 1),
    Earned(kThreeRaces, "skin_rookie", {0.35f, 0.75f, 0.30f, 1}, {0.95f, 0.95f, 0.30f, 1}, 1),
    Earned(kKnockOuts, "skin_brawler", {0.70f, 0.10f, 0.15f, 1}, {0.15f, 0.15f, 0.15f, 1}, 1),
    Earned(kJumps, "skin_jumper", {0.55f, 0.35f, 0.85f, 1}, {0.40f, 0.95f, 0.80f, 1}, 1),
    Earned(kFirstPlaces, "skin_champion", {0.95f, 0.95f, 0.95f, 1}, {1.00f, 0.75f, 0.10f, 1}, 2),
    Earned(kThreeDays, "skin_regular", {0.20f, 0.35f, 0.80f, 1}, {1.00f, 0.55f, 0.15f, 1}, 2),
    Earned(kTwoVideos, "skin_star", {0.10f, 0.10f, 0.25f, 1}, {1.00f, 0.95f, 0.40f, 1}, 2),
    Earned(kThreeVideos, "skin_superstar", {0.45f, 0.05f, 0.45f, 1}, {1.00f, 0.95f, 0.40f, 1}, 2),
    Reward("skin_golden", {1.00f, 0.78f, 0.20f, 1}, {0.80f, 0.50f, 0.05f, 1}),
    Reward("skin_rainbow", {0.30f, 0.80f, 1.00f, 1}, {1.00f, 0.30f, 0.60f, 1}),
};

// Figure proportions, metres.
constexpr float kTorsoRadius = 0.32f;
constexpr float kTorsoHeight = 1.0f;
constexpr float kHeadRadius = 0.26f;
constexpr float kLimbRadius = 0.11f;
constexpr float kLimbLength = 0.7f;
constexpr engine::Color kSkinTone{1.0f, 0.80f, 0.62f, 1.0f};

engine::Object& Part(engine::Object& parent, const std::string& name, engine::MeshPtr mesh, Color color,
                     engine::Vector3 position, engine::Vector3 euler = {}) {
    engine::Object* part = engine::Object::Create(name, &parent);
    part->transform().SetLocalPosition(position);
    part->transform().SetLocalEulerAngles(euler);
    part->AddComponent<engine::MeshFilter>(std::move(mesh));
    auto material = std::make_shared<engine::Material>();
    material->SetColor(color);
    part->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    return *part;
}

// A low-poly swimmer in the skin's colours, arms raised as if presenting itself.
engine::Object* BuildFigure(const SkinEntry& skin, const std::string& name) {
    using engine::ProceduralMesh;
    engine::Object* root = engine::Object::Create(name);
    const float hip = kLimbLength;
    Part(*root, "Torso", ProceduralMesh::Capsule(kTorsoRadius, kTorsoHeight, 12), skin.body,
         {0.0f, hip + kTorsoHeight / 2.0f, 0.0f});
    const float neck = hip + kTorsoHeight;
    Part(*root, "Head", ProceduralMesh::Sphere(kHeadRadius, 12), kSkinTone, {0.0f, neck + kHeadRadius, 0.0f});
    Part(*root, "Cap", ProceduralMesh::Cylinder(kHeadRadius * 1.05f, kHeadRadius * 0.7f, 12), skin.accent,
         {0.0f, neck + kHeadRadius * 1.45f, 0.0f});
    Part(*root, "Belt", ProceduralMesh::Cylinder(kTorsoRadius * 1.04f, 0.12f, 12), skin.accent,
         {0.0f, hip + 0.18f, 0.0f});
    for (float side : {-1.0f, 1.0f}) {
        Part(*root, "Leg", ProceduralMesh::Capsule(kLimbRadius * 1.2f, kLimbLength, 8), skin.body,
             {side * 0.15f, kLimbLength / 2.0f, 0.0f});
        Part(*root, "Arm", ProceduralMesh::Capsule(kLimbRadius, kLimbLength, 8), kSkinTone,
             {side * (kTorsoRadius + 0.2f), neck + 0.05f, 0.0f}, {0.0f, 0.0f, side * -35.0f});
        Part(*root, "Glove", ProceduralMesh::Sphere(kLimbRadius * 1.3f, 8), skin.accent,
             {side * (kTorsoRadius + 0.42f), neck + 0.35f, 0.0f});
    }
    return root;
}

}  // namespace

const std::vector<SkinEntry>& SkinCatalog() { return kSkins; }

const std::vector<AchievementItem>& AchievementCatalog() { return kAchievements; }

engine::Prefab SkinFigure(int itemIndex) {
    const std::string name = "Skin" + std::to_string(itemIndex);
    return engine::Prefab(name, [itemIndex, name] {
        return BuildFigure(kSkins.at(static_cast<std::size_t>(itemIndex)), name);
    });
}

void BuildShopAndAchievements() {
    auto* achievements = engine::Object::Create("AchievementsManager")->AddComponent<AchievementsManager>();
    achievements->achievements = kAchievements;
    auto* shop = engine::Object::Create("ShopManager")->AddComponent<ShopManager>();
    for (const SkinEntry& skin : kSkins) shop->shopItemsSettings.push_back(skin.settings);
    shop->shopItemsSettings_IncrementalCost.assign(kSkins.size(), 0);
}

}  // namespace content
