/*
 * Declares a record whose rows refer to other rows of the same table; nothing here forbids a cycle
 * or a row that names itself.
 */
#pragma once
// Table "Entity": a moving entity of the configuration demo.

#include <string>
#include <vector>

#include "liveops/Config/i_config_model.h"

namespace Pelmak::Config::Model {

// CMEntity is still incomplete where its own field list is used, so RecordRef must not need the
// full type there.
#define CM_ENTITY_FIELDS(FIELD)                                        \
    FIELD(std::string, id, Id)                                         \
    FIELD(std::string, name, Name)                                     \
    FIELD(std::vector<float>, color, Color)                            \
    FIELD(float, maxSpeed, MaxSpeed)                                   \
    FIELD(std::vector<Records::RecordRef<CMEntity>>, attract, Attract) \
    FIELD(std::vector<Records::RecordRef<CMEntity>>, repeal, Repeal)   \

class CMEntity final : public IConfigModel {
    KESTRUNE_RECORD(CMEntity, CM_ENTITY_FIELDS)
};

#undef CM_ENTITY_FIELDS

}  // namespace Pelmak::Config::Model
