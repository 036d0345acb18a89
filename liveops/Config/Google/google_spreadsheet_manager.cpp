/*
 * Reads sheets of one Google spreadsheet, checks them and writes them out as JSON documents and
 * record headers; it also writes header rows and changed cells back. Both imports go through
 * RunImport, which turns an exception into a log entry and an error text for the callback. The
 * other synchronous methods have no such wrapper, so an exception there reaches the caller. The
 * spreadsheet id and the class template are fixed at construction and shared by all later calls.
 */
#include "liveops/Config/Google/google_spreadsheet_manager.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "liveops/Config/Google/model_sheet_reader.h"
#include "liveops/Config/config_utils.h"

namespace Pelmak::Config::Google {

namespace {

using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

constexpr const char* kApplicationName = "pelmak";
constexpr const char* kImportConfigTag = "[GoogleSpreadsheetManager.ImportConfig] ";
constexpr const char* kImportModelTag = "[GoogleSpreadsheetManager.ImportConfigModel] ";

// Columns A to ZZ, that is 26 + 26 * 26 = 702, with no limit on rows. Starting at A1 keeps grid
// positions equal to sheet positions for reading and for writing back.
std::string Range(const std::string& title) { return title + "!A1:ZZ"; }

// Hands its argument back so that the check can sit in the constructor's initialiser and run
// before the service receives the path.
const fs::path& CheckedCredentialFile(const fs::path& file) {
    if (!engine::Files::Exists(file)) throw std::runtime_error("missing Google credential file uri");
    return file;
}

std::string ReadTemplate(const fs::path& file) {
    std::ifstream input(file, std::ios::binary);
    if (!input) throw std::runtime_error(fmt::format("cannot read {}: {}", file.string(), std::strerror(errno)));
    return {std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>()};
}

// Turns a refused write into an exception, which ends the import at the first file that cannot be
// written.
void WriteOrFail(const fs::path& path, const std::string& text) {
    if (!engine::Files::WriteAtomic(path, text)) throw ImportError("cannot write " + path.string());
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

bool IsABTTitle(const std::string& title) { return title == "ABTGroup" || title == "ABTValue" || title == "ABTOverride"; }

// The configuration document of the "Config" sheet.
Json ConfigDocument(const SheetRows& rows) {
    Json document = {{"name", "Config"}, {"structure", Json::object()}, {"items", Json::object()}};
    // Row 0 is the header. Each later row holds the id, the type and the value, in that order.
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const auto& row = rows[r];
        // A row without a type cell is skipped silently, but one that has a type and an empty id
        // stops the import.
        if (row.size() < 2) continue;
        const std::string& id = row[0];
        // The message counts rows from 1 as the sheet does: r = 4 is reported as 5.
        if (id.empty()) throw ImportError(fmt::format("config item id with row index {0} is null or empty", r + 1));
        const std::string& type = row[1];
        if (type != "bool" && type != "int" && type != "float" && type != "string") {
            throw ImportError("config item " + id + " type should be 'bool', 'int', 'float', or 'string'");
        }
        // A document cannot hold one member twice.
        if (document["structure"].contains(id)) throw ImportError("config item " + id + " is given twice");
        // A row may end before its value cell; the value is then parsed as an empty text.
        const std::string value = row.size() > 2 ? row[2] : std::string{};
        document["structure"][id] = type;
        bool valid = true;
        const Records::Value typed = ConfigUtils::GetConfigTypedValue(type, value, valid);
        if (!valid) throw ImportError("config item " + id + " value " + value + " is not of type " + type);
        document["items"][id] = CellValueJson(typed);
    }
    return document;
}

// The titles to import: the given ones, or every sheet not marked "#". Each must be a safe file name and given
// once, before any sheet is read.
std::vector<std::string> TitlesToImport(const std::optional<std::vector<std::string>>& given,
                                        const std::function<Spreadsheet()>& spreadsheet) {
    // The spreadsheet comes as a function so that it is requested only when no titles are given.
    // The "#" filter applies to that case alone; given titles go straight to the checks below.
    std::vector<std::string> titles;
    if (given) {
        titles = *given;
    } else {
        for (const auto& title : spreadsheet().sheetTitles) {
            if (!title.starts_with("#")) titles.push_back(title);
        }
    }
    std::set<std::string> seen;
    for (const auto& title : titles) {
        if (!IsSafeName(title)) throw ImportError("sheet title " + title + " should be alphanumeric");
        if (!seen.insert(title).second) throw ImportError("sheet " + title + " is given twice");
    }
    return titles;
}

// Runs an import: its first fault is logged with the tag and reported; the callback is called once either way.
void RunImport(const char* tag, const std::function<void()>& import,
               const GoogleSpreadsheetManager::ImportCallback& callback) {
    std::string error;
    try {
        import();
    } catch (const std::exception& failure) {
        // Copied, because the exception and its text are gone once the handler ends.
        error = failure.what();
        engine::Log::Error(tag + error);
    }
    // Called outside the try block, so an exception thrown by the callback itself is not taken for
    // an import fault and cannot cause a second call. An empty text means success.
    callback(error);
}

}  // namespace

// Throws when the credential file is missing or the class template cannot be read, so an existing
// manager has its template text in memory and later changes to that file do not affect it.
GoogleSpreadsheetManager::GoogleSpreadsheetManager(const fs::path& credentialFileUri, std::string spreadsheetId,
                                                   std::string serviceAddress)
    : spreadsheetId(std::move(spreadsheetId)),
      service(CheckedCredentialFile(credentialFileUri), std::move(serviceAddress), kApplicationName),
      classTemplate(ReadTemplate(ConfigUtils::ConfigModelClassTemplateFileUri())) {}

Spreadsheet GoogleSpreadsheetManager::GetSpreadsheet() { return service.GetSpreadsheet(spreadsheetId); }

void GoogleSpreadsheetManager::GetSpreadsheetAsync(
    std::function<void(const std::string&, const std::optional<Spreadsheet>&)> callback) {
    service.GetSpreadsheetAsync(spreadsheetId, std::move(callback));
}

std::optional<SheetRows> GoogleSpreadsheetManager::GetSheetValues(const std::string& sheetTitle) {
    return service.GetValues(spreadsheetId, Range(sheetTitle));
}

void GoogleSpreadsheetManager::GetSheetValuesAsync(
    const std::string& sheetTitle, std::function<void(const std::string&, const std::optional<SheetRows>&)> callback) {
    service.GetValuesAsync(spreadsheetId, Range(sheetTitle), std::move(callback));
}

void GoogleSpreadsheetManager::ImportConfig(const fs::path& outputUri, const ImportCallback& callback) {
    RunImport(
        kImportConfigTag,
        [&] {
            // The sheet title is fixed here, and the document is written only after every row has
            // passed its checks.
            const auto rows = GetSheetValues("Config");
            if (!rows) throw ImportError("sheet Config contains no data");
            WriteOrFail(outputUri, ConfigDocument(*rows).dump(2));
        },
        callback);
}

void GoogleSpreadsheetManager::ImportConfigModel(const std::string& outputPath,
                                                 const std::optional<std::vector<std::string>>& sheetTitles,
                                                 bool generateCode, const ImportCallback& callback) {
    RunImport(
        kImportModelTag,
        [&] {
            const fs::path classPath = ConfigUtils::ConfigModelClassPath();
            // The folder is made before any sheet is requested, so a failure here costs no
            // reading.
            if (generateCode && !engine::Files::CreateFolders(classPath)) {
                throw ImportError("cannot make " + classPath.string());
            }
            // The table texts are collected first and written after the loop, so a sheet that is
            // missing or faulty leaves every table file as it was.
            std::vector<std::pair<std::string, std::string>> outputs;
            for (const auto& title : TitlesToImport(sheetTitles, [this] { return GetSpreadsheet(); })) {
                const auto rows = GetSheetValues(title);
                if (!rows) throw ImportError("sheet " + title + " contains no data");
                const ModelSheet sheet = ReadModelSheet(title, *rows);
                outputs.emplace_back(title, sheet.table.dump(2));
                // The three A/B sheets get a table file like the others but no generated record
                // header.
                if (generateCode && !IsABTTitle(title)) {
                    WriteOrFail(classPath / ("CM" + title + ".h"), RecordSource(classTemplate, title, sheet));
                }
            }
            // The path is joined as plain text, so outputPath has to bring its own trailing
            // separator: "out/" and the title "Reward" give "out/reward.json".
            for (const auto& [title, text] : outputs) WriteOrFail(outputPath + Lower(title) + ".json", text);
        },
        callback);
}

// Adds whichever of the three A/B sheets do not exist yet, each with its name row and type row.
// Sheets already there are left as they are, so a repeated call does not overwrite their headers.
void GoogleSpreadsheetManager::CreateABTSheets() {
    struct Header {
        const char* title;
        const char* range;
        std::vector<std::string> names;
        std::vector<std::string> types;
    };
    // Each range has to span exactly its list of names: 12 names reach column L, 5 reach E and 7
    // reach G, with row 1 for names and row 2 for types. The type texts have the form that
    // ConfigModelColumn::SetType reads.
    static const std::vector<Header> headers = {
        {"ABTGroup",
         "ABTGroup!A1:L2",
         {"id", "active", "rolloutPercentage", "startDate", "endDate", "minConfigVersion", "maxConfigVersion",
          "languages", "platforms", "filterTimeZone", "minTimeZone", "maxTimeZone"},
         {"string", "bool", "float", "string", "string", "int", "int", "string[]", "string[]", "bool", "int", "int"}},
        {"ABTValue",
         "ABTValue!A1:E2",
         {"id", "group", "active", "defaultValue", "groupValue"},
         {"string", "string,ABTGroup", "bool", "string", "string"}},
        {"ABTOverride",
         "ABTOverride!A1:G2",
         {"id", "group", "active", "sheet", "itemId", "property", "value"},
         {"string", "string,ABTGroup", "bool", "string", "string", "string", "string"}},
    };
    const auto existing = GetSpreadsheet().sheetTitles;
    // The pointers stay valid because the headers are static and never change.
    std::vector<const Header*> missing;
    for (const auto& header : headers) {
        if (std::find(existing.begin(), existing.end(), header.title) == existing.end()) missing.push_back(&header);
    }
    std::vector<std::string> titles;
    for (const Header* header : missing) titles.emplace_back(header->title);
    // The sheets have to exist before the loop below writes to ranges that name them.
    service.AddSheets(spreadsheetId, titles);
    for (const Header* header : missing) {
        SheetGrid columns;
        // Each inner list is one column, a name above its type, which is why the update is sent as
        // "COLUMNS".
        for (std::size_t i = 0; i < header->names.size(); ++i) columns.push_back({header->names[i], header->types[i]});
        service.UpdateValues(spreadsheetId, header->range, "COLUMNS", columns);
    }
}

// Sends the merged changes of one sheet as a single grid starting at A1. Row and Column are used
// directly as indexes, so they count from 0 and must not be negative.
void GoogleSpreadsheetManager::UploadChanges(const ConfigModelVariantSheetChanges& changes) {
    int maxRow = 0;
    int maxColumn = 0;
    for (const auto& change : changes.Changes) {
        if (!change.Merge) continue;
        maxRow = std::max(maxRow, change.Row);
        maxColumn = std::max(maxColumn, change.Column);
    }
    // Just large enough for the furthest merged change: one at row 3, column 2 needs 4 rows of 3
    // cells. Cells without a merged change stay empty optionals, which differ from an empty text.
    SheetGrid grid(maxRow + 1, std::vector<std::optional<std::string>>(maxColumn + 1));
    for (const auto& change : changes.Changes) {
        // When two merged changes name the same cell, the later one in the list wins.
        if (change.Merge) grid[change.Row][change.Column] = change.NewValue;
    }
    service.UpdateValues(spreadsheetId, Range(changes.SheetTitle), "ROWS", grid);
}

}  // namespace Pelmak::Config::Google
