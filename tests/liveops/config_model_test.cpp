/*
 * Tests the config model at two levels: ConfigModel::Read on small JSON texts, and
 * ConfigModelManager choosing between cache, remote and packaged file. A document is a list of
 * named tables; Read turns rows into typed objects found by id and links the references between
 * them. The manager keeps a version number in the preferences, and a request for that same version
 * is answered from the cache file without the network. The cost of shop item "a" serves as the
 * marker that tells which copy was loaded.
 */
#include "liveops/Config/config_model_manager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "liveops/Config/cm_abt_value.h"
#include "liveops/Config/cm_config_value.h"
#include "liveops/Config/cm_daily_reward.h"
#include "liveops/Config/cm_entity.h"
#include "liveops/Config/cm_environments.h"
#include "liveops/Config/cm_shop_item.h"
#include "liveops/Config/config_utils.h"
#include "liveops_fixture.h"

namespace {

using namespace liveops_testing;
using namespace Pelmak::Config::Model;
using engine::LogLevel;
using Pelmak::Config::ConfigModel;
using Pelmak::Config::ConfigModelManager;
using Pelmak::Config::ConfigUtils;

// The structure is left empty and the rows still load with their types, so Read does not depend on
// it for field types. The rows are raw JSON, separated by commas, and may be empty.
std::string Table(const std::string& name, const std::string& rows) {
    return R"({"name": ")" + name + R"(", "structure": {}, "items": [)" + rows + "]}";
}
std::string Doc(std::initializer_list<std::string> tables) {
    std::string text = "[";
    // A length above 1 means a table already follows the opening bracket, so the comma goes
    // between tables and not before the first.
    for (const auto& table : tables) text += (text.size() > 1 ? "," : "") + table;
    return text + "]";
}
std::string ShopDoc(int cost) {
    return Doc({Table("ShopItem", R"({"id": "a", "cost": )" + std::to_string(cost) + "}")});
}

class ConfigModelTest : public LiveopsTest {
protected:
    // Handlers are added on each call, so a second Load in one test would count its outcomes twice
    // unless the manager were reset.
    void Load(const std::string& uri, int version) {
        ConfigModelManager::OnInit.Add([this] { ++inits; });
        ConfigModelManager::OnError.Add([this](const std::string& error) { errors.push_back(error); });
        ConfigModelManager::Init(uri, version);
        EXPECT_EQ(inits + errors.size(), 0u) << "an outcome inside Init";
        ASSERT_TRUE(StepUntil([this] { return inits + errors.size() > 0; }, 20.0));
    }
    // -1 marks a missing item, which keeps it apart from the cost 0 that a row without a cost
    // would give.
    int Cost() {
        const auto item = ConfigModelManager::GetConfigModelObject<CMShopItem>("a");
        return item ? item->Cost() : -1;
    }
    std::optional<std::string> Cached(int version) {
        return engine::Files::ReadText(ConfigUtils::GetCachedConfigModelFileUri(version));
    }
    // Reads 0 when no version was stored, which the failure test uses to show that nothing was
    // written.
    int StoredVersion() { return engine::Preferences::GetInt(ConfigModelManager::VersionPlayerPrefKey, 0); }

