#include "engine/platform/preference_store.h"

#include <csignal>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "temp_folder.h"

namespace engine {
namespace {

class PreferenceStoreTest : public ::testing::Test {
protected:
    std::filesystem::path StorePath() const { return m_Folder / "nested" / "folders" / "preferences.db"; }

    testing::TempFolder m_Folder;
};

TEST_F(PreferenceStoreTest, ValuesSurviveReopening) {
    {
        PreferenceStore store;
        ASSERT_TRUE(store.Open(StorePath()));
        EXPECT_TRUE(store.SetInt("coins", -42));
        EXPECT_TRUE(store.SetFloat("volume", 0.25f));
        EXPECT_TRUE(store.SetString("name", "Ray"));
        EXPECT_TRUE(store.SetInt("coins", 1250));
    }
    PreferenceStore reopened;
    ASSERT_TRUE(reopened.Open(StorePath()));
    EXPECT_EQ(reopened.GetInt("coins"), 1250);
    EXPECT_FLOAT_EQ(reopened.GetFloat("volume"), 0.25f);
    EXPECT_EQ(reopened.GetString("name"), "Ray");
    EXPECT_EQ(reopened.GetInt("missing", 7), 7);
}

// The child reports each committed set through a pipe and is killed the moment the last report arrives, so
// nothing after the set (no close, no checkpoint) can have helped.
TEST_F(PreferenceStoreTest, KilledProcessLosesNothingAlreadySet) {
    int reports[2];
    ASSERT_EQ(pipe(reports), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(reports[0]);
        PreferenceStore store;
        const bool done = store.Open(StorePath()) && store.SetInt("level", 12) && store.SetString("skin", "gold") &&
                          store.SetFloat("best", 61.5f);
        const char report = done ? 'y' : 'n';
        if (write(reports[1], &report, 1) != 1) _exit(1);
        pause();
        _exit(0);
    }
    close(reports[1]);
    char report = 0;
    ASSERT_EQ(read(reports[0], &report, 1), 1);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(reports[0]);
    ASSERT_EQ(report, 'y');
    ASSERT_TRUE(WIFSIGNALED(status));

    PreferenceStore store;
    ASSERT_TRUE(store.Open(StorePath()));
    EXPECT_EQ(store.GetInt("level"), 12);
    EXPECT_EQ(store.GetString("skin"), "gold");
    EXPECT_FLOAT_EQ(store.GetFloat("best"), 61.5f);
}

TEST_F(PreferenceStoreTest, AwkwardKeysAndValuesRoundTrip) {
    const std::string megabyte(1 << 20, 'x');
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"it's \"quoted\"", "value with 'single' and \"double\" quotes"},
        {"a; DROP TABLE preferences; --", "'); DELETE FROM preferences; --"},
        {"玩家名字", "水上滑梯冠军"},
        {"empty value", ""},
        {megabyte, megabyte + "y"},
    };
    {
        PreferenceStore store;
        ASSERT_TRUE(store.Open(StorePath()));
        for (const auto& [key, value] : cases) EXPECT_TRUE(store.SetString(key, value));
    }
    PreferenceStore store;
    ASSERT_TRUE(store.Open(StorePath()));
    for (const auto& [key, value] : cases) {
        EXPECT_TRUE(store.HasKey(key)) << key.substr(0, 40);
        EXPECT_EQ(store.GetString(key, "default"), value) << key.substr(0, 40);
    }
}

TEST_F(PreferenceStoreTest, ReadingAnotherTypeGivesTheDefault) {
    PreferenceStore store;
    ASSERT_TRUE(store.Open(StorePath()));
    store.SetInt("count", 3);
    store.SetFloat("ratio", 2.0f);
    store.SetString("number", "5");

    EXPECT_FLOAT_EQ(store.GetFloat("count", -1.0f), -1.0f);
    EXPECT_EQ(store.GetString("count", "none"), "none");
    EXPECT_EQ(store.GetInt("ratio", -1), -1);
    EXPECT_EQ(store.GetInt("number", -1), -1);

    // A new type replaces the old one rather than living beside it.
    store.SetString("count", "three");
    EXPECT_EQ(store.GetInt("count", -1), -1);
    EXPECT_EQ(store.GetString("count"), "three");
}

TEST_F(PreferenceStoreTest, DeletesOneKeyOrAll) {
    PreferenceStore store;
    ASSERT_TRUE(store.Open(StorePath()));
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    store.SetString("c", "3");

    EXPECT_TRUE(store.DeleteKey("a"));
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_TRUE(store.HasKey("b"));
    EXPECT_TRUE(store.DeleteKey("never set"));

    EXPECT_TRUE(store.DeleteAll());
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_FALSE(store.HasKey("c"));
    EXPECT_TRUE(store.Flush());

    PreferenceStore reopened;
    ASSERT_TRUE(reopened.Open(StorePath()));
    EXPECT_FALSE(reopened.HasKey("b"));
}

TEST_F(PreferenceStoreTest, StoreThatCannotOpenReportsAndRefusesWrites) {
    ASSERT_TRUE(std::filesystem::create_directories(m_Folder / "a folder, not a file"));
    const std::pair<std::string, std::filesystem::path> unusable[] = {
        {"a folder", m_Folder / "a folder, not a file"},
        {"garbage file", m_Folder / "garbage.db"},
    };
    {
        std::FILE* garbage = std::fopen((m_Folder / "garbage.db").c_str(), "wb");
        ASSERT_NE(garbage, nullptr);
        std::fputs("this is not an SQLite database, only some text that is long enough to be read", garbage);
        std::fclose(garbage);
    }
    for (const auto& [what, path] : unusable) {
        LogCapture log;
        PreferenceStore store;
        EXPECT_FALSE(store.Open(path)) << what;
        EXPECT_GE(log.Count(LogLevel::Error, "Preference store: cannot"), 1) << what;
        EXPECT_FALSE(store.SetInt("k", 1)) << what;
        EXPECT_EQ(store.GetInt("k", 9), 9) << what;
        EXPECT_FALSE(store.HasKey("k")) << what;
    }
}

}  // namespace
}  // namespace engine
