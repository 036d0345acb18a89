/*
 * Declares a record that has room for both a single value and a list of whole numbers; it does not
 * check which of them a given type uses.
 */
#pragma once
// Table "DailyReward": one day of the daily-reward calendar.

#include <string>
#include <vector>

#include "liveops/Config/i_config_model.h"

namespace Pelmak::Config::Model {

#define CM_DAILY_REWARD_FIELDS(FIELD)     \
    FIELD(std::string, id, Id)            \
    FIELD(int, type, Type)                \
    FIELD(int, value, Value)              \
    FIELD(std::vector<int>, items, Items) \

class CMDailyReward final : public IConfigModel {
    KESTRUNE_RECORD(CMDailyReward, CM_DAILY_REWARD_FIELDS)
};

#undef CM_DAILY_REWARD_FIELDS

}  // namespace Pelmak::Config::Model
