/*
 * Declares a record of plain numbers and strings: rewardId is an int while localeId and prefabId
 * are text, and none of them is a RecordRef, so whoever reads a row has to look up what they name.
 */
#pragma once
// Table "Reward": one milestone of the bonus-points track.

#include <string>

#include "liveops/Config/i_config_model.h"

namespace Pelmak::Config::Model {

#define CM_REWARD_FIELDS(FIELD)                \
    FIELD(std::string, id, Id)                 \
    FIELD(int, index, Index)                   \
    FIELD(std::string, localeId, LocaleId)     \
    FIELD(int, cost, Cost)                     \
    FIELD(int, type, Type)                     \
    FIELD(int, rewardId, RewardId)             \
    FIELD(std::string, rewardIcon, RewardIcon) \
    FIELD(std::string, prefabId, PrefabId)     \

class CMReward final : public IConfigModel {
    KESTRUNE_RECORD(CMReward, CM_REWARD_FIELDS)
};

#undef CM_REWARD_FIELDS

}  // namespace Pelmak::Config::Model
