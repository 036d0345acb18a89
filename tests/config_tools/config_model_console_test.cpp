/*
 * Drives the model console through its own widgets and checks the records, the log and the object
 * store behind it. A model text goes through ConfigModelManager, the console fills its drop-downs
 * from it, and a choice of table, row and field yields one editor row per value, or one per
 * element for arrays. Edits go straight into the shared records, so cases read them back from the
 * manager instead of from the console. The store cases add a local peer that checks signatures;
 * there the key file has to exist before the first model load, because that first fill sets up
 * import and upload.
 */
#include "liveops/Config/Console/config_model_console.h"

#include <optional>
#include <regex>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/tools/config_console_builder.h"
#include "content/tools/console_switch.h"
#include "engine/input/input.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/platform/app_folders.h"
#include "engine/platform/files.h"
#include "liveops/Config/AWS/s3_manager.h"
#include "liveops/Config/cm_abt_value.h"
#include "liveops/Config/cm_daily_reward.h"
#include "liveops/Config/cm_entity.h"
#include "liveops/Config/cm_shop_item.h"
#include "liveops/Config/config_model_manager.h"
#include "liveops/support/compression_utils.h"
#include "signed_store_peer.h"

namespace liveops_testing {
namespace {

using Pelmak::Config::ConfigModelConsole;
using Pelmak::Config::ConfigModelConsoleField;
using Pelmak::Config::ConfigModelManager;
using namespace Pelmak::Config::Model;
using ::testing::ElementsAre;

// Joins one table's name and its rows, given as JSON text, into the form the model parser reads.
// An empty rows text gives a table without items.
std::string Table(const std::string& name, const std::string& rows) {
    return R"({"name": ")" + name + R"(", "structure": {}, "items": [)" + rows + "]}";
}

// Tables in this order: the console offers them in it, the A/B ones left out.
const std::string kModel = "[" +
    Table("ShopItem", R"({"id": "s1", "index": 1, "sellType": 2, "achievementIndex": 3, "cost": 40},
                         {"id": "s2", "cost": 50})") + "," +
    Table("ABTGroup", R"({"id": "g1"}, {"id": "g2"})") + "," +
    Table("ABTValue", R"({"id": "v1", "group": "g2"})") + "," +
    Table("ABTOverride", R"({"id": "o1"})") + "," +
    Table("Achievement", R"({"id": "a1"})") + "," +
    Table("DailyReward", R"({"id": "d1", "items": [4, 5, 6]}, {"id": "d2"})") + "," +
    Table("Entity", R"({"id": "e1", "attract": ["e2"]}, {"id": "e2"})") + "]";

class ConsoleTest : public LiveopsTest {
protected:
    // Builds the console on first use and hands out the same one afterwards, so a case can call it
    // freely without ending up with a second console in the world.
    ConfigModelConsole& Console() {
        if (!m_Console) m_Console = &content::tools::BuildConfigModelConsole();
        return *m_Console;
    }
    void LoadModel(const std::string& text = kModel) {
        // The console has to exist before the model is processed, so that this load is the one
        // that fills it.
        Console();
        ASSERT_TRUE(ConfigModelManager::ProcessConfigModel(text));
    }
    // The console's choice of table, row and field, by their positions in its drop-downs.
    void Choose(int table, int row, int field) {
        // The order matters: the table decides which rows and fields the other two drop-downs
        // hold. Positions count from 0 and skip the id field and the A/B tables, so (0, 1, 2)
        // means ShopItem, row s2, field achievementIndex.
        Console().modelDropdown->SetValue(table);
        Console().itemDropdown->SetValue(row);
        Console().propertyDropdown->SetValue(field);
    }
    template <typename T>
    std::shared_ptr<T> Row(const std::string& id) {
        // Fetched from the manager at each call, so after a reload the checks see the current
        // record and not one from the earlier model.
        return ConfigModelManager::GetConfigModelObject<T>(id);
    }
    // The rows' indexes from the top of the list down.
    std::vector<int> IndexesTopDown() {
        // The order on screen is the sibling order, which need not match the order of fields().
        // Sorting pairs with the sibling position first puts the rows in that order, and the
        // element indexes are then read off.
        std::vector<std::pair<int, int>> bySibling;
        for (ConfigModelConsoleField* field : Console().fields()) {
            bySibling.emplace_back(field->object().transform().GetSiblingIndex(), field->Index());
        }
        std::sort(bySibling.begin(), bySibling.end());
        std::vector<int> indexes;
        for (auto [sibling, index] : bySibling) indexes.push_back(index);
        return indexes;
    }
    std::vector<std::string> Options(const engine::Ref<engine::Dropdown>& dropdown) {
        std::vector<std::string> texts;
        for (const auto& option : dropdown->options) texts.push_back(option.text);
        return texts;
    }

