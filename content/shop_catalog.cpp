/*
 * Holds the table of skins and the table of achievements, and fills the two managers from them.
 * Three small helpers build the skin rows, one for each way of getting a skin, so that a row
 * states only the price or goal that applies to it. An earned skin points at its achievement by
 * position, which ties the order of the achievement list to the Goal values. The order of the skin
 * rows matters just as much, because a row's position is the item's number wherever the catalog is
 * used.
 */
#include "content/shop_catalog.h"

#include "engine/core/object.h"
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

using Accessory = SkinAccessory;

// For skins bought with coins. A cost of 0 marks the two default skins, and kNoGoal fills the
// achievement slot, which has no meaning for this sell type.
SkinEntry Coins(int cost, const char* name, SkinLook look, int tab) {
    return {{Sell::Coins, kNoGoal, cost, {}}, name, look, tab};
}

// The goal is stored as a plain index into kAchievements: kKnockOuts is 2 and so selects the entry
// for 25 kills. Inserting or moving an achievement without the same change in Goal would tie skins
// to the wrong task. The type alone can't stand in for the index, since kTwoVideos and
// kThreeVideos share WatchXRewarded and differ only in their targets, 2 and 3.
SkinEntry Earned(Goal goal, const char* name, SkinLook look, int tab) {
    return {{Sell::Achievement, goal, 0, {}}, name, look, tab};
}

// Reward skins have neither a price nor a goal, and they go on tab 2 without the caller choosing
// it.
SkinEntry Reward(const char* name, SkinLook look) { return {{Sell::Reward, kNoGoal, 0, {}}, name, look, 2}; }

// Skin tones.
constexpr Color kFair{0.96f, 0.76f, 0.60f, 1}, kLight{0.96f, 0.80f, 0.66f, 1}, kWarm{0.90f, 0.70f, 0.55f, 1},
    kTan{0.80f, 0.58f, 0.42f, 1}, kBronze{0.70f, 0.50f, 0.36f, 1}, kBrown{0.62f, 0.42f, 0.28f, 1},
    kDeep{0.55f, 0.38f, 0.26f, 1};

