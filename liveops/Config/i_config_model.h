#pragma once
// Base of every record type of the configuration model: a row of one table, named by its id.

#include <string>
#include <string_view>
#include <vector>

#include "liveops/support/record_type.h"

namespace Pelmak::Config::Model {

class IConfigModel : public Records::Record {
public:
    static constexpr std::string_view kRecordNamespace = "Pelmak.Config.Model.";
    // The methods a record type offers to member paths; a type with some hides this one.
    static std::vector<Records::MethodInfo> RecordMethods() { return {}; }

    virtual const std::string& Id() const = 0;
};

}  // namespace Pelmak::Config::Model
