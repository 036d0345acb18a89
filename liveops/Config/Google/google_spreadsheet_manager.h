#pragma once
// The spreadsheet import tool: turns the configuration sheet into the configuration document and the model
// sheets into table files (and, optionally, record sources from the template), makes the A/B sheets and writes
// a variant's changed cells back. One per spreadsheet. The import callbacks are called exactly once, before the
// import returns.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "liveops/Config/Google/config_model_variant_change.h"
#include "liveops/Config/Google/spreadsheet_service.h"

namespace Pelmak::Config::Google {

class GoogleSpreadsheetManager {
public:
    using ImportCallback = std::function<void(const std::string& error)>;

    // Throws std::runtime_error: "missing Google credential file uri", "authentication error", or the file
    // system's error for a missing template. The service address is a setting (tests give a local one).
    GoogleSpreadsheetManager(const std::filesystem::path& credentialFileUri, std::string spreadsheetId,
                             std::string serviceAddress = SpreadsheetService::kDefaultAddress);

    Spreadsheet GetSpreadsheet();
    void GetSpreadsheetAsync(std::function<void(const std::string&, const std::optional<Spreadsheet>&)> callback);
    // The rows of the sheet's "!A1:ZZ" range; none when it holds no data.
    std::optional<SheetRows> GetSheetValues(const std::string& sheetTitle);
    void GetSheetValuesAsync(const std::string& sheetTitle,
                             std::function<void(const std::string&, const std::optional<SheetRows>&)> callback);

    void ImportConfig(const std::filesystem::path& outputUri, const ImportCallback& callback);
    // Every sheet not titled "#..." when `sheetTitles` is none. `outputPath` ends with a separator.
    void ImportConfigModel(const std::string& outputPath, const std::optional<std::vector<std::string>>& sheetTitles,
                           bool generateCode, const ImportCallback& callback);
    void CreateABTSheets();
    void UploadChanges(const ConfigModelVariantSheetChanges& changes);

private:
    std::string spreadsheetId;
    SpreadsheetService service;
    std::string classTemplate;
};

}  // namespace Pelmak::Config::Google
