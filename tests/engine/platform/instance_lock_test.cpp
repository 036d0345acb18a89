#include "engine/platform/instance_lock.h"

#include <fstream>
#include <optional>

#include <gtest/gtest.h>

#include "temp_folder.h"

namespace engine {
namespace {

using Result = InstanceLock::Result;

TEST(InstanceLock, OneHolderPerFolderUntilItLetsGo) {
    testing::TempFolder folder;
    std::optional<InstanceLock> first(std::in_place);
    InstanceLock second;
    InstanceLock elsewhere;
    EXPECT_EQ(first->Lock(folder / "data" / "new"), Result::Held) << "a missing folder is made";
    EXPECT_EQ(second.Lock(folder / "data" / "new"), Result::InUse);
    EXPECT_EQ(second.Lock(folder / "data" / "new" / "."), Result::InUse) << "the folder, however it is spelled";
    EXPECT_EQ(elsewhere.Lock(folder / "other"), Result::Held);
    first.reset();
    EXPECT_EQ(second.Lock(folder / "data" / "new"), Result::Held);
}

TEST(InstanceLock, AFolderThatCannotBeMadeFailsWithItsReason) {
    testing::TempFolder folder;
    std::ofstream(folder / "a file").put('x');
    InstanceLock lock;
    EXPECT_EQ(lock.Lock(folder / "a file" / "data"), Result::Failed);
    EXPECT_FALSE(lock.FailureReason().empty());
}

}  // namespace
}  // namespace engine
