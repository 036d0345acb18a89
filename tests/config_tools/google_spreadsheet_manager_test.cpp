/*
 * Exercises the spreadsheet importer against a local HTTP peer that serves rows set by each test
 * and records writes and sign-ins. A test puts sheets into the peer, runs a manager on them, then
 * looks at the callback's error, the captured log and the files in the output folder. Other tests
 * read back the requests the peer recorded, or check how the manager signs in and is constructed.
 * The template must be in the packaged folder before a manager is built, so the fixture's
 * constructor writes it first.
 */
#include "liveops/Config/Google/google_spreadsheet_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/platform/app_folders.h"
#include "engine/platform/files.h"
#include "liveops/Config/config_utils.h"
#include "liveops_fixture.h"
#include "spreadsheet_peer.h"

namespace liveops_testing {
namespace {

using Pelmak::Config::ConfigModelVariantSheetChanges;
using Pelmak::Config::ConfigUtils;
using Pelmak::Config::Google::GoogleSpreadsheetManager;
using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

// Holds just the three placeholders the generator fills, short enough for a test to spell out a
// whole generated header.
const std::string kTemplate = "class CM{className} {\n\t\t{properties}\n\t\t{fields}\n};\n";

// Gives each test its own peer, output folder and log capture. The helpers build a manager for
// each call, so a test that depends on state kept between calls must hold on to one.
class GoogleSpreadsheetManagerTest : public LiveopsTest {
protected:
    GoogleSpreadsheetManagerTest() {
        WritePackaged("Config/Editor/Data/modelClassTemplate.txt", kTemplate);
        // The trailing slash stays in the string that ImportModel passes on as the output folder.
        m_Output = m_World.persistentFolder() / "out/";
        fs::create_directories(m_Output);
    }
    GoogleSpreadsheetManager Manager() {
        return GoogleSpreadsheetManager(m_Peer.keyFile(), "sheet-id", m_Peer.Address());
    }
    // The error of a model import of the given sheets; "" on success.
    std::string ImportModel(std::optional<std::vector<std::string>> titles = std::nullopt, bool generate = false) {
        // The callback captures these locals by reference and they are read right after the call,
        // so the import has to report exactly once and before it returns.
        int calls = 0;
        std::string result;
        Manager().ImportConfigModel(m_Output.string(), titles, generate, [&](const std::string& error) {
            ++calls;
            result = error;
        });
        EXPECT_EQ(calls, 1);
        return result;
    }
    // A missing file parses as JSON null, so the caller's comparison fails instead of the parser
    // throwing. The ordered JSON type keeps keys as they stand in the file, which makes dump() a
    // check of key order too.
    Json Table(const std::string& name) const {
        return Json::parse(engine::Files::ReadText(m_Output / (name + ".json")).value_or("null"));
    }
    std::vector<std::string> OutputFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_Output)) names.push_back(entry.path().filename().string());
        // Directory iteration has no fixed order, so the names are sorted before tests compare
        // them as a list.
        std::sort(names.begin(), names.end());
        return names;
    }

    SpreadsheetPeer m_Peer;
    fs::path m_Output;
    engine::LogCapture m_Log;
};

