#pragma once
// Table "ShopItem": one skin of the shop: how it is obtained and its price.

#include <string>

#include "liveops/Config/i_config_model.h"

namespace Pelmak::Config::Model {

#define CM_SHOP_ITEM_FIELDS(FIELD)                 \
    FIELD(std::string, id, Id)                     \
    FIELD(int, index, Index)                       \
    FIELD(int, sellType, SellType)                 \
    FIELD(int, achievementIndex, AchievementIndex) \
    FIELD(int, cost, Cost)                         \

class CMShopItem final : public IConfigModel {
    KESTRUNE_RECORD(CMShopItem, CM_SHOP_ITEM_FIELDS)
};

#undef CM_SHOP_ITEM_FIELDS

}  // namespace Pelmak::Config::Model
