/*
 * Declares a record that points at one model field by sheet, itemId and property, and links the
 * change to its group by a record reference.
 */
#pragma once
// Table "ABTOverride": a change of one model field tied to an A/B group.

#include <string>

#include "liveops/Config/cm_abt_group.h"
#include "liveops/Config/i_config_model.h"

namespace Pelmak::Config::Model {

// The new value is held as text, whatever the type of the field it is meant for.
#define CM_ABT_OVERRIDE_FIELDS(FIELD)                   \
    FIELD(std::string, id, Id)                          \
    FIELD(Records::RecordRef<CMABTGroup>, group, Group) \
    FIELD(bool, active, Active)                         \
    FIELD(std::string, sheet, Sheet)                    \
    FIELD(std::string, itemId, ItemId)                  \
    FIELD(std::string, property, Property)              \
    FIELD(std::string, value, Value)                    \

class CMABTOverride final : public IConfigModel {
    KESTRUNE_RECORD(CMABTOverride, CM_ABT_OVERRIDE_FIELDS)
};

#undef CM_ABT_OVERRIDE_FIELDS

}  // namespace Pelmak::Config::Model