    engine::LogCapture m_Log;
    ConfigModelConsole* m_Console = nullptr;
};

TEST_F(ConsoleTest, OffersTheModelTablesButTheABTablesAndTheFieldsAfterTheId) {
    LoadModel();
    // Four of the seven tables remain, in the order of the model text, once the three whose names
    // start with ABT are left out.
    EXPECT_THAT(Options(Console().modelDropdown), ElementsAre("ShopItem", "Achievement", "DailyReward", "Entity"));
    EXPECT_THAT(Console().itemIds(), ElementsAre("s1", "s2"));
    EXPECT_THAT(Console().propertyIds(), ElementsAre("index", "sellType", "achievementIndex", "cost"));
    // The first row and the first field after the id, before any choice.
    EXPECT_EQ(Console().modelItem(), Row<CMShopItem>("s1"));
    EXPECT_EQ(Console().modelTypeFieldInfo()->name, "index");

    Choose(0, 1, 2);
    EXPECT_EQ(Console().modelTypeFieldInfo()->name, "achievementIndex");
    ASSERT_EQ(Console().fields().size(), 1u);
    // Setting the text acts like typing: the value is converted and stored in the record, and the
    // label follows. s2's row gives no achievementIndex, so the 12 can come from this edit alone.
    Console().fields()[0]->inputField->SetText("12");
    EXPECT_EQ(Row<CMShopItem>("s2")->AchievementIndex(), 12);
    EXPECT_EQ(Console().fields()[0]->valueText->text(), "12");
}

TEST_F(ConsoleTest, TypedValuesConvertOrAreRefusedWithTheValueKept) {
    LoadModel();
    Choose(0, 0, 3);  // s1's cost, 40
    ConfigModelConsoleField& cost = *Console().fields()[0];
    struct Case {
        std::string typed;
        int stored;
        bool refused;
    };
    // The input takes only what an integer can start with; a lone sign is not yet one.
    for (const Case& c : std::vector<Case>{{"75", 75, false}, {"", 0, false}, {"-3", -3, false}, {"-", -3, true}}) {
        // Without this the error count would include earlier cases, and the expected 0 or 1 would
        // not describe the current text.
        m_Log.Clear();
        cost.inputField->SetText(c.typed);
        EXPECT_EQ(Row<CMShopItem>("s1")->Cost(), c.stored) << c.typed;
        EXPECT_EQ(m_Log.Count(engine::LogLevel::Error, "[ConfigModelConsoleField.OnInputFieldValueChanged] "),
                  c.refused ? 1 : 0)
            << c.typed;
    }
}

// The console does not offer the A/B tables, so this case makes editor rows from the console's
// template and binds them by hand to a field of v1.
TEST_F(ConsoleTest, ChoicesForTruthValuesAndReferences) {
    LoadModel();
    const auto group = Row<CMABTValue>("v1");
    const auto& type = CMABTValue::StaticType();
    const auto fieldOf = [&type](const std::string& name) -> const Pelmak::Records::FieldInfo& {
        return *std::find_if(type.fields().begin(), type.fields().end(), [&](const auto& f) { return f.name == name; });
    };
    ConfigModelConsoleField& active =
        *engine::Instantiate(Console().fieldTemplate)->GetComponent<ConfigModelConsoleField>();
    // Index -1 stands for a field that is no array element. v1's row leaves "active" out, so it
    // begins as false; the choices are in lower case, while the label shows the value as "True" or
    // "False".
    active.Init(group, fieldOf("active"), -1);
    EXPECT_THAT(Options(active.dropdown), ElementsAre("true", "false"));
    EXPECT_EQ(active.valueText->text(), "False");
    active.dropdown->SetValue(0);
    EXPECT_EQ(active.valueText->text(), "True");

    ConfigModelConsoleField& reference =
        *engine::Instantiate(Console().fieldTemplate)->GetComponent<ConfigModelConsoleField>();
    reference.Init(group, fieldOf("group"), -1);
    // A plain reference may be cleared, so "null" comes first and pushes the rows down by one: g2,
    // the second group, sits at position 2.
    EXPECT_THAT(Options(reference.dropdown), ElementsAre("null", "g1", "g2"));
    EXPECT_EQ(reference.dropdown->value(), 2);
    // There is no array to take an element from, so the remove button is hidden.
    EXPECT_FALSE(reference.removeButton->object().activeSelf());
    // Position 0 is "null": choosing it empties the reference in the record itself, not just the
    // label.
    reference.dropdown->SetValue(0);
    EXPECT_FALSE(group->Group());
    EXPECT_EQ(reference.valueText->text(), "null");

    // An element of a reference array offers only the rows.
    Choose(3, 0, 3);  // e1's attract: [e2]
    ASSERT_EQ(Console().fields().size(), 1u);
    EXPECT_THAT(Options(Console().fields()[0]->dropdown), ElementsAre("e1", "e2"));
    EXPECT_EQ(Console().fields()[0]->valueText->text(), "e2");
}

// Follows one array from three elements down to none and back to one. The rest of the rows must
// take new indexes after a removal, since a row's index decides which element its next edit or
// removal touches.
TEST_F(ConsoleTest, ArrayElementsAreAddedAndRemovedWithTheRowsRenumbered) {
    LoadModel();
    Choose(2, 0, 2);  // d1's items: [4, 5, 6]
    EXPECT_TRUE(Console().addElementHolder->activeSelf());
    // The last element is at the top of the list, so sibling order runs against element order.
    EXPECT_THAT(IndexesTopDown(), ElementsAre(2, 1, 0));
    ConfigModelConsoleField* five = Console().fields()[1];
    // Removes the element at index 1 and turns [4, 5, 6] into [4, 6]. The row of the 6 moves from
    // index 2 to 1, as the checks below show.
    five->removeButton->onClick.Invoke();
    EXPECT_THAT(Row<CMDailyReward>("d1")->Items(), ElementsAre(4, 6));
    ASSERT_EQ(Console().fields().size(), 2u);
    EXPECT_EQ(Console().fields()[0]->Index(), 0);
    EXPECT_EQ(Console().fields()[1]->Index(), 1);
    EXPECT_EQ(Console().fields()[1]->valueText->text(), "6");

    // Takes the higher index first, so the row at index 0 keeps its place for the next click.
    // fields() is read again for each click because a removal changes it.
    Console().fields()[1]->removeButton->onClick.Invoke();
    Console().fields()[0]->removeButton->onClick.Invoke();
    // The last element goes with the array.
    EXPECT_TRUE(Row<CMDailyReward>("d1")->Items().empty());
    EXPECT_TRUE(Console().fields().empty());
    // Adding has to work from nothing as well: the array comes back with a single element of the
    // default value, 0.
    Console().addElementButton->onClick.Invoke();
    EXPECT_THAT(Row<CMDailyReward>("d1")->Items(), ElementsAre(0));
    EXPECT_THAT(IndexesTopDown(), ElementsAre(0));
}

// A row may leave an array out altogether. The add button then has to create the array along with
// its first element: 0 for numbers, an empty reference for records.
TEST_F(ConsoleTest, AddingToAbsentArraysGivesAnEmptyElement) {
    LoadModel();
    Choose(3, 1, 1);  // e2's colour, no array
    EXPECT_TRUE(Console().fields().empty());
    Console().addElementButton->onClick.Invoke();
    EXPECT_THAT(Row<CMEntity>("e2")->Color(), ElementsAre(0.0f));
    Choose(3, 1, 4);  // e2's repeal, no array
    Console().addElementButton->onClick.Invoke();
    ASSERT_EQ(Row<CMEntity>("e2")->Repeal().size(), 1u);
    // The new element exists but points to no record, which the label shows as "null".
    EXPECT_FALSE(Row<CMEntity>("e2")->Repeal()[0]);
    EXPECT_EQ(Console().fields()[0]->valueText->text(), "null");
}

TEST_F(ConsoleTest, ARefillWithFewerTablesFallsBackToTheFirstAndNoTablesLeaveTheEditorEmpty) {
    LoadModel();
    // Position 3 lies beyond the single table that the next load offers, so keeping the old
    // position would select nothing.
    Console().modelDropdown->SetValue(3);
    // A table without rows brings no record type, so it is not offered; the selection falls back to the first.
    LoadModel("[" + Table("ShopItem", "") + "," + Table("Achievement", R"({"id": "a1", "value": 3})") + "]");
    EXPECT_THAT(Options(Console().modelDropdown), ElementsAre("Achievement"));
    EXPECT_THAT(Console().itemIds(), ElementsAre("a1"));
    // Achievement's row has one field besides the id, and the fallback picks it, so exactly one
    // editor row appears.
    ASSERT_EQ(Console().fields().size(), 1u);
    // With no tables at all there is no type, row or field to select, and the editor rows of the
    // earlier model must go as well.
    LoadModel("[]");
    EXPECT_TRUE(Console().modelTypes().empty());
    EXPECT_EQ(Console().modelItem(), nullptr);
    EXPECT_TRUE(Console().fields().empty());
}

TEST_F(ConsoleTest, F9OpensAndClosesTheConsoleAndTheCanvasWithIt) {
    auto* toggle = Console().object().AddComponent<content::tools::ConsoleSwitch>();
    toggle->console = &Console();
    // The console starts closed, so the first press opens it and the expected states alternate
    // from true.
    EXPECT_FALSE(Console().canvas->enabled());
    for (bool open : {true, false, true}) {
        // A press and its release get a frame each. Without the release the next press would not
        // be a new one, and the check after both frames also shows that releasing the key does not
        // toggle again.
        engine::Input::QueueKeyDown(engine::KeyCode::F9);
        m_World.Step();
        engine::Input::QueueKeyUp(engine::KeyCode::F9);
        m_World.Step();
        EXPECT_EQ(Console().isOpen(), open);
        EXPECT_EQ(Console().canvas->enabled(), open);
    }
}

TEST(ConsoleNamesTest, DefaultNamesAndTheNamesAVariantMayTake) {
    engine::testing::TestWorld world;
    // Zero, or one to six digits without a leading zero, so the number lies between 0 and 999999.
    const std::regex defaultName("variant_(0|[1-9][0-9]{0,5})_config_model");
    // The draws are the lowest value, one with more than six digits and the highest 32-bit value,
    // so the range limit is tried at both ends.
    for (uint32_t draw : {0u, 1234567u, 0xFFFFFFFFu}) {
        engine::Random::SetSource(std::make_unique<FixedSource>(draw));
        const std::string name = ConfigModelConsole::DefaultVariantName();
        EXPECT_TRUE(std::regex_match(name, defaultName)) << name;
        EXPECT_TRUE(ConfigModelConsole::IsValidVariantName(name));
    }
    // The random source is shared by the whole process, so the fixed one must not stay behind for
    // later cases.
    engine::Random::ResetSource();
    // Covers the empty name, path parts, a separator, a dot, a space and a letter outside ASCII. A
    // name becomes part of an object key and gets its ".dat" added, so it may carry neither
    // folders nor an ending.
    for (const char* refused : {"", "../config_model_3", "a/b", "spring.dat", "spr ing", "ü"}) {
        EXPECT_FALSE(ConfigModelConsole::IsValidVariantName(refused)) << refused;
    }
}

// The console against the object store behind its signature gate, with the runtime key file in the user's folder.
class ConsoleStoreTest : public ConsoleTest {
protected:
    // Members are built before this body runs, so the peer's address is known when the profile is
    // written. Doubled braces are fmt's way to write a literal one.
    ConsoleStoreTest() {
        WritePackaged("Resources/ConfigAdminModel.json",
                      fmt::format(R"({{"Profiles": [{{"Id": "test", "S3Bucket": "bucket",
                          "S3BucketRegionEndPoint": "us-east-1", "S3RuntimeCredentialFileUri": "runtime.json",
                          "S3Endpoint": "{}"}}], "ProfileIndex": 0}})",
                                  m_Peer.Address()));
    }
    // Writes the key file first, since the set-up runs with the first fill. The wait ends when the
    // import controls appear or when a log line contains "Init", so a failed set-up does not use
    // up the whole time limit.
    void StartWithKeys(const std::string& secret) {
        WriteCredentialFile("runtime.json", secret);
        LoadModel();
        ASSERT_TRUE(StepUntil([this] { return Console().importGroup->activeSelf() || m_Log.Contains("Init"); }));
    }
    // Asks the store through a reader of its own with the right keys, so the answer does not
    // depend on what the console lists. The optional tells "no answer yet" from an empty listing;
    // the callback writes to it by reference, so the wait has to end before this function returns.
    std::vector<std::string> StoredVariants() {
        Pelmak::Config::AWS::S3Manager reader(SignedStorePeer::kAccessKey, SignedStorePeer::kSecretKey, "us-east-1",
                                              m_Peer.Address());
        std::optional<std::vector<std::string>> files;
        reader.ListFiles("bucket", "config_model/variants/",
                         [&](const std::string&, const std::vector<std::string>& found) { files = found; });
        EXPECT_TRUE(StepUntil([&] { return files.has_value(); }));
        return files.value_or(std::vector<std::string>{});
    }
    void Upload(const std::string& name) {
        // Cleared so that later waits and counts match messages of this upload and not those of an
        // earlier listing.
        m_Log.Clear();
        Console().variantInputField->SetText(name);
        Console().uploadButton->onClick.Invoke();
    }

    SignedStorePeer m_Peer;
};

