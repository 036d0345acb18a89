#include <gtest/gtest.h>

#include <utility>

#include "engine/testing/test_world.h"

namespace engine {
namespace {

int g_Visited = 0;

template <int N>
class LateSystem : public WorldSystem {
public:
    void OnRender() override { ++g_Visited; }
};

// Asks for systems that do not exist yet in the middle of a hook, as a renderer asks for the canvases.
class MakingSystem : public WorldSystem {
public:
    void OnRender() override { MakeAll(std::make_integer_sequence<int, 16>{}); }

private:
    template <int... N>
    static void MakeAll(std::integer_sequence<int, N...>) {
        (World::Current().System<LateSystem<N>>(), ...);
    }
};

TEST(WorldSystemsTest, ASystemMadeDuringAHookJoinsTheSameWalk) {
    testing::TestWorld world;
    world.world().System<MakingSystem>();
    g_Visited = 0;
    world.Step();
    EXPECT_EQ(g_Visited, 16);
    world.Step();
    EXPECT_EQ(g_Visited, 32);
}

}  // namespace
}  // namespace engine
