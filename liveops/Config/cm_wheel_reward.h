/*
 * Declares a record whose type is text, where the reward and daily-reward records use an int, and
 * whose weight is a whole number. The two colours stay unparsed text and are present in the record
 * whether useCustomColor is set or not.
 */
#pragma once
// Table "WheelReward": one segment of a wheel of fortune.

#include <string>

#include "liveops/Config/i_config_model.h"

namespace Pelmak::Config::Model {

#define CM_WHEEL_REWARD_FIELDS(FIELD)                      \
    FIELD(std::string, id, Id)                             \
    FIELD(int, index, Index)                               \
    FIELD(std::string, icon, Icon)                         \
    FIELD(std::string, type, Type)                         \
    FIELD(int, value, Value)                               \
    FIELD(bool, useCustomColor, UseCustomColor)            \
    FIELD(std::string, innerCustomColor, InnerCustomColor) \
    FIELD(std::string, outerCustomColor, OuterCustomColor) \
    FIELD(int, weight, Weight)                             \

class CMWheelReward final : public IConfigModel {
    KESTRUNE_RECORD(CMWheelReward, CM_WHEEL_REWARD_FIELDS)
};

#undef CM_WHEEL_REWARD_FIELDS

}  // namespace Pelmak::Config::Model
