#pragma once
// Table "Environments": one environment: its bonus mode and tube set.

#include <string>

#include "liveops/Config/i_config_model.h"

namespace Pelmak::Config::Model {

#define CM_ENVIRONMENTS_FIELDS(FIELD)            \
    FIELD(std::string, id, Id)                   \
    FIELD(int, index, Index)                     \
    FIELD(std::string, bonusModeId, BonusModeId) \
    FIELD(std::string, tubeSetId, TubeSetId)     \

class CMEnvironments final : public IConfigModel {
    KESTRUNE_RECORD(CMEnvironments, CM_ENVIRONMENTS_FIELDS)
};

#undef CM_ENVIRONMENTS_FIELDS

}  // namespace Pelmak::Config::Model