    std::size_t inits = 0;
    std::vector<std::string> errors;
};

constexpr const char* kDown = "http://127.0.0.1:1/model/";

// The stored and the requested version are both 3. The address is unreachable and the log is
// checked as well, so a request that was made and failed would still be noticed.
TEST_F(ConfigModelTest, EqualStoredVersionReadsTheCacheWithoutARequest) {
    engine::Preferences::SetInt(ConfigModelManager::VersionPlayerPrefKey, 3);
    engine::Files::WriteAtomic(ConfigUtils::GetCachedConfigModelFileUri(3), ShopDoc(30));
    Load(kDown, 3);
    EXPECT_EQ(inits, 1u);
    EXPECT_FALSE(ConfigModelManager::IsRemote());
    EXPECT_EQ(Cost(), 30);
    EXPECT_FALSE(m_World.log().Contains("loading remote config model"));
}

// The requested 4 differs from the stored 3, so the manager appends config_model_4.dat to the
// address. A load that processed then updates both the version and the cache, which lets the next
// start skip the request.
TEST_F(ConfigModelTest, NewVersionComesFromTheRemoteAndIsCached) {
    WebPeer web;
    ASSERT_TRUE(web.running());
    web.Put("model/config_model_4.dat", Block(ShopDoc(40)));
    engine::Preferences::SetInt(ConfigModelManager::VersionPlayerPrefKey, 3);
    Load(web.Address() + "/model/", 4);
    EXPECT_EQ(inits, 1u);
    EXPECT_TRUE(ConfigModelManager::IsRemote());
    EXPECT_EQ(Cost(), 40);
    EXPECT_EQ(StoredVersion(), 4);
    EXPECT_EQ(Cached(4), ShopDoc(40));
}

// The block decodes, but its JSON is cut off. Processing has to come before caching, or the broken
// text would be read back as the cache of version 4.
TEST_F(ConfigModelTest, BadRemoteIsNotCachedAndTheLocalCopiesServe) {
    WebPeer web;
    ASSERT_TRUE(web.running());
    web.Put("model/config_model_4.dat", Block("[{\"name\": "));
    engine::Preferences::SetInt(ConfigModelManager::VersionPlayerPrefKey, 3);
    WritePackaged("ConfigModel/config_model_4.json", ShopDoc(44));
    Load(web.Address() + "/model/", 4);
    EXPECT_EQ(inits, 1u);
    EXPECT_FALSE(ConfigModelManager::IsRemote());
    EXPECT_EQ(Cost(), 44);
    // The packaged copy that served is written to the cache in place of the remote text.
    EXPECT_EQ(Cached(4), ShopDoc(44));
    EXPECT_TRUE(m_World.log().Contains("falling back to local config model"));
}

TEST_F(ConfigModelTest, WhenNoSourceServesTheModelInMemoryStays) {
    Load(kDown, 5);
    EXPECT_EQ(errors, std::vector<std::string>{"missing streaming assets config model file"});
    EXPECT_EQ(StoredVersion(), 0);
    // A model in use, then a load of the same version whose only copy does not process.
    ASSERT_TRUE(ConfigModelManager::ProcessConfigModel(ShopDoc(10)));
    // "x" is no number, so the only copy left for version 5 is found but refused. That gives a
    // different error from the missing file above.
    WritePackaged("ConfigModel/config_model_5.json", Doc({Table("ShopItem", R"({"id": "a", "cost": "x"})")}));
    errors.clear();
    // Calls the remote step directly, with the version and the handlers from the earlier Load
    // still in place.
    ConfigModelManager::LoadRemoteConfigModel(std::string(kDown) + "config_model_5.dat");
    ASSERT_TRUE(StepUntil([this] { return !errors.empty(); }));
    EXPECT_EQ(errors, std::vector<std::string>{"error processing config model data"});
    // The new model replaces the old one after it has been read in full, so a failed load leaves
    // the game with the data it had. No cache file or version is written either.
    EXPECT_EQ(Cost(), 10);
    EXPECT_FALSE(Cached(5));
    EXPECT_EQ(StoredVersion(), 0);
}

// Numbers, texts and nulls are accepted where they can be converted to the field's kind. A field
// that is absent from its row keeps its default, as the sell type of "only" shows.
TEST(ConfigModelReadTest, ValueFormsByFieldKind) {
    engine::LogCapture log;
    const auto model = ConfigModel::Read(Doc({
        Table("ShopItem", R"({"id": "half", "cost": 2.5}, {"id": "half2", "cost": 3.5}, {"id": "text", "cost": "-12"},
                             {"id": "zero", "cost": null}, {"id": "only"})"),
        Table("ConfigValue", R"({"id": "config", "overrideAdDisplayConditions": "TRUE", "scoreKill": 7,
                                 "minRaceDefaultHardness": "1.5"})"),
        Table("Environments", R"({"id": "e", "tubeSetId": 7, "bonusModeId": true})"),
        Table("DailyReward",
              R"({"id": "one", "items": 5}, {"id": "list", "items": [3, 4]}, {"id": "nul", "items": null})"),
    }));
    ASSERT_TRUE(model);
    auto shop = model->Table(CMShopItem::StaticType());
    // Halves round to the even neighbour when a fraction is read into an int: 2.5 gives 2 and 3.5
    // gives 4.
    EXPECT_EQ(shop->Get<CMShopItem>("half")->Cost(), 2);
    EXPECT_EQ(shop->Get<CMShopItem>("half2")->Cost(), 4);
    EXPECT_EQ(shop->Get<CMShopItem>("text")->Cost(), -12);
    EXPECT_EQ(shop->Get<CMShopItem>("zero")->Cost(), 0);
    EXPECT_EQ(shop->Get<CMShopItem>("only")->SellType(), 0);
    auto config = model->Table(CMConfigValue::StaticType())->Get<CMConfigValue>("config");
    EXPECT_TRUE(config->OverrideAdDisplayConditions());
    EXPECT_EQ(config->ScoreKill(), 7);
    EXPECT_FLOAT_EQ(config->MinRaceDefaultHardness(), 1.5f);
    auto environment = model->Table(CMEnvironments::StaticType())->Get<CMEnvironments>("e");
    EXPECT_EQ(environment->TubeSetId(), "7");
    // A boolean read into a text field is written with a capital letter, unlike the JSON literal.
    EXPECT_EQ(environment->BonusModeId(), "True");
    auto days = model->Table(CMDailyReward::StaticType());
    // A single value is taken as a list of one. By the same rule null becomes one element with the
    // value 0, not an empty list.
    EXPECT_EQ(days->Get<CMDailyReward>("one")->Items(), std::vector<int>{5});
    EXPECT_EQ(days->Get<CMDailyReward>("list")->Items(), (std::vector<int>{3, 4}));
    EXPECT_EQ(days->Get<CMDailyReward>("nul")->Items(), std::vector<int>{0});
}