// Items 0 and 1 are the default skins, which the racers recolour; the figures show these colours in the shop.
const std::vector<SkinEntry> kSkins = {
    Coins(0, "skin_classic", {kFair, {0.95f, 0.35f, 0.20f, 1}, {0.15f, 0.30f, 0.75f, 1}, {0.35f, 0.22f, 0.12f, 1}}, 0),
    Coins(0, "skin_sunny",
          {kFair, {1.00f, 0.80f, 0.15f, 1}, {0.95f, 0.45f, 0.10f, 1}, {0.55f, 0.30f, 0.12f, 1}, true}, 0),
    Coins(250, "skin_lagoon",
          {kTan, {0.10f, 0.70f, 0.75f, 1}, {0.05f, 0.45f, 0.55f, 1}, {0.10f, 0.08f, 0.06f, 1}, false,
           Accessory::Snorkel, {0.95f, 0.95f, 0.95f, 1}},
          0),
    Coins(500, "skin_flamingo",
          {kLight, {1.00f, 0.50f, 0.70f, 1}, {1.00f, 0.50f, 0.70f, 1}, {0.30f, 0.20f, 0.30f, 1}, true,
           Accessory::Sunglasses, {0.05f, 0.05f, 0.08f, 1}},
          0),
    Coins(1000, "skin_lava",
          {kDeep, {0.25f, 0.12f, 0.10f, 1}, {1.00f, 0.40f, 0.05f, 1}, {0.08f, 0.06f, 0.05f, 1}, false,
           Accessory::Headband, {1.00f, 0.40f, 0.05f, 1}},
          1),
    Earned(kThreeRaces, "skin_rookie",
           {kFair, {0.35f, 0.75f, 0.30f, 1}, {0.95f, 0.95f, 0.30f, 1}, {0.85f, 0.45f, 0.15f, 1}, false, Accessory::Cap,
            {0.95f, 0.95f, 0.30f, 1}},
           1),
    Earned(kKnockOuts, "skin_brawler",
           {kBronze, {0.70f, 0.10f, 0.15f, 1}, {0.15f, 0.15f, 0.15f, 1}, {0.05f, 0.05f, 0.05f, 1}, false,
            Accessory::Sunglasses, {0.15f, 0.15f, 0.15f, 1}},
           1),
    Earned(kJumps, "skin_jumper",
           {kWarm, {0.55f, 0.35f, 0.85f, 1}, {0.40f, 0.95f, 0.80f, 1}, {0.10f, 0.08f, 0.06f, 1}, true,
            Accessory::Headband, {0.40f, 0.95f, 0.80f, 1}},
           1),
    Earned(kFirstPlaces, "skin_champion",
           {kBrown, {0.95f, 0.95f, 0.95f, 1}, {1.00f, 0.75f, 0.10f, 1}, {0.08f, 0.06f, 0.05f, 1}, false,
            Accessory::TopHat, {1.00f, 0.75f, 0.10f, 1}},
           2),
    Earned(kThreeDays, "skin_regular",
           {kLight, {0.20f, 0.35f, 0.80f, 1}, {1.00f, 0.55f, 0.15f, 1}, {0.50f, 0.50f, 0.55f, 1}, false, Accessory::Cap,
            {1.00f, 0.55f, 0.15f, 1}},
           2),
    Earned(kTwoVideos, "skin_star",
           {kLight, {0.10f, 0.10f, 0.25f, 1}, {0.10f, 0.10f, 0.25f, 1}, {0.85f, 0.45f, 0.15f, 1}, true,
            Accessory::Sunglasses, {1.00f, 0.95f, 0.40f, 1}},
           2),
    Earned(kThreeVideos, "skin_superstar",
           {kWarm, {0.45f, 0.05f, 0.45f, 1}, {0.20f, 0.20f, 0.25f, 1}, {0.50f, 0.50f, 0.55f, 1}, false,
            Accessory::TopHat, {0.08f, 0.08f, 0.10f, 1}},
           2),
    Reward("skin_golden", {kDeep, {1.00f, 0.78f, 0.20f, 1}, {0.80f, 0.50f, 0.05f, 1}, {0.08f, 0.06f, 0.05f, 1}, false,
                           Accessory::Headband, {0.80f, 0.50f, 0.05f, 1}}),
    Reward("skin_rainbow", {kBronze, {0.30f, 0.80f, 1.00f, 1}, {1.00f, 0.30f, 0.60f, 1}, {0.05f, 0.05f, 0.05f, 1}, true,
                            Accessory::Snorkel, {1.00f, 0.30f, 0.60f, 1}}),
};

}  // namespace

// Returns the table itself, not a copy, so references to its rows stay valid while the program
// runs. The table is filled during static initialisation, so another file's static initialiser
// must not count on it being ready.
const std::vector<SkinEntry>& SkinCatalog() { return kSkins; }

// Positions in this list are what an earned skin's settings refer to, so a caller that sorts or
// filters a copy loses that link.
const std::vector<AchievementItem>& AchievementCatalog() { return kAchievements; }

// Creates both manager objects afresh on each call, without looking for existing ones. The
// managers receive copies, so what they change at run time leaves the catalog untouched.
void BuildShopAndAchievements() {
    auto* achievements = engine::Object::Create("AchievementsManager")->AddComponent<AchievementsManager>();
    achievements->achievements = kAchievements;
    auto* shop = engine::Object::Create("ShopManager")->AddComponent<ShopManager>();
    // Settings are pushed in table order, which keeps item i of the shop equal to row i of the
    // catalog. Names, looks and tabs are not passed on here; the views read those from the
    // catalog.
    for (const SkinEntry& skin : kSkins) shop->shopItemsSettings.push_back(skin.settings);
    // One zero for each skin, 14 at present, keeps this list the same length as the item list, so
    // one item index fits both.
    shop->shopItemsSettings_IncrementalCost.assign(kSkins.size(), 0);
}

}  // namespace content
