/*
 * Checks how DataManager loads, repairs and saves its records through Preferences, and how
 * GameData stores prefixed keys. A test first puts text or raw rows into the store, then adds a
 * DataManager component, which loads at once, and compares both the values in memory and what was
 * written back. Order matters: whatever the load should find, including an EnvironmentManager, has
 * to exist before it. DataManager's values are static, so they outlive a single component, and
 * several tests load more than once to see what is kept and what is read again.
 */
#include <climits>
#include <functional>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "content/game_scenes.h"
#include "engine/core/object.h"
#include "engine/platform/preferences.h"
#include "flow/data_manager.h"
#include "flow/environment_manager.h"
#include "flow/game_data.h"
#include "flow/record_fields.h"
#include "tests/engine/platform/raw_preferences.h"
#include "tests/flow/flow_fixture.h"
#include "tests/param_name.h"

namespace {

using engine::Preferences;
using records::Json;

// Reads the saved text instead of the manager's memory, so a check through it shows that the
// record was really written.
Json Stored(const char* key) { return Json::parse(Preferences::GetString(key, "")); }

// The tests look at the results right after this call without stepping the world, so they rely on
// the load finishing inside AddComponent. It can be called repeatedly; each call adds another
// object and loads again.
void LoadDataManager() { engine::Object::Create("data")->AddComponent<DataManager>(); }

class DataManagerTest : public ::testing::Test, public FlowFixture {};

TEST_F(DataManagerTest, ANewInstallationWritesEveryKeyWithItsDefaults) {
    LoadDataManager();
    EXPECT_EQ(Preferences::GetString("NickName", ""), "玩家");
    EXPECT_EQ(DataManager::Gems, 0);
    EXPECT_EQ(DataManager::BonusPoints, 0);
    EXPECT_EQ(DataManager::BestScore, 0);

    const Json race = Stored("RaceSettings");
    EXPECT_EQ(race["last10Plays"], Json::array());
    EXPECT_EQ(race["lastSavedScene"], Json::array());
    // -1 marks both fields as not set yet, since 0 could be taken for a real value.
    EXPECT_EQ(race["LastGeneratedRaceNum"], -1);
    EXPECT_EQ(race["LastSavedColor"], -1);
    EXPECT_EQ(Stored("ShopSettings")["purchasedSkins"], Json::array({0}));
    EXPECT_EQ(Stored("AchievementSettings")["watchedRewardedVideos"], Json::array());
    const Json marketing = Stored("MarketingSettings");
    EXPECT_EQ(marketing["backgroundColorHex"], "#ffffff");
    EXPECT_EQ(marketing["showUI"], 1);
    EXPECT_EQ(marketing["botsAmount"], 15);
    EXPECT_EQ(marketing["botsDensity"], 15);
    EXPECT_TRUE(Preferences::HasKey("GameSettings"));
}

TEST_F(DataManagerTest, AbsentListsAreFilledButEmptyOnesKept) {
    // The two lists differ on purpose: one is an explicit null, which counts as absent, the other
    // holds values that must come through untouched.
    Preferences::SetString("RaceSettings", R"({"RaceNum":3,"last10Plays":null,"lastSavedScene":[4,5]})");
    Preferences::SetString("ShopSettings", R"({"purchasedSkins":[],"currentSkin":2})");
    LoadDataManager();
    EXPECT_EQ(DataManager::GetRaceSettings().RaceNum, 3);
    // A null list is filled with a single false, whereas a new installation starts with an empty
    // list.
    EXPECT_EQ(DataManager::GetRaceSettings().last10Plays, std::vector<bool>{false});
    EXPECT_EQ(DataManager::GetRaceSettings().lastSavedScene, (std::vector<int>{4, 5}));
    EXPECT_EQ(DataManager::GetShopSettings().purchasedSkins, std::vector<int>{}) << "only an absent list owns item 0";
    EXPECT_EQ(Stored("RaceSettings")["last10Plays"], Json::array({false})) << "written back normalised";
}

struct MigrationCase {
    const char* name;
    int raceNum;
    // Goes into the stored record before the load; the last three fields are what the load must
    // turn it into.
    int completedBefore;
    int racesPerEnvironment;  // 0: no environment manager in the scenes
    int progress, completed, current;
    // GoogleTest finds this friend by argument lookup and prints a failing case in words instead
    // of as raw bytes.
    friend void PrintTo(const MigrationCase& c, std::ostream* os) {
        *os << "race " << c.raceNum << ", completed " << c.completedBefore << ", per environment " << c.racesPerEnvironment;
    }
};

class EnvironmentMigrationTest : public DataManagerTest, public ::testing::WithParamInterface<MigrationCase> {};

TEST_P(EnvironmentMigrationTest, OldProgressGetsTheEnvironmentsItsRaceNumberEarned) {
    const MigrationCase& c = GetParam();
    // A value of -1 also passes this check, so the broken setting reaches a real manager. The
    // manager must be created before the load that reads its setting.
    if (c.racesPerEnvironment != 0) {
        engine::Object::Create("env")->AddComponent<EnvironmentManager>()->M_EnvironmentsDeltaLevels =
            c.racesPerEnvironment;
    }
    // Only two fields are changed, so progress and current environment start from the record's
    // defaults and any other result comes from the load.
    RaceSettings stored;
    stored.RaceNum = c.raceNum;
    stored.CompletedEnvironment = c.completedBefore;
    Preferences::SetString("RaceSettings", records::ToJson(stored));
    LoadDataManager();
    const RaceSettings& loaded = DataManager::GetRaceSettings();
    EXPECT_EQ(loaded.EnvironmentProgress, c.progress);
    EXPECT_EQ(loaded.CompletedEnvironment, c.completed);
    EXPECT_EQ(loaded.CurrentEnvironment, c.current);
}

// With five races an environment, race 12 gives 12 / 5 = 2 completed and a remainder of 2 as
// progress. Race 23 would give 4 but stops at 3 completed, with current at 2. Race 4 has earned
// nothing and stays at zero, without its 4 races showing as progress. A record that already has a
// completed environment is left as it was.
INSTANTIATE_TEST_SUITE_P(Table, EnvironmentMigrationTest,
                         ::testing::Values(MigrationCase{"race12", 12, 0, 0, 2, 2, 2},
                                           MigrationCase{"race23", 23, 0, 0, 3, 3, 2},
                                           MigrationCase{"race4", 4, 0, 0, 0, 0, 0},
                                           MigrationCase{"race12OneCompleted", 12, 1, 0, 0, 1, 0},
                                           MigrationCase{"race12FourAnEnvironment", 12, 0, 4, 0, 3, 2},
                                           // a broken designer value: 5
                                           MigrationCase{"race12BrokenRacesAnEnvironment", 12, 0, -1, 2, 2, 2}),
                         test_names::ByName());

TEST_F(DataManagerTest, AnUnreadableRecordIsKeptAsideAndReplaced) {
    // Two kinds of failure: this text is not JSON at all, while the shop record below parses but
    // holds a string where an int belongs.
    Preferences::SetString("GameSettings", "{not json");
    Preferences::SetString("ShopSettings", R"({"currentSkin":"two"})");
    LoadDataManager();
    EXPECT_EQ(Preferences::GetString("GameSettings.unreadable", ""), "{not json");
    EXPECT_EQ(Preferences::GetString("ShopSettings.unreadable", ""), R"({"currentSkin":"two"})");
    EXPECT_EQ(Stored("GameSettings")["SessionCount"], 0);
    EXPECT_EQ(DataManager::GetShopSettings().purchasedSkins, std::vector<int>{0});
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error, "could not be read"), 2);
}

