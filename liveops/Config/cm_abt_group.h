#pragma once
// Table "ABTGroup": an A/B-test group with the tests that decide whether it runs and whom it admits.

#include <string>
#include <vector>

#include "liveops/Config/i_config_model.h"

namespace Pelmak::Config::Model {

#define CM_ABT_GROUP_FIELDS(FIELD)                                  \
    FIELD(std::string, id, Id)                                      \
    FIELD(bool, active, Active)                                     \
    FIELD(float, rolloutPercentage, RolloutPercentage)              \
    FIELD(std::string, startDate, StartDate)                        \
    FIELD(std::string, endDate, EndDate)                            \
    FIELD(int, minConfigVersion, MinConfigVersion)                  \
    FIELD(int, maxConfigVersion, MaxConfigVersion)                  \
    FIELD(std::vector<std::string>, languages, Languages)           \
    FIELD(std::vector<std::string>, platforms, Platforms)           \
    FIELD(bool, filterTimeZone, FilterTimeZone)                     \
    FIELD(int, minTimeZone, MinTimeZone)                            \
    FIELD(int, maxTimeZone, MaxTimeZone)

class CMABTGroup final : public IConfigModel {
    KESTRUNE_RECORD(CMABTGroup, CM_ABT_GROUP_FIELDS)

    // Whether the group runs now: switched on, inside its dates, for this configuration version and, when it
    // filters by time zone, this device's UTC offset. A date that does not read makes the group inactive.
    bool CheckActive(bool verbose) const;
    // Whether this device's language and platform are admitted (an empty list admits all), in any letter case.
    bool CheckUser(bool verbose) const;

    static std::vector<Records::MethodInfo> RecordMethods();

private:
    bool WithinDates(bool verbose) const;
};

#undef CM_ABT_GROUP_FIELDS

}  // namespace Pelmak::Config::Model
