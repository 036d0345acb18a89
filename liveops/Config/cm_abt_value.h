#pragma once
// Table "ABTValue": a value that depends on membership of an A/B group.

#include <string>

#include "liveops/Config/cm_abt_group.h"
#include "liveops/Config/i_config_model.h"

namespace Pelmak::Config::Model {

#define CM_ABT_VALUE_FIELDS(FIELD)                      \
    FIELD(std::string, id, Id)                          \
    FIELD(Records::RecordRef<CMABTGroup>, group, Group) \
    FIELD(bool, active, Active)                         \
    FIELD(std::string, defaultValue, DefaultValue)      \
    FIELD(std::string, groupValue, GroupValue)          \

class CMABTValue final : public IConfigModel {
    KESTRUNE_RECORD(CMABTValue, CM_ABT_VALUE_FIELDS)
};

#undef CM_ABT_VALUE_FIELDS

}  // namespace Pelmak::Config::Model