// Goes through one fault at a time on the same sheet, then a sheet that passes. The output path is
// the same for all, so the check that no file exists must come before the good import.
TEST_F(GoogleSpreadsheetManagerTest, ImportsTheConfigSheetOrNamesItsFault) {
    ASSERT_TRUE(m_Peer.running());
    struct Case {
        SpreadsheetPeer::Rows rows;
        std::string error;
    };
    const SpreadsheetPeer::Rows header = {{"name", "type", "value"}};
    // Puts the header in front of the case's rows, so the first of them is sheet row 2. That is
    // why the empty name is reported with row index 2.
    const auto with = [&](SpreadsheetPeer::Rows rows) {
        rows.insert(rows.begin(), header.begin(), header.end());
        return rows;
    };
    // The first case has no header at all, since an empty sheet is refused before its columns
    // matter.
    const std::vector<Case> faults = {
        {{}, "sheet Config contains no data"},
        {with({{"", "int", "1"}}), "config item id with row index 2 is null or empty"},
        {with({{"speed", "double", "1"}}), "config item speed type should be 'bool', 'int', 'float', or 'string'"},
        {with({{"count", "int", "1.5"}}), "config item count value 1.5 is not of type int"},
        {with({{"count", "int", "1"}, {"count", "int", "2"}}), "config item count is given twice"},
    };
    const fs::path output = m_Output / "config_1.json";
    for (const auto& fault : faults) {
        m_Peer.SetSheet("Config", fault.rows);
        std::string error;
        Manager().ImportConfig(output, [&](const std::string& message) { error = message; });
        EXPECT_EQ(error, fault.error);
        // One capture covers every case, and each case has its own message, so a count of 1 means
        // this fault was logged once.
        EXPECT_EQ(m_Log.Count(engine::LogLevel::Error, "[GoogleSpreadsheetManager.ImportConfig] " + fault.error), 1);
        EXPECT_FALSE(fs::exists(output));
    }
    // The row with a name but no type is left out of both structure and items. "TRUE" is read as
    // true whatever its case, and "title", which has a type but no value cell, becomes an empty
    // string.
    m_Peer.SetSheet("Config", with({{"on", "bool", "TRUE"}, {"skipped"}, {"rate", "float", "0.5"}, {"title", "string"}}));
    std::string error = "not called";
    Manager().ImportConfig(output, [&](const std::string& message) { error = message; });
    EXPECT_EQ(error, "");
    EXPECT_EQ(Json::parse(engine::Files::ReadText(output).value_or("null")).dump(),
              R"({"name":"Config","structure":{"on":"bool","rate":"float","title":"string"},)"
              R"("items":{"on":true,"rate":0.5,"title":""}})");
}

// Each case breaks one rule of the two header rows or of the items below them, and expects the
// exact message. Row and column indexes in the messages count from 1, so the first item row is row
// 3.
TEST_F(GoogleSpreadsheetManagerTest, ModelSheetLayoutFaultsWriteNothing) {
    ASSERT_TRUE(m_Peer.running());
    struct Case {
        SpreadsheetPeer::Rows rows;
        std::string error;
    };
    // Rows may differ in length, and several cases rely on it. A type without a name above it, a
    // name without a type below it and an item cell beyond the last property each have their own
    // message. An empty row between two items is also a fault, not a gap to skip.
    const std::vector<Case> cases = {
        {{{"id"}}, "sheet Item should have at least two rows for property ids and types"},
        {{{"ID"}, {"string"}}, "first property name in sheet Item should be 'id' instead of ID"},
        {{{"id", ""}, {"string", "int"}}, "property name with column index 2 in sheet Item is empty"},
        {{{"id", "ItemId"}, {"string", "int"}},
         "property ItemId with column index 2 in sheet Item should start with a lowercase character"},
        {{{"id", "item id"}, {"string", "int"}},
         "property item id with column index 2 in sheet Item should not contain white spaces"},
        {{{"id", "item-id"}, {"string", "int"}}, "property item-id with column index 2 in sheet Item should be alphanumeric"},
        {{{"id", "cost", "cost"}, {"string", "int", "int"}}, "property cost with column index 3 in sheet Item is given twice"},
        {{{"id", "cost"}, {"string", " "}}, "type with column index 2 in sheet Item is empty"},
        {{{"id", "cost"}, {"string", "int []"}},
         "type int [] with column index 2 in sheet Item should not contain white spaces"},
        {{{"id"}, {"int"}}, "first type in sheet Item should be 'string' instead of int"},
        {{{"id", "cost"}, {"string", "double"}},
         "type with column index 2 in sheet Item should be 'bool, bool[], int, int[], float, float[], string, string[], "
         "string,Type or string[],Type' instead of double"},
        {{{"id"}, {"string", "int"}}, "missing column property name with column index 2 in sheet Item"},
        {{{"id", "cost"}, {"string"}}, "null config model property cost type in sheet Item"},
        {{{"id", "cost"}, {"string", "int"}, {"a", "1"}, {}, {"b", "2"}},
         "sheet Item should have at least one column for item ids"},
        {{{"id", "cost"}, {"string", "int"}, {" ", "1"}}, "missing item id with row index 3 in sheet Item"},
        {{{"id"}, {"string"}, {"a", "1"}}, "missing column metadata with row index 3 and column index 2 in sheet Item"},
        {{{"id", "costs"}, {"string", "int[]"}, {"a", "1,,2"}},
         "invalid value 1,,2 with row index 3 and column index 2 for property costs with type int[] in sheet Item"},
        {{{"id", "link"}, {"string", "string,../Secret"}},
         "type string,../Secret with column index 2 in sheet Item should name an alphanumeric table"},
    };
    // Replaces the same sheet each time and asks for class generation as well, so a fault has to
    // hold back both the table and the header. The checks also hold for faults found in item
    // values, such as "1,,2", and not just in the layout.
    for (const auto& c : cases) {
        m_Peer.SetSheet("Item", c.rows);
        EXPECT_EQ(ImportModel(std::vector<std::string>{"Item"}, true), c.error);
        EXPECT_EQ(m_Log.Count(engine::LogLevel::Error, "[GoogleSpreadsheetManager.ImportConfigModel] " + c.error), 1);
        EXPECT_THAT(OutputFiles(), ::testing::IsEmpty());
        EXPECT_FALSE(fs::exists(ConfigUtils::ConfigModelClassPath() / "CMItem.h"));
    }
    // Names that pass: a lower-case start, digits first, "_".
    m_Peer.SetSheet("Item", {{"id", "itemId", "1st", "a_b"}, {"string", "int", "int", "int"}});
    // The sheet has its two header rows and no items, which is a valid, empty table.
    EXPECT_EQ(ImportModel(std::vector<std::string>{"Item"}), "");
    // Sheet titles become file names: refused before any sheet is read, as is a title given twice.
    EXPECT_EQ(ImportModel(std::vector<std::string>{"Item", "../Item"}), "sheet title ../Item should be alphanumeric");
    // The sheet itself is valid at this point, so the repeated title is the only reason for the
    // error.
    EXPECT_EQ(ImportModel(std::vector<std::string>{"Item", "Item"}), "sheet Item is given twice");
    // A sheet without rows makes the peer leave "values" out of its answer, so this covers the
    // absent key and not an empty list.
    m_Peer.SetSheet("Empty", {});
    EXPECT_EQ(ImportModel(std::vector<std::string>{"Empty"}), "sheet Empty contains no data");
}

