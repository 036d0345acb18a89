#pragma once
// Where a racer's skin comes from: the shop's items and current skin, and the marketing capture settings in a
// marketing build. The shop implements it; while none is loaded every racer wears item 0.

#include "flow/marketing_settings.h"

class SkinSource {
public:
    virtual ~SkinSource() = default;
    virtual int ShopItemCount() const = 0;
    virtual int CurrentSkinItemIndex() const = 0;
    // The marketing settings in a marketing build, else nothing.
    virtual const MarketingSettings* MarketingSettingsInUse() const = 0;
};

// The skin index a racer wears, always a valid shop item index (saved and marketing indices are checked against
// the shop's item count).
int ChooseSkinIndex(const SkinSource* source, bool isPlayer);
