/*
 * Covers the lookup and activation of a SingletonMB, the test switches that follow from a channel
 * name, and the phase change of FSMManager. The singleton and phase tests build their objects in a
 * test world of their own. The channel tests need no world but work on static flags, which they
 * set before each call.
 */
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/testing/test_world.h"
#include "flow/base/singleton_mb.h"
#include "flow/fsm_manager.h"
#include "flow/game_test.h"
#include "tests/param_name.h"

namespace {

// Counts the calls of its destroy hook. The counter is static and outlives each test's world, so a
// test sets it to zero before it counts.
class Manager : public SingletonMB<Manager> {
public:
    static inline int destroyCalls = 0;

protected:
    void OnDestroySpecific() override { ++destroyCalls; }
};

class SubManager : public Manager {};

// Has to match the warning logged when the lookup finds more than one instance, as it does with
// the two made below.
constexpr const char* kSeveral = "Il y a plusieurs managers du meme type sur la scène : Manager";

TEST(SingletonMBTest, LookupFindsCachesAndSearchesAgainAfterDestruction) {
    engine::testing::TestWorld world;
    EXPECT_EQ(Manager::Instance(), nullptr) << "none: nothing, and nothing made";
    engine::Object::Create("sub")->AddComponent<SubManager>();
    EXPECT_EQ(Manager::Instance(), nullptr) << "a derived type is not exactly the type";

    Manager* first = engine::Object::Create("first")->AddComponent<Manager>();
    Manager* second = engine::Object::Create("second")->AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), first);
    EXPECT_EQ(world.log().Count(engine::LogLevel::Warning, kSeveral), 1);
    EXPECT_EQ(Manager::Instance(), first);
    EXPECT_EQ(world.log().Count(kSeveral), 1) << "the cached instance is returned without a second warning";

    Manager::destroyCalls = 0;
    engine::Destroy(&first->object());
    // After this step the hook has run and the cached instance is gone, so the next lookup has to
    // search again and finds the second.
    world.Step();
    EXPECT_EQ(Manager::destroyCalls, 1);
    EXPECT_EQ(Manager::Instance(), second);
}

TEST(SingletonMBTest, SetActiveShowsAndHidesTheInstance) {
    engine::testing::TestWorld world;
    Manager* manager = engine::Object::Create("m")->AddComponent<Manager>();
    ASSERT_EQ(Manager::Instance(), manager);
    Manager::SetActive(false);
    EXPECT_FALSE(manager->object().activeSelf());
    // Works on an object that is inactive by now, so the instance must stay reachable after it was
    // hidden.
    Manager::SetActive(true);
    EXPECT_TRUE(manager->object().activeSelf());
}

// The two flags are the values expected once the name is applied. The name is printed in quotes so
// that the empty one can still be seen.
struct ChannelCase {
    const char* name;
    bool isEnabled;
    bool isTestAd;
    friend void PrintTo(const ChannelCase& c, std::ostream* os) { *os << '"' << c.name << '"'; }
};

class ChannelNameTest : public ::testing::TestWithParam<ChannelCase> {};

TEST_P(ChannelNameTest, TestSwitchesFollowTheChannelName) {
    // Both start as true, so the cases that expect false prove that the call clears the switches.
    GameTest::isEnabled = GameTest::isTestAd = true;
    GameTest::ApplyChannelName(GetParam().name);
    EXPECT_EQ(GameTest::isEnabled, GetParam().isEnabled);
    EXPECT_EQ(GameTest::isTestAd, GetParam().isTestAd);
}

INSTANTIATE_TEST_SUITE_P(Names, ChannelNameTest,
                         ::testing::Values(ChannelCase{"testad", true, true}, ChannelCase{"test", true, false},
                                           ChannelCase{"huawei", false, false},
                                           ChannelCase{"", false, false},  // no test channel: no test rights
                                           ChannelCase{"TEST", false, false}),
                         test_names::ByName());

TEST(FSMManagerTest, ChangePhaseStoresBeforeTellingTheListener) {
    engine::testing::TestWorld world;
    FSMManager* fsm = engine::Object::Create("fsm")->AddComponent<FSMManager>();
    // No listener is set yet, which shows that a phase change works without one.
    fsm->ChangePhase(GamePhase::SHOP);
    EXPECT_EQ(fsm->CurrentPhase(), GamePhase::SHOP);
    GamePhase seen = GamePhase::MAIN_MENU;
    GamePhase currentWhenCalled = GamePhase::MAIN_MENU;
    fsm->OnGamePhaseChanged = [&](GamePhase phase) {
        seen = phase;
        // Read from inside the listener: SHOP here would mean that the listener was told before
        // the new phase was stored.
        currentWhenCalled = fsm->CurrentPhase();
    };
    fsm->ChangePhase(GamePhase::GAME);
    EXPECT_EQ(seen, GamePhase::GAME);
    EXPECT_EQ(currentWhenCalled, GamePhase::GAME);
}

}  // namespace