// Follows cell text into JSON values, including empty, short and oddly spaced cells, and compares
// the whole table as one string.
TEST_F(GoogleSpreadsheetManagerTest, RecordsKeepTheirCellsArraysAndReferences) {
    ASSERT_TRUE(m_Peer.running());
    // The "#note" column is dropped before its type is checked, since "anything" is not a valid
    // type. In row b the empty cost is left out of the record and not written as 0, and the row
    // ends before group and groups, so both are absent. Spaces are accepted between integers, but
    // strings keep them: "a, b" gives "a" and " b". An empty element is kept in a string array, as
    // in "a,,b".
    m_Peer.SetSheet("ShopItem", {{"id", "#note", "cost", "costs", "names", "flag", "group", "groups"},
                                 {"string", "anything", "int", "int[]", "string[]", "bool", "string,ABTGroup",
                                  "string[],ABTGroup"},
                                 {"a", "hidden", "1", "1,2,3", "a, b", "true", "g1", "g1,g2"},
                                 {"b", "also hidden", "", "1, 2", "a,,b", "FALSE"}});
    // This sheet would fail the layout checks, so a successful import shows that titles starting
    // with "#" are skipped when no titles are given.
    m_Peer.SetSheet("#Draft", {{"broken"}});
    ASSERT_EQ(ImportModel(), "");
    // The file name is the lower-cased title, while the "name" inside the table keeps its
    // capitals.
    EXPECT_THAT(OutputFiles(), ::testing::ElementsAre("shopitem.json"));
    EXPECT_EQ(Table("shopitem").dump(),
              R"({"name":"ShopItem","structure":{"id":"string","cost":"int","costs":"int[]","names":"string[]",)"
              R"("flag":"bool","group":"string,ABTGroup","groups":"string[],ABTGroup"},"items":[)"
              R"({"id":"a","cost":1,"costs":[1,2,3],"names":["a"," b"],"flag":true,"group":"g1","groups":["g1","g2"]},)"
              R"({"id":"b","costs":[1,2],"names":["a","","b"],"flag":false}]})");
}

