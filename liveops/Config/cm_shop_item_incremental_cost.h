#pragma once
// Table "ShopItemIncrementalCost": one entry of the shop's rising price list.

#include <string>

#include "liveops/Config/i_config_model.h"

namespace Pelmak::Config::Model {

#define CM_SHOP_ITEM_INCREMENTAL_COST_FIELDS(FIELD) \
    FIELD(std::string, id, Id) \
    FIELD(int, index, Index)   \
    FIELD(int, cost, Cost)     \

class CMShopItemIncrementalCost final : public IConfigModel {
    KESTRUNE_RECORD(CMShopItemIncrementalCost, CM_SHOP_ITEM_INCREMENTAL_COST_FIELDS)
};

#undef CM_SHOP_ITEM_INCREMENTAL_COST_FIELDS

}  // namespace Pelmak::Config::Model