TEST_F(ConsoleStoreTest, UploadsTheEditedModelAsAVariantAndListsIt) {
    ASSERT_TRUE(m_Peer.running());
    StartWithKeys(SignedStorePeer::kSecretKey);
    ASSERT_TRUE(Console().objectStoreReady());
    EXPECT_TRUE(Console().uploadGroup->activeSelf());
    EXPECT_TRUE(ConfigModelConsole::IsValidVariantName(Console().variantInputField->text()));
    // An empty listing leaves the variant choice off.
    Console().OnListVariantFiles("", {});
    // Nothing to choose means nothing to import, so both controls are off even though the listing
    // itself succeeded.
    EXPECT_FALSE(Console().importButton->interactable());
    EXPECT_FALSE(Console().variantDropdown->interactable());

    Choose(0, 0, 3);
    Console().fields()[0]->inputField->SetText("77");
    Upload("spring");
    EXPECT_FALSE(Console().uploadButton->interactable()) << "a second upload would rewrite the staging file";
    // The upload is followed by a new listing, and the import button comes on once that brings a
    // file. Waiting for it therefore covers both requests.
    ASSERT_TRUE(StepUntil([this] { return Console().importButton->interactable(); }));
    EXPECT_TRUE(Console().uploadButton->interactable());
    EXPECT_THAT(Console().variantFiles(), ElementsAre("spring.dat"));
    EXPECT_THAT(StoredVariants(), ElementsAre("spring.dat"));
    const auto staged = engine::Files::ReadBytes(engine::AppFolders::PersistentPath() / "temp_config_model.dat");
    ASSERT_TRUE(staged.has_value());
    // The staged bytes are the current model, serialized and then compressed, so the edit to 77 is
    // part of what was sent.
    EXPECT_EQ(*staged, Pelmak::Util::CompressionUtils::Compress(ConfigModelManager::Serialize()));

    // A name that would climb out of the variants folder is refused before anything is sent.
    Upload("../config_model_3");
    EXPECT_EQ(m_Log.Count(engine::LogLevel::Error, "[ConfigModelConsole.OnUploadButtonClick] "), 1);
    EXPECT_TRUE(Console().uploadButton->interactable());
    // Asks the store again: the refused name must have left no new object behind.
    EXPECT_THAT(StoredVariants(), ElementsAre("spring.dat"));
}