// Imports three good sheets first, then repeats with one bad value to see which outputs survive a
// failure.
TEST_F(GoogleSpreadsheetManagerTest, TablesAreWrittenOnlyWhenEverySheetPasses) {
    ASSERT_TRUE(m_Peer.running());
    m_Peer.SetSheet("ShopItem", {{"id", "cost", "group"}, {"string", "int", "string,ABTGroup"}, {"s1", "5", "g"}});
    m_Peer.SetSheet("Achievement", {{"id", "goal"}, {"string", "int"}, {"a1", "10"}});
    m_Peer.SetSheet("ABTGroup", {{"id"}, {"string"}, {"g"}});
    ASSERT_EQ(ImportModel(std::nullopt, true), "");
    EXPECT_THAT(OutputFiles(), ::testing::ElementsAre("abtgroup.json", "achievement.json", "shopitem.json"));
    const auto classes = ConfigUtils::ConfigModelClassPath();
    // The id column gets neither an accessor line nor a FIELD entry. A "string,ABTGroup" column
    // becomes a reference to CMABTGroup, and property cost gives the accessor Cost. The blank
    // tabbed line after each list is part of the expected text.
    EXPECT_EQ(engine::Files::ReadText(classes / "CMShopItem.h").value_or(""),
              "class CMShopItem {\n"
              "\t\t// const int& Cost() const\n\t\t// const Records::RecordRef<CMABTGroup>& Group() const\n\t\t\n"
              "\t\tFIELD(int, cost, Cost) \\\n\t\tFIELD(Records::RecordRef<CMABTGroup>, group, Group) \\\n\t\t\n};\n");
    // The ABTGroup table is written as data, but no class header is made for it.
    EXPECT_FALSE(fs::exists(classes / "CMABTGroup.h"));

    for (const auto& file : fs::directory_iterator(m_Output)) fs::remove(file.path());
    fs::remove_all(classes);
    // Tables and headers from the first import are gone by now, so whatever the checks below find
    // was written by the second.
    m_Peer.SetSheet("Achievement", {{"id", "goal"}, {"string", "int"}, {"a1", "ten"}});
    // ShopItem comes first and passes, and Achievement then fails on "ten". No table is written,
    // not even the good one, because tables wait for every sheet. The ShopItem header does exist
    // afterwards: headers are written without that wait.
    EXPECT_THAT(ImportModel(std::vector<std::string>{"ShopItem", "Achievement"}, true),
                ::testing::StartsWith("invalid value ten"));
    EXPECT_THAT(OutputFiles(), ::testing::IsEmpty());
    EXPECT_TRUE(fs::exists(classes / "CMShopItem.h"));
}

// Checks the recorded requests: a single batch that adds the missing sheets, then one header write
// for each new sheet.
TEST_F(GoogleSpreadsheetManagerTest, CreatesOnlyTheMissingABTSheetsWithTheirHeaders) {
    ASSERT_TRUE(m_Peer.running());
    // With this sheet present, only ABTGroup and ABTOverride remain to be created, which gives 1 +
    // 2 = 3 writes.
    m_Peer.SetSheet("ABTValue", {{"id"}, {"string"}});
    Manager().CreateABTSheets();
    const auto writes = m_Peer.Writes();
    ASSERT_EQ(writes.size(), 3u);
    EXPECT_EQ(writes[0]["body"].dump(), R"({"requests":[{"addSheet":{"properties":{"title":"ABTGroup"}}},)"
                                        R"({"addSheet":{"properties":{"title":"ABTOverride"}}}]})");
    // Columns A to L over rows 1 and 2 hold 12 properties, each with its name above its type. With
    // "COLUMNS" each inner array is one such pair, hence 12 arrays of two.
    EXPECT_EQ(writes[1]["path"], "/v4/spreadsheets/sheet-id/values/ABTGroup!A1:L2");
    // The peer stores the valueInputOption parameter under "query".
    EXPECT_EQ(writes[1]["query"], "RAW");
    EXPECT_EQ(writes[1]["body"]["majorDimension"], "COLUMNS");
    EXPECT_EQ(writes[1]["body"]["values"].size(), 12u);
    EXPECT_EQ(writes[1]["body"]["values"][7].dump(), R"(["languages","string[]"])");
    // A to G is seven columns, the header of ABTOverride.
    EXPECT_EQ(writes[2]["path"], "/v4/spreadsheets/sheet-id/values/ABTOverride!A1:G2");
    EXPECT_EQ(writes[2]["body"]["values"][1].dump(), R"(["group","string,ABTGroup"])");
}

