/*
 * Chooses the shop item a racer wears: the player takes the marketing or saved choice, a bot a
 * marketing-fixed or random one, and item 0 stands in without a shop or for an index out of range.
 */
#include "race/skin_source.h"

#include <algorithm>

#include "engine/math/random.h"

namespace {

int ValidItemIndex(int index, int itemCount) { return index >= 0 && index < itemCount ? index : 0; }

constexpr int kCommonBotSkins = 2;  // a bot wears one of the first items half of the time

int BotSkinIndex(const SkinSource& source, int itemCount) {
    if (const MarketingSettings* marketing = source.MarketingSettingsInUse()) {
        // The bots' setting counts from one because 0 asks for a random draw: 3 means item 2.
        if (marketing->botsSkinIndex == 0) return engine::Random::Range(0, itemCount);
        return ValidItemIndex(marketing->botsSkinIndex - 1, itemCount);
    }
    const bool anyItem = engine::Random::Range(0, 2) == 0;
    // With 10 items, item 0 comes up with chance 1/2 × 1/10 + 1/2 × 1/2 = 30%.
    return engine::Random::Range(0, anyItem ? itemCount : std::min(kCommonBotSkins, itemCount));
}

}  // namespace

int ChooseSkinIndex(const SkinSource* source, bool isPlayer) {
    if (!source || source->ShopItemCount() <= 0) return 0;
    const int itemCount = source->ShopItemCount();
    if (!isPlayer) return BotSkinIndex(*source, itemCount);
    const MarketingSettings* marketing = source->MarketingSettingsInUse();
    return ValidItemIndex(marketing ? marketing->playerSkinIndex : source->CurrentSkinItemIndex(), itemCount);
}