TEST_F(ConsoleStoreTest, ARefusedUploadIsLoggedAndTheListRefreshed) {
    ASSERT_TRUE(m_Peer.running());
    StartWithKeys("wrong secret");
    // Ready means that keys were found and read. The store refuses them only when a request is
    // made.
    ASSERT_TRUE(Console().objectStoreReady());
    // Waits for the listing from the set-up to fail first, so its message cannot be taken for that
    // of the listing after the upload.
    ASSERT_TRUE(StepUntil([this] { return m_Log.Contains("[ConfigModelConsole.OnListVariantObjects] "); }));
    Upload("spring");
    ASSERT_TRUE(StepUntil([this] { return m_Log.Contains("[ConfigModelConsole.OnVariantUpload] "); }));
    // The listing that follows is refused too, and says so.
    ASSERT_TRUE(StepUntil([this] { return m_Log.Contains("[ConfigModelConsole.OnListVariantObjects] "); }));
    // A failed upload has to give the button back, or the user could not try again.
    EXPECT_TRUE(Console().uploadButton->interactable());
    EXPECT_FALSE(Console().importButton->interactable());
    // Error messages may say what failed but must not repeat the secret.
    for (const auto& line : m_Log.Lines()) EXPECT_THAT(line.text, ::testing::Not(::testing::HasSubstr("wrong secret")));
}

