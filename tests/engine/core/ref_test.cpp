#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/testing/test_world.h"

namespace engine {
namespace {

class Probe : public Component {
public:
    int value = 7;
};

// A missing view or peer must stop the run with the type's name, not crash somewhere past a null pointer.
TEST(RefDeathTest, ReachingThroughAnEmptyRefFailsNamingTheType) {
#if defined(KESTRUNE_NO_ASSERTS)
    GTEST_SKIP() << "a release build compiles the check out";
#endif
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    testing::TestWorld world;
    Object* object = Object::Create("probe");
    Ref<Probe> destroyed = object->AddComponent<Probe>();
    EXPECT_EQ(destroyed->value, 7);
    Destroy(object);
    world.Step();
    const Ref<Probe> neverSet;
    EXPECT_DEATH((void)destroyed->value, "Ref<Probe> has no live target");
    EXPECT_DEATH((void)(*neverSet).value, "Ref<Probe> has no live target");
}

}  // namespace
}  // namespace engine