// Uploads a set of changes in which two are marked for merging and one is not, and compares the
// grid sent.
TEST_F(GoogleSpreadsheetManagerTest, UploadsMergedChangesAsOneGrid) {
    ASSERT_TRUE(m_Peer.running());
    ConfigModelVariantSheetChanges changes("ShopItem");
    // The first number is the column and the second the row, both from 0: "7" goes to column 3 of
    // row 2, and "y" to column 1 of row 0.
    changes.AddChange("s1", "cost", 3, 2, "5", "7");
    changes.AddChange("s0", "id", 1, 0, "x", "y");
    changes.AddChange("s9", "cost", 9, 9, "1", "2");
    // The third change stays unmarked. It affects neither the values nor the size: the merged
    // changes reach row 2 and column 3, so the grid has 3 rows of 4 cells, while column 9 and row
    // 9 would have made it 10 by 10.
    changes.Changes[0].Merge = true;
    changes.Changes[1].Merge = true;
    auto manager = Manager();
    manager.UploadChanges(changes);
    const auto writes = m_Peer.Writes();
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0]["path"], "/v4/spreadsheets/sheet-id/values/ShopItem!A1:ZZ");
    EXPECT_EQ(writes[0]["body"]["majorDimension"], "ROWS");
    // Cells without a merged change are sent as null, which the Sheets API skips, so their
    // contents on the sheet are left alone.
    EXPECT_EQ(writes[0]["body"]["values"].dump(),
              R"([[null,"y",null,null],[null,null,null,null],[null,null,null,"7"]])");
    // One sign-in serves every call until the token runs out.
    manager.UploadChanges(changes);
    EXPECT_EQ(m_Peer.Logins(), 1);
}

TEST_F(GoogleSpreadsheetManagerTest, TheTokenRequestIsAStandardSignedToken) {
    ASSERT_TRUE(m_Peer.running());
    m_Peer.SetSheet("Config", {{"h"}});
    // Reading the sheet titles needs a token, so this call leaves a signed assertion in the peer
    // for the check below.
    EXPECT_THAT(Manager().GetSpreadsheet().sheetTitles, ::testing::ElementsAre("Config"));
    // A second implementation checks it: PyJWT under Debian's python3.
    const std::string check =
        "import jwt, sys; key = open(sys.argv[1]).read(); "
        "claims = jwt.decode(sys.argv[2], key, algorithms=['RS256'], audience=sys.argv[3]); "
        "sys.exit(0 if claims['scope'].endswith('/auth/spreadsheets') and claims['exp'] > claims['iat'] else 1)";
    const std::string audience = m_Peer.Address().substr(0, m_Peer.Address().find("/v4")) + "/token";
    // The exit code carries the result. A bad signature or audience raises in the decoder, which
    // also ends the interpreter with a nonzero code.
    EXPECT_EQ(engine::testing::RunProgram(
                  {"/usr/bin/python3", "-c", check, m_Peer.publicKeyFile().string(), m_Peer.LastAssertion(), audience}),
              0);
}

TEST_F(GoogleSpreadsheetManagerTest, ConstructionNamesWhatIsWrong) {
    ASSERT_TRUE(m_Peer.running());
    const auto folder = engine::AppFolders::UserConfigPath();
    // Returns "" when construction succeeds, so a constructor that fails to throw shows up as a
    // mismatch with the expected message.
    const auto attempt = [&](const fs::path& key) {
        try {
            GoogleSpreadsheetManager manager(key, "sheet-id", m_Peer.Address());
            return std::string{};
        } catch (const std::exception& error) {
            return std::string(error.what());
        }
    };
    EXPECT_EQ(attempt(folder / "absent.json"), "missing Google credential file uri");
    // The file is well-formed JSON with the fields present, but "x" is not a private key, so
    // nothing can be signed with it.
    WriteFile(folder / "bad.json", R"({"client_email": "a", "token_uri": "http://127.0.0.1:1/", "private_key": "x"})");
    EXPECT_EQ(attempt(folder / "bad.json"), "authentication error");
    // The last attempt uses the good key file, which leaves the missing template as the only
    // reason to fail.
    fs::remove(packaged() / "Config/Editor/Data/modelClassTemplate.txt");
    EXPECT_THAT(attempt(m_Peer.keyFile()), ::testing::HasSubstr("modelClassTemplate.txt"));
}

}  // namespace
}  // namespace liveops_testing
