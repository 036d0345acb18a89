/*
 * Checks that coroutines started from outside run on one shared host object, which is created on
 * demand and replaced once its object has been destroyed.
 */
#include "liveops/support/coroutine_manager.h"

#include <gtest/gtest.h>

#include "engine/core/find.h"
#include "engine/core/object.h"
#include "engine/testing/test_world.h"

namespace {

using Pelmak::Coroutines::CoroutineManager;

// Counts its resumptions through a reference, so the counter must outlive the last one.
engine::Routine Count(int& steps) {
    for (;;) {
        ++steps;
        co_await engine::NextFrame();
    }
}

TEST(CoroutineManagerTest, OneHostUntilItsObjectGoes) {
    engine::testing::TestWorld world;
    CoroutineManager& host = CoroutineManager::Instance();
    EXPECT_EQ(&CoroutineManager::Instance(), &host);
    EXPECT_EQ(host.object().name(), "[CoroutineManager]");
    int steps = 0;
    const auto handle = host.StartExternalCoroutine(Count(steps));
    world.Step(2);
    // The routine runs to its first wait as soon as it is started, and the two steps add two more:
    // 1 + 2 = 3.
    EXPECT_EQ(steps, 3);
    engine::Destroy(&host.object());
    EXPECT_FALSE(host.StartExternalCoroutine(Count(steps)));  // the host is on its way out
    world.Step();
    EXPECT_FALSE(handle.IsRunning());
    CoroutineManager::Instance();
    EXPECT_EQ(engine::FindObjectsOfType<CoroutineManager>().size(), 1u);
}

TEST(CoroutineManagerTest, DelayedStartWaitsAtLeastOneStep) {
    engine::testing::TestWorld world;
    int steps = 0;
    CoroutineManager::Instance().StartExternalCoroutineDelayed(Count(steps), 0.0f);
    // Even a delay of zero must not run the routine inside the call.
    EXPECT_EQ(steps, 0);
    world.Step();
    EXPECT_EQ(steps, 1);
}

}  // namespace
