#pragma once
// Table "ChestReward": one chest of the key-and-chest panel and its pick weight.

#include <string>

#include "liveops/Config/i_config_model.h"

namespace Pelmak::Config::Model {

#define CM_CHEST_REWARD_FIELDS(FIELD) \
    FIELD(std::string, id, Id)   \
    FIELD(int, type, Type)       \
    FIELD(int, amount, Amount)   \
    FIELD(float, weight, Weight) \

class CMChestReward final : public IConfigModel {
    KESTRUNE_RECORD(CMChestReward, CM_CHEST_REWARD_FIELDS)
};

#undef CM_CHEST_REWARD_FIELDS

}  // namespace Pelmak::Config::Model