// One bad value refuses the whole document, so a model is not left half read. 3000000000 is too
// large for an int, 1e300 fits a double but not a float, and 1e400 fits neither.
TEST(ConfigModelReadTest, MalformedDocuments) {
    engine::LogCapture log;
    const std::string cases[] = {
        "{}",
        "null",
        "[1]",
        R"([{"name": "ShopItem", "items": []}])",
        R"([{"name": "", "structure": {}, "items": []}])",
        R"([{"name": "ShopItem", "structure": [], "items": []}])",
        R"([{"name": "ShopItem", "structure": {}, "items": {}}])",
        Doc({Table("ShopItem", "7")}),
        Doc({Table("ShopItem", R"({"id": "a", "cost": 3000000000})")}),
        Doc({Table("ShopItem", R"({"id": "a", "cost": 1e400})")}),
        Doc({Table("ShopItem", R"({"id": "a", "cost": [1]})")}),
        Doc({Table("ConfigValue", R"({"id": "a", "minRaceDefaultHardness": 1e300})")}),
        Doc({Table("ConfigValue", R"({"id": "a", "overrideAdDisplayConditions": "yes"})")}),
        std::string(70, '[') + std::string(70, ']'),
    };
    for (const std::string& text : cases) EXPECT_FALSE(ConfigModel::Read(text)) << text;
}