// A saved record as a hostile or unlucky player could leave it.
struct HostileValue {
    // Becomes part of the test's name, so it may hold only letters and digits.
    const char* name;
    // The raw connection is for rows that are written with SQL directly; the counter is the name
    // of an int field in the record under the key.
    std::function<void(engine::testing::RawPreferences& raw, const std::string& key, const std::string& counter)> store;
};

void StoreText(const std::string& key, const std::string& text) { Preferences::SetString(key, text); }

const HostileValue kHostileValues[] = {
    {"NestedTenThousandLevels",
     [](auto&, const std::string& key, const std::string& counter) {
         // The brackets balance, so the text is well formed; the trouble is its depth and an array
         // standing where an int belongs.
         StoreText(key, "{\"" + counter + "\":" + std::string(10000, '[') + std::string(10000, ']') + "}");
     }},
    {"NumberBeyondAnInt",
     [](auto&, const std::string& key, const std::string& counter) {
         // Larger than 2147483647, the maximum of a 32-bit int, so the number parses but does not
         // fit the field.
         StoreText(key, "{\"" + counter + "\":99999999999}");
     }},
    {"NumberBelowAnInt",
     [](auto&, const std::string& key, const std::string& counter) {
         StoreText(key, "{\"" + counter + "\":-99999999999}");
     }},
    {"HugeFloat",
     [](auto&, const std::string& key, const std::string& counter) { StoreText(key, "{\"" + counter + "\":1e300}"); }},
    {"StoredAsAnInt", [](auto&, const std::string& key, const std::string&) { Preferences::SetInt(key, 2); }},
    {"Null",
     [](engine::testing::RawPreferences& raw, const std::string& key, const std::string&) {
         // Replaces the good row already stored under this key with one whose value is NULL.
         raw.Execute("INSERT OR REPLACE INTO preferences VALUES ('" + key + "', 3, NULL)");
     }},
    {"Blob",
     [](engine::testing::RawPreferences& raw, const std::string& key, const std::string&) {
         raw.Execute("INSERT OR REPLACE INTO preferences VALUES ('" + key + "', 3, x'7b7d')");
     }},
    {"TruncatedText",
     [](auto&, const std::string& key, const std::string& counter) { StoreText(key, "{\"" + counter + "\":12,\"x"); }},
};

