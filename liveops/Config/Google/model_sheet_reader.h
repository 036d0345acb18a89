#pragma once
// Reading one model sheet into its table object and its columns, with the layout checks of the import. A
// layout fault throws ImportError with the message the import reports.

#include <map>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "liveops/Config/Google/config_model_column.h"
#include "liveops/Config/Google/spreadsheet_service.h"

namespace Pelmak::Config::Google {

class ImportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Names that become file names or generated source: letters, digits and "_" only.
bool IsSafeName(const std::string& name);

struct ModelSheet {
    std::map<int, ConfigModelColumn> columns;
    nlohmann::ordered_json table;
};

ModelSheet ReadModelSheet(const std::string& title, const SheetRows& rows);

// The record source of the sheet: the template with its class name, properties and fields filled in.
std::string RecordSource(const std::string& classTemplate, const std::string& title, const ModelSheet& sheet);

}  // namespace Pelmak::Config::Google
