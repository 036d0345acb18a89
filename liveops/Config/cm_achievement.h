#pragma once
// Table "Achievement": one achievement goal: its type and target count.

#include <string>

#include "liveops/Config/i_config_model.h"

namespace Pelmak::Config::Model {

#define CM_ACHIEVEMENT_FIELDS(FIELD) \
    FIELD(std::string, id, Id) \
    FIELD(int, index, Index)   \
    FIELD(int, type, Type)     \
    FIELD(int, value, Value)   \

class CMAchievement final : public IConfigModel {
    KESTRUNE_RECORD(CMAchievement, CM_ACHIEVEMENT_FIELDS)
};

#undef CM_ACHIEVEMENT_FIELDS

}  // namespace Pelmak::Config::Model