struct SavedRecord {
    const char* key;
    const char* counter;  // an int field of the record
    // What the field must hold once the record has been replaced; 15 for the bots, as on a new
    // installation.
    int counterDefault;
    // Called after the load, so it reads the manager's current record and not a value captured
    // when the table was built.
    int (*loaded)();
};

// Each entry is used twice: as the record that gets damaged, and as a bystander that has to load
// normally while another one is damaged.
const SavedRecord kSavedRecords[] = {
    {"RaceSettings", "RaceNum", 0, [] { return DataManager::GetRaceSettings().RaceNum; }},
    {"GameSettings", "SessionCount", 0, [] { return DataManager::GetGameSettings().SessionCount; }},
    {"ShopSettings", "currentSkin", 0, [] { return DataManager::GetShopSettings().currentSkin; }},
    {"AchievementSettings", "totalJumps", 0, [] { return DataManager::GetAchievementSettings().totalJumps; }},
    {"MarketingSettings", "botsAmount", 15, [] { return DataManager::GetMarketingSettings().botsAmount; }},
};

class HostileRecordTest : public DataManagerTest,
                          public ::testing::WithParamInterface<std::tuple<HostileValue, SavedRecord>> {};

TEST_P(HostileRecordTest, IsKeptAsStoredAndReplacedWhileTheOtherRecordsLoad) {
    const auto& [hostile, record] = GetParam();
    engine::testing::RawPreferences raw(world.persistentFolder() / "preferences.db");
    // Differs from both defaults, 0 and 15, so a bystander that was wrongly reset would show.
    constexpr int kOtherRecordsCounter = 7;
    for (const SavedRecord& other : kSavedRecords) {
        StoreText(other.key, "{\"" + std::string(other.counter) + "\":" + std::to_string(kOtherRecordsCounter) + "}");
    }
    hostile.store(raw, record.key, record.counter);
    // Has to be read before the load, which writes a new record under the same key.
    const std::string storedRow = raw.Row(record.key);

    LoadDataManager();

    const std::string keptKey = std::string(record.key) + ".unreadable";
    // The rows lie under different keys, so this compares what is stored, which must be moved
    // aside unchanged.
    EXPECT_EQ(raw.Row(keptKey), storedRow);
    EXPECT_EQ(record.loaded(), record.counterDefault);
    EXPECT_EQ(Stored(record.key)[record.counter], record.counterDefault) << "the new record is written";
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error, "could not be read"), 1);
    for (const SavedRecord& other : kSavedRecords) {
        // Compares pointers, not text. That works because the parameter is a copy of an entry of
        // the same table and keeps its key pointer.
        if (other.key == record.key) continue;
        EXPECT_EQ(other.loaded(), kOtherRecordsCounter) << other.key;
        EXPECT_FALSE(Preferences::HasKey(std::string(other.key) + ".unreadable")) << other.key;
    }
}

// Crosses eight hostile values with five records, giving forty tests with names such as
// BlobInShopSettings.
INSTANTIATE_TEST_SUITE_P(Table, HostileRecordTest,
                         ::testing::Combine(::testing::ValuesIn(kHostileValues), ::testing::ValuesIn(kSavedRecords)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "In" + std::get<1>(info.param).key;
                         });

