/*
 * Checks the static Preferences functions, which pass each call to whichever PreferenceStore was
 * last given to Use. Without one, reads give the fallback and writes fail.
 */
#include "engine/platform/preferences.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "temp_folder.h"

namespace engine {
namespace {

class PreferencesTest : public ::testing::Test {
protected:
    // The store in use is shared by the whole process, so it is dropped after each test. This runs
    // before m_Folder is destroyed, which lets the database close while its folder still exists.
    void TearDown() override { Preferences::Use(nullptr); }

    testing::TempFolder m_Folder;
};

TEST_F(PreferencesTest, WithoutStoreReadsDefaultAndReportsWritesOnce) {
    Preferences::Use(nullptr);
    LogCapture log;
    EXPECT_EQ(Preferences::GetInt("coins", 5), 5);
    EXPECT_EQ(Preferences::GetString("name", "guest"), "guest");
    EXPECT_FALSE(Preferences::HasKey("coins"));
    EXPECT_FALSE(Preferences::SetInt("coins", 1));
    EXPECT_FALSE(Preferences::SetString("name", "Ray"));
    EXPECT_FALSE(Preferences::Save());
    // Two sets and a save are refused above, yet they add up to one error line.
    EXPECT_EQ(log.Count(LogLevel::Error, "no preference store is in use"), 1);
}

TEST_F(PreferencesTest, ForwardsToTheStoreInUse) {
    auto store = std::make_shared<PreferenceStore>();
    ASSERT_TRUE(store->Open(m_Folder / "preferences.db"));
    Preferences::Use(store);
    EXPECT_EQ(Preferences::Store(), store);

    EXPECT_TRUE(Preferences::SetInt("coins", 10));
    EXPECT_TRUE(Preferences::SetFloat("volume", 0.5f));
    EXPECT_TRUE(Preferences::SetString("name", "Ray"));
    EXPECT_TRUE(Preferences::Save());
    // Asking the store directly shows that the value landed there.
    EXPECT_EQ(store->GetInt("coins"), 10);
    EXPECT_FLOAT_EQ(Preferences::GetFloat("volume"), 0.5f);
    EXPECT_EQ(Preferences::GetString("name"), "Ray");

    EXPECT_TRUE(Preferences::DeleteKey("coins"));
    EXPECT_FALSE(Preferences::HasKey("coins"));
    EXPECT_TRUE(Preferences::DeleteAll());
    EXPECT_FALSE(store->HasKey("name"));
}

}  // namespace
}  // namespace engine
