// The documents and settings packaged with the game: what the game reads is there, at safe values, and the
// settings carry no credential.

#include <gtest/gtest.h>

#include "engine/platform/app_folders.h"
#include "engine/platform/files.h"
#include "engine/testing/test_world.h"
#include "liveops/Config/cm_abt_group.h"
#include "liveops/Config/cm_chest_reward.h"
#include "liveops/Config/cm_config_value.h"
#include "liveops/Config/cm_daily_reward.h"
#include "liveops/Config/config_manager.h"
#include "liveops/Config/config_model.h"
#include "liveops/Config/config_utils.h"
#include "liveops/Newsfeed/newsfeed_utils.h"

namespace {

using namespace Pelmak::Config;
using Pelmak::Records::FieldKind;

// Used in two ways below: joined with a relative name to read a file directly, or set as the
// packaged path for the loaders that find their file themselves.
std::filesystem::path Data() { return engine::testing::TestWorld::PackagedFolder(); }

TEST(PackagedDocumentsTest, ConfigurationHoldsEveryPropertyTheGameReadsInItsKind) {
    // A missing file goes on as empty text, so it shows as a failed assertion below and not as
    // access to an empty optional.
    const auto map =
        ConfigManager::ProcessConfigData(engine::Files::ReadText(Data() / "Config/config_1.json").value_or(""));
    ASSERT_TRUE(map);
    // Each name is paired with the kind its value must have, so a property that is present but
    // stored as another kind, such as reward_skin as text, fails too.
    const std::pair<const char*, FieldKind> properties[] = {
        {"config_model_uri", FieldKind::Text},    {"config_model_version", FieldKind::Int},
        {"use_config_model", FieldKind::Bool},    {"reward_skin", FieldKind::Int},
        {"ticket_enabled", FieldKind::Bool},      {"initial_ticket_count", FieldKind::Int},
        {"max_ticket_count", FieldKind::Int},     {"ticket_refill_rate", FieldKind::Int},
        {"process_shop_model", FieldKind::Bool},  {"process_achievement_model", FieldKind::Bool},
        {"process_score_model", FieldKind::Bool}, {"totaliser_enabled", FieldKind::Bool},
        {"totaliser_end_date", FieldKind::Text},  {"totaliser_version", FieldKind::Int},
        {"enable_bonus_mode", FieldKind::Bool},   {"wof_interval", FieldKind::Int},
        {"races_before_wof", FieldKind::Int},     {"wof_notifications", FieldKind::Bool},
        {"time_server_uri", FieldKind::Text},     {"daily_reward_rv_multiplier", FieldKind::Int},
        {"chest_reward_amount", FieldKind::Int}};
    for (const auto& [name, kind] : properties) {
        const auto found = map->find(name);
        // Fatal, because the next line reads through the iterator; a wrong kind is recorded and
        // the loop goes on.
        ASSERT_NE(found, map->end()) << name;
        EXPECT_EQ(Pelmak::Records::KindOf(found->second), kind) << name;
    }
    // std::get throws if the value is not text, and a kind mismatch found in the loop does not
    // stop the test before this line.
    const std::string uri = std::get<std::string>(map->at("config_model_uri"));
    EXPECT_TRUE(uri.ends_with("/"));
}

TEST(PackagedDocumentsTest, ModelHoldsTheRowsWithRoles) {
    const auto model =
        ConfigModel::Read(engine::Files::ReadText(Data() / "ConfigModel/config_model_1.json").value_or(""));
    ASSERT_TRUE(model);
    EXPECT_EQ(model->typeOrder().size(), 12u);  // every table but the demo's entities
    EXPECT_TRUE(model->Find(Model::CMConfigValue::StaticType(), "config"));
    const auto chests = model->Table(Model::CMChestReward::StaticType());
    ASSERT_TRUE(chests);
    EXPECT_TRUE(chests->Find("skin_reward"));
    EXPECT_TRUE(chests->Find("chest_reward_fallback"));
    int coinChests = 0;
    for (const auto& chest : chests->Rows<Model::CMChestReward>()) {
        // The condition adds 1 or 0. The fallback row is left out of the count, but its weight is
        // still checked below.
        coinChests += chest->Type() == 0 && chest->Id() != "chest_reward_fallback";
        EXPECT_GT(chest->Weight(), 0.0f);
    }
    EXPECT_EQ(coinChests, 2);
    const auto days = model->Table(Model::CMDailyReward::StaticType());
    ASSERT_TRUE(days);
    // The eight rows include daily_reward_fallback, which leaves seven others.
    EXPECT_EQ(days->size(), 8u);
    EXPECT_TRUE(days->Find("daily_reward_fallback"));
    const auto groups = model->Table(Model::CMABTGroup::StaticType())->Rows<Model::CMABTGroup>();
    // Fatal, because the first group is read next.
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_FALSE(groups[0]->Active());
}

TEST(PackagedDocumentsTest, SettingsNameOneProfileAndNoCredential) {
    engine::AppFolders::SetPackagedPath(Data());
    const auto settings = ConfigUtils::LoadRuntimeConfigModel();
    // Reset before the first assertion: a failed ASSERT_TRUE returns from the test at once and
    // would leave the packaged path set for the tests that follow.
    engine::AppFolders::ResetForTests();
    ASSERT_TRUE(settings);
    // The same number as in the name of config_1.json, which the first test reads.
    EXPECT_EQ(settings->ConfigVersion, 1);
    ASSERT_TRUE(settings->Profile());
    EXPECT_FALSE(settings->Profile()->S3Bucket.empty());
    // Credentials are named, never held: bare names of files in the user's configuration folder.
    for (const std::string& name : {settings->Profile()->S3CredentialFileUri,
                                    settings->Profile()->S3RuntimeCredentialFileUri,
                                    settings->Profile()->GoogleSpreadsheetCredentialFileUri}) {
        // filename() drops any folder, so "keys/a.json" would give "a.json" and fail the
        // comparison. An empty name equals itself and passes.
        EXPECT_EQ(std::filesystem::path(name).filename().string(), name);
    }
}

TEST(PackagedDocumentsTest, NewsfeedSettingsNameBothAddressesOfTheBucketPath) {
    // Set and reset around the load, in the same order as in the test above.
    engine::AppFolders::SetPackagedPath(Data());
    const auto settings = Pelmak::Newsfeed::NewsfeedUtils::LoadRuntimeNewsfeedModel();
    engine::AppFolders::ResetForTests();
    ASSERT_TRUE(settings);
    EXPECT_TRUE(settings->Enable);
    EXPECT_EQ(settings->S3BucketPath, "newsfeed");
    for (const std::string& uri : {settings->NewsfeedUri, settings->NewsfeedFallbackUri}) {
        // The settings hold templates, so the placeholder {2} is compared literally, as the last
        // folder before the file name.
        EXPECT_TRUE(uri.ends_with("/{2}/newsfeed.dat")) << uri;
    }
}

}  // namespace
