/*
 * Checks that ChestManager takes its key count from the preference once and then keeps it, and
 * that it has none when nothing was saved.
 */
#include <gtest/gtest.h>

#include "engine/platform/preferences.h"
#include "engine/testing/test_world.h"
#include "liveops/chest/chest_manager.h"

namespace {

using Pelmak::Chest::ChestManager;

class KeyStoreTest : public ::testing::Test {
protected:
    // The state is static, so it is cleared on both sides of a test, each time while the world
    // member exists.
    KeyStoreTest() { ChestManager::ResetState(); }
    ~KeyStoreTest() override { ChestManager::ResetState(); }

    engine::testing::TestWorld m_World;
};

TEST_F(KeyStoreTest, KeysAreReadOnceFromTheirPreference) {
    engine::Preferences::SetInt("pelmak:chest:keys", 2);
    EXPECT_EQ(ChestManager::Keys(), 2);
    engine::Preferences::SetInt("pelmak:chest:keys", 5);
    // The 5 is stored but must go unseen, as the first read already fixed the count at 2.
    EXPECT_EQ(ChestManager::Keys(), 2);
    EXPECT_FALSE(ChestManager::HasKeyBeenRewarded);
}

TEST_F(KeyStoreTest, NoSavedKeysIsNone) { EXPECT_EQ(ChestManager::Keys(), 0); }

}  // namespace
