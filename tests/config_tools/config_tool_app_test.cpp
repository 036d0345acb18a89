// kestrune-config run as an operator runs it: its own process, the settings asset of its data folder, the key file
// in the user's folder, and the spreadsheet service's stand-in on 127.0.0.1.

#include <cstdlib>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/platform/files.h"
#include "spreadsheet_peer.h"
#include "liveops_fixture.h"

namespace liveops_testing {
namespace {

namespace fs = std::filesystem;

// An environment variable for the processes this test starts, put back as it was afterwards.
class ScopedEnvironment {
public:
    // Copies the old value before setting the new one, since setenv may invalidate the text getenv
    // returned. The name is kept as a pointer, so it has to outlive this object; the callers pass
    // literals.
    ScopedEnvironment(const char* name, const std::string& value) : m_Name(name) {
        if (const char* old = std::getenv(name)) m_Old = old;
        ::setenv(name, value.c_str(), 1);
    }
    // A variable that was not set before is removed again, because programs may treat an empty
    // value differently from an absent one.
    ~ScopedEnvironment() {
        if (m_Old) {
            ::setenv(m_Name, m_Old->c_str(), 1);
        } else {
            ::unsetenv(m_Name);
        }
    }

private:
    const char* m_Name;
    // Empty when the variable was not set at all.
    std::optional<std::string> m_Old;
};

// Lays out a data folder, an operator's configuration folder with a key file, and an output
// folder, then runs the real tool on them and judges it by its exit code and the files it writes.
class ConfigToolAppTest : public LiveopsTest {
protected:
    ConfigToolAppTest() {
        WritePackaged("Resources/ConfigAdminModel.json", R"({"Profiles": [{"Id": "test",
            "ConfigModelSpreadsheetId": "sheet-id",
            "GoogleSpreadsheetCredentialFileUri": "sheets_service_account.json"}], "ProfileIndex": 0})");
        WritePackaged("Config/Editor/Data/modelClassTemplate.txt",
                      engine::Files::ReadText(KESTRUNE_RECORD_TEMPLATE).value_or(""));
        const fs::path toolKeys = m_UserConfig / "kestrune";
        fs::create_directories(toolKeys);
        // The file name must equal the profile's GoogleSpreadsheetCredentialFileUri, as the tool
        // finds its keys by that name in the operator's folder.
        fs::copy_file(m_Peer.keyFile(), toolKeys / "sheets_service_account.json");
        fs::create_directories(m_Output);
    }
    int ImportModel() {
        // Both variables hold just for this call: the child process inherits them, and they are
        // restored when the function returns its exit code.
        const ScopedEnvironment data("KESTRUNE_DATA", packaged().string());
        const ScopedEnvironment keys("XDG_CONFIG_HOME", m_UserConfig.string());
        return engine::testing::RunProgram(
            {KESTRUNE_CONFIG_TOOL, "import-model", m_Output.string() + "/", "--sheets-address", m_Peer.Address()});
    }

    SpreadsheetPeer m_Peer;
    fs::path m_UserConfig = m_World.persistentFolder() / "operator-config";
    fs::path m_Output = m_World.persistentFolder() / "model";
};

TEST_F(ConfigToolAppTest, ImportModelWritesEveryTableFileOrNone) {
    ASSERT_TRUE(m_Peer.running());
    // The first row names the columns, the second gives their types and the rest are records, all
    // as cell text.
    m_Peer.SetSheet("ShopItem", {{"id", "cost"}, {"string", "int"}, {"s1", "5"}});
    m_Peer.SetSheet("Achievement", {{"id", "goal"}, {"string", "int"}, {"a1", "10"}});
    ASSERT_EQ(ImportModel(), 0);
    const auto shop = nlohmann::json::parse(engine::Files::ReadText(m_Output / "shopitem.json").value_or("null"));
    // The cell held the text "5"; the int type in its column makes it a JSON number.
    EXPECT_EQ(shop["items"][0]["cost"], 5) << shop.dump();
    EXPECT_TRUE(fs::exists(m_Output / "achievement.json"));

    // Emptied so that files of the successful run cannot hide what the next one writes.
    fs::remove_all(m_Output);
    fs::create_directories(m_Output);
    // "ten" is no int, so this sheet fails while ShopItem is still good. Its file must stay away
    // too, which means that writing starts only after every sheet has converted.
    m_Peer.SetSheet("Achievement", {{"id", "goal"}, {"string", "int"}, {"a1", "ten"}});
    EXPECT_NE(ImportModel(), 0);
    EXPECT_TRUE(fs::is_empty(m_Output)) << "a failed sheet keeps every table from being written";
}

}  // namespace
}  // namespace liveops_testing
