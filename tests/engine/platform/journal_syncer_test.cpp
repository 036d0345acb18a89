#include "engine/platform/journal_syncer.h"

#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "temp_folder.h"

namespace engine {
namespace {

TEST(JournalSyncerTest, SyncsAFileAndTakesAMissingOneAsNothingToSync) {
    testing::TempFolder folder;
    std::ofstream(folder / "journal") << "commits";
    LogCapture log;
    for (const char* name : {"journal", "not-yet-created"}) {
        JournalSyncer syncer(folder / name);
        syncer.Request();
        syncer.WaitUntilDone();
        EXPECT_EQ(syncer.TakeFailure(), std::nullopt) << name;
    }
    EXPECT_EQ(log.Count(LogLevel::Error, "sync"), 0);
}

// The caller learns of a failed sync at its next look, once, while the log has it as it happens.
TEST(JournalSyncerTest, AFailedSyncIsLoggedAndReportedOnce) {
    testing::TempFolder folder;
    std::ofstream(folder / "file") << "not a folder";
    LogCapture log;
    JournalSyncer syncer(folder / "file" / "journal");
    syncer.Request();
    syncer.WaitUntilDone();
    const std::optional<std::string> failure = syncer.TakeFailure();
    ASSERT_TRUE(failure.has_value());
    EXPECT_FALSE(failure->empty());
    EXPECT_EQ(syncer.TakeFailure(), std::nullopt);
    EXPECT_EQ(log.Count(LogLevel::Error, "Cannot sync"), 1);
}

// Whoever closes the store right after a flush still has that flush's sync done.
TEST(JournalSyncerTest, ARequestIsServedBeforeTheSyncerGoes) {
    testing::TempFolder folder;
    std::ofstream(folder / "file") << "not a folder";
    LogCapture log;
    JournalSyncer(folder / "file" / "journal").Request();
    EXPECT_EQ(log.Count(LogLevel::Error, "Cannot sync"), 1);
}

}  // namespace
}  // namespace engine