// These faults cost a row or a table, not the document. An unknown table is an error in the log; a
// null row and a repeated id are warnings; the row without an id is dropped; and an unknown field
// such as "extra" does not stop its row.
TEST(ConfigModelReadTest, RowsAndTablesThatAreSkipped) {
    engine::LogCapture log;
    const auto model = ConfigModel::Read(Doc({
        Table("Nonsense", R"({"id": "x"})"),
        Table("ShopItem",
              R"(null, {"cost": 1}, {"id": "a", "cost": 1}, {"id": "a", "cost": 2}, {"id": "b", "extra": 1})"),
    }));
    ASSERT_TRUE(model);
    EXPECT_EQ(log.Count(LogLevel::Error,
                        "[ConfigModelManager.ProcessConfigModelItem] Pelmak.Config.Model.CMNonsense class is missing"),
              1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "missing data in ShopItem, row 0"), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "[ConfigModelManager.ProcessConfigModelItem] duplicated item a"), 1);
    const auto shop = model->Table(CMShopItem::StaticType());
    // Five rows leave two objects, "a" and "b". The first row of a repeated id wins, so the cost
    // stays 1.
    ASSERT_EQ(shop->size(), 2u);
    EXPECT_EQ(shop->Get<CMShopItem>("a")->Cost(), 1);
}

// ABTValue stands before the ABTGroup table it points to, so references can be linked only after
// the tables have been read.
TEST(ConfigModelReadTest, ReferencesResolveAcrossTablesInAnyOrder) {
    engine::LogCapture log;
    const auto model = ConfigModel::Read(Doc({
        Table("ABTValue", R"({"id": "v1", "group": "g"}, {"id": "v2", "group": "nope"}, {"id": "v3", "group": 5},
                            {"id": "v1", "group": "h"})"),
        Table("Entity",
              R"({"id": "e1", "attract": ["e2", "missing", "e1"], "repeal": "e2"}, {"id": "e2", "attract": [null]})"),
        Table("ABTGroup", R"({"id": "g"}, {"id": "h"})"),
    }));
    ASSERT_TRUE(model);
    auto values = model->Table(CMABTValue::StaticType());
    EXPECT_EQ(values->Get<CMABTValue>("v1")->Group()->Id(), "g");  // the first row of a duplicated id keeps its own
    EXPECT_FALSE(values->Get<CMABTValue>("v2")->Group());
    EXPECT_FALSE(values->Get<CMABTValue>("v3")->Group());
    auto entities = model->Table(CMEntity::StaticType());
    const auto e1 = entities->Get<CMEntity>("e1");
    ASSERT_EQ(e1->Attract().size(), 3u);
    EXPECT_EQ(e1->Attract()[0]->Id(), "e2");
    // An unresolved name leaves an empty entry and does not shorten the list, so the later entries
    // keep their positions. Callers must check an entry before using it.
    EXPECT_FALSE(e1->Attract()[1]);
    EXPECT_EQ(e1->Attract()[2].get(), e1);  // its own table, itself
    // A single name in a list field is read as a list of one.
    ASSERT_EQ(e1->Repeal().size(), 1u);
    EXPECT_EQ(e1->Repeal()[0]->Id(), "e2");
    EXPECT_EQ(log.Count(LogLevel::Warning,
                        "[ConfigModelManager.ProcessConfigModelItemReferences] group reference is missing for "
                        "Pelmak.Config.Model.CMABTValue object with id v2"),
              1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "reference is missing"), 4);  // v2, v3, e1's hole, e2's null
}

