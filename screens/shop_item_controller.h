#pragma once
// One tile of the shop grid: the skin's icon and name, whether it is owned, and the part that tells how an unowned
// skin is obtained (its price, its achievement's progress, or the special-event label).

#include <string>

#include "engine/core/object.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "screens/shop_item_settings.h"

class ShopItemController : public engine::Component {
public:
    int ItemIndex = 0;         // equal to the item's position in the shop's list
    std::string name;          // translation key of the skin's name
    engine::Prefab SkinPrefab;  // the racer model wearing this skin
    engine::SpritePtr Image;    // the skin's icon
    bool isActive = false;      // owned

    engine::Ref<engine::Object> InactiveOverlay;
    engine::Ref<engine::Object> PresentingActiveContainer;
    engine::Ref<engine::Object> PresentingInactiveContainer;
    engine::Ref<engine::Object> CurrentSkinCheck;
    engine::Ref<engine::Object> unlockedSign;
    engine::Ref<engine::Object> PriceWrapper;
    engine::Ref<engine::Text> priceInCoins;
    engine::Ref<engine::Object> AchievementWrapper;
    engine::Ref<engine::Slider> achievementProgress;
    engine::Ref<engine::Object> RewardWrapper;
    engine::Ref<engine::Text> rewardLabel;

    // The tile's control: presents its item.
    void ClickItem();
    // The cost area for `item`, which this tile shows.
    void InitShopItem(const ShopItemSettings& item);
    // An unowned skin earned by watching videos is listed only while a video can be offered.
    void CheckVisable(const ShopItemSettings& item);
    void MakeActive();
    void MakeInactive();
    void MakeSelected();
    void MakeDeSelected();
    void MakePresenting();
    void MakeNotPresenting();
    void ItemUnlocked();

private:
    void ShowCostParts(bool price, bool achievement, bool reward);
};