TEST_F(ConsoleStoreTest, WithoutKeysTheStoreControlsStayHiddenAndASecondFillRunsNoSetUp) {
    LoadModel();
    ASSERT_TRUE(StepUntil([this] { return m_Log.Contains("[ConfigModelConsole.InitImportAndUpload] "); }));
    EXPECT_FALSE(Console().objectStoreReady());
    EXPECT_FALSE(Console().importGroup->activeSelf());
    // The keys turn up after the first fill. The second load must not pick them up, because the
    // set-up is tried once per console.
    WriteCredentialFile("runtime.json", SignedStorePeer::kSecretKey);
    LoadModel();
    // A few frames give a second set-up time to show itself; the count of 1 then means that it did
    // not run.
    for (int frame = 0; frame < 5; ++frame) m_World.Step();
    EXPECT_EQ(m_Log.Count("[ConfigModelConsole.InitImportAndUpload] "), 1);
    EXPECT_FALSE(Console().objectStoreReady());
}

TEST_F(ConsoleStoreTest, ImportingAListedVariantLoadsItFromTheModelFolder) {
    ASSERT_TRUE(m_Peer.running());
    // The game's model comes from the bucket's public model folder, which the variants lie below.
    WriteCredentialFile("runtime.json", SignedStorePeer::kSecretKey);
    WritePackaged("ConfigModel/config_model_0.json", kModel);
    // Built on the address of the store itself, not on that of the peer in front of it, because
    // model files are read without a signature.
    const std::string modelFolder = m_Peer.store().Address() + "/bucket/config_model/";
    Console();
    ConfigModelManager::Init(modelFolder, 0);
    ASSERT_TRUE(StepUntil([this] { return Console().importGroup->activeSelf(); }));
    Choose(0, 0, 3);
    Console().fields()[0]->inputField->SetText("91");
    Upload("spring");
    ASSERT_TRUE(StepUntil([this] { return Console().importButton->interactable(); }));
    // Changes the local value after the upload, so that a cost of 91 can come back only from the
    // stored variant.
    Console().fields()[0]->inputField->SetText("5");

    m_Log.Clear();
    Console().importButton->onClick.Invoke();
    ASSERT_TRUE(StepUntil([this] { return Row<CMShopItem>("s1")->Cost() == 91; }));
    EXPECT_TRUE(m_Log.Contains("loading remote config model from " + modelFolder + "variants/spring.dat"));
    // The reload refilled the console from the variant.
    EXPECT_EQ(Console().modelItem(), Row<CMShopItem>("s1"));
}

}  // namespace
}  // namespace liveops_testing