// Loads 1 to 5 fill the five places in turn. Load 6 drops "{bad 2" and moves the later copies down
// one, load 7 drops "{bad 3", so the second place ends with "{bad 4". Loads 5, 6 and 7 each report
// the fifth place, hence the count of 3.
TEST_F(DataManagerTest, EachUnreadableLoadIsKeptAndTheFirstCopyIsNeverReplaced) {
    for (int load = 1; load <= 7; ++load) {
        Preferences::SetString("GameSettings", "{bad " + std::to_string(load));
        LoadDataManager();
    }
    // The first and the latest four of seven.
    const std::pair<const char*, const char*> kept[] = {
        {"GameSettings.unreadable", "{bad 1"},   {"GameSettings.unreadable.2", "{bad 4"},
        {"GameSettings.unreadable.3", "{bad 5"}, {"GameSettings.unreadable.4", "{bad 6"},
        {"GameSettings.unreadable.5", "{bad 7"},
    };
    for (const auto& [key, text] : kept) EXPECT_EQ(Preferences::GetString(key, ""), text) << key;
    EXPECT_FALSE(Preferences::HasKey("GameSettings.unreadable.6"));
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error, "kept as GameSettings.unreadable.5"), 3);
}

TEST_F(DataManagerTest, BonusPointsAtTheirMaximumStayThere) {
    LoadDataManager();
    DataManager::AddBonusPoints(INT_MAX);
    // A plain signed addition would overflow here, which is undefined in C++; the sum must stop at
    // the maximum both in memory and in the store.
    DataManager::AddBonusPoints(1);
    EXPECT_EQ(DataManager::BonusPoints, INT_MAX);
    EXPECT_EQ(Preferences::GetInt("BonusPoints"), INT_MAX);
}

TEST_F(DataManagerTest, ASecondLoadKeepsScalarsButRewritesRecords) {
    content::RegisterGameScenes();
    world.LoadScene("game");
    DataManager::SetGems(40);
    // Written behind the manager's back: if the second load read the gems again, they would become
    // 7.
    Preferences::SetInt("Gems", 7);
    DataManager::GetGameSettings().SessionCount = 3;  // changed in place, never saved
    // The key can only come back if the second load writes the record out.
    Preferences::DeleteKey("RaceSettings");
    world.LoadScene("game");
    EXPECT_EQ(DataManager::Gems, 40);
    EXPECT_EQ(DataManager::GetGameSettings().SessionCount, 0) << "records are read again";
    EXPECT_TRUE(Preferences::HasKey("RaceSettings"));
}

TEST_F(DataManagerTest, SettersSaveAtOnceAndSurviveAReopenedStore) {
    LoadDataManager();
    DataManager::SetGems(125);
    DataManager::AddBonusPoints(3);
    DataManager::SetNickName("racer");
    // The getter returns a reference, so this changes memory only; the setter on the next line is
    // what saves it.
    DataManager::GetRaceSettings().RaceNum = 9;
    DataManager::SetRaceSettings(DataManager::GetRaceSettings());
    ReopenStore();
    EXPECT_EQ(Preferences::GetInt("Gems"), 125);
    EXPECT_EQ(Preferences::GetInt("BonusPoints"), 3);
    EXPECT_EQ(Preferences::GetString("NickName"), "racer");
    EXPECT_EQ(Stored("RaceSettings")["RaceNum"], 9);
}

TEST_F(DataManagerTest, GameDataPrefixesKeysAndReadsBoolsStrictly) {
    // The stored 2 reads as false even with a default of true, so the default counts only for an
    // absent key.
    Preferences::SetInt("TARNWICK_flag", 2);
    EXPECT_FALSE(GameData::GetBool("flag", true)) << "only exactly 1 is true";
    EXPECT_TRUE(GameData::GetBool("absent", true));
    EXPECT_FALSE(GameData::GetBool("absent", false));
    GameData::SetBool("flag", true);
    EXPECT_EQ(Preferences::GetInt("TARNWICK_flag"), 1);
    GameData::SetString("name", "x");
    EXPECT_EQ(Preferences::GetString("TARNWICK_name"), "x");
    GameData::SetData("", 5);
    EXPECT_EQ(GameData::GetData(""), nullptr);
    GameData::SetData("level", 5);
    // Stops the test on null, because the next line dereferences the pointer.
    ASSERT_NE(GameData::GetData("level"), nullptr);
    EXPECT_EQ(std::get<int>(*GameData::GetData("level")), 5);
    // Nothing in this test sets this entry, so it has to be there without a SetData call.
    EXPECT_NE(GameData::GetData("opt_sound"), nullptr);
}

}  // namespace