// Writing, reading and writing again must give the same text, so nothing may be lost or reordered
// on the way.
TEST(ConfigModelReadTest, SerializeWritesWhatReadsBack) {
    const auto model = ConfigModel::Read(Doc({
        Table("DailyReward", R"({"id": "list", "type": 1, "items": [3, 4]}, {"id": "none", "value": 5, "items": []})"),
        Table("ABTGroup", R"({"id": "g", "rolloutPercentage": 0.1, "languages": ["English"]})"),
        Table("ABTValue", R"({"id": "v", "group": "g", "active": true})"),
        Table("Entity", R"({"id": "e", "attract": ["e", "x"]})"),
        Table("ShopItem", ""),
    }));
    ASSERT_TRUE(model);
    const std::string text = model->Serialize();
    const auto json = nlohmann::ordered_json::parse(text);
    ASSERT_EQ(json.size(), 4u);  // the table without rows is not written
    EXPECT_EQ(json[0]["name"], "DailyReward");
    EXPECT_EQ(json[0]["structure"]["items"], "int[]");
    EXPECT_EQ(json[0]["items"][0]["items"], nlohmann::ordered_json::parse("[3, 4]"));
    // An empty list is left out of its row, unlike the null hole in a list of references below.
    EXPECT_FALSE(json[0]["items"][1].contains("items"));
    // The comparison is exact, so the fraction has to be written as digits that parse back to the
    // double 0.1.
    EXPECT_EQ(json[1]["items"][0]["rolloutPercentage"], 0.1);
    // A reference is typed by its stored form and its target table, with [] added for a list. The
    // rows hold the target's id.
    EXPECT_EQ(json[2]["structure"]["group"], "string,ABTGroup");
    EXPECT_EQ(json[2]["items"][0]["group"], "g");
    EXPECT_EQ(json[3]["structure"]["attract"], "string,Entity[]");
    // "x" has no row, so its place is written as null; reading that back gives the same hole.
    EXPECT_EQ(json[3]["items"][0]["attract"], nlohmann::ordered_json::parse(R"(["e", null])"));
    const auto again = ConfigModel::Read(text);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->Serialize(), text);
    // Capturing starts after both reads, so the warnings about the missing "x" stay out of the
    // counts.
    engine::LogCapture log;
    model->Log();
    EXPECT_EQ(log.Count(LogLevel::Warning, "group: ->g"), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "\t->e"), 1);  // the hole of "x" is not listed
    EXPECT_EQ(log.Count(LogLevel::Warning, "\t3"), 1);
}

TEST_F(ConfigModelTest, LookupsAndChangesByName) {
    // No model has been loaded at this point, and the lookup must give nothing and not fail. After
    // the load below, the same lookup finds a model without that table.
    EXPECT_FALSE(ConfigModelManager::GetConfigModelObject<CMConfigValue>("config"));
    ASSERT_TRUE(ConfigModelManager::ProcessConfigModel(
        Doc({Table("ShopItem", R"({"id": "a", "cost": 5}, {"id": "b", "cost": 7}, {"id": "c", "cost": 7})")})));
    EXPECT_FALSE(ConfigModelManager::GetConfigModelObject<CMConfigValue>("config"));
    EXPECT_FALSE(ConfigModelManager::GetConfigModelObject<CMShopItem>(""));
    using Pelmak::Records::Value;
    const std::string shopType = "Pelmak.Config.Model.CMShopItem";
    // Two items cost 7; the single lookup returns the first in row order, which is "b". Properties
    // are named by their accessor, "Cost", while SetConfigModelObject takes the JSON name "cost".
    EXPECT_EQ(ConfigModelManager::GetConfigModelObjectWithProperty(shopType, "Cost", Value(7)),
              ConfigModelManager::GetConfigModelObject(shopType, "b"));
    // The value's type is part of the comparison, so a float 7 does not match an int 7.
    EXPECT_FALSE(ConfigModelManager::GetConfigModelObjectWithProperty(shopType, "Cost", Value(7.0f)));
    EXPECT_EQ(ConfigModelManager::GetConfigModelObjectsWithProperty<CMShopItem>("Cost", Value(7)).size(), 2u);
    EXPECT_TRUE(ConfigModelManager::GetConfigModelObjectsWithProperty<CMShopItem>("Nothing", Value(7)).empty());
    ConfigModelManager::SetConfigModelObject("ShopItem", "a", "cost", "150");
    // An unknown id is ignored and adds no object.
    ConfigModelManager::SetConfigModelObject("ShopItem", "zz", "cost", "1");
    EXPECT_EQ(Cost(), 150);
}

}  // namespace
