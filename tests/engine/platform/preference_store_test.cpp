/*
 * Drives PreferenceStore through reopening, a killed process, awkward texts, changes of type,
 * deletion and damaged files. Where it matters that a value is on disk, a second store opened on
 * the same path reads it back, so the answer comes from the file and not from the first object.
 * Other checks go round the store altogether: they compare file bytes, measure the journal or read
 * rows through a separate SQLite connection.
 */
#include "engine/platform/preference_store.h"

#include <csignal>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "raw_preferences.h"
#include "temp_folder.h"

namespace engine {
namespace {

// Each test gets its own fixture object and so its own folder, which keeps stores of different
// tests apart.
class PreferenceStoreTest : public ::testing::Test {
protected:
    // Neither "nested" nor "folders" exists in a fresh folder, so a successful Open also shows
    // that the missing parents are created.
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
        // The second set of "coins" must replace -42, so the reopened store has one answer, 1250.
        EXPECT_TRUE(store.SetInt("coins", 1250));
    }
    PreferenceStore reopened;
    ASSERT_TRUE(reopened.Open(StorePath()));
    EXPECT_EQ(reopened.GetInt("coins"), 1250);
    EXPECT_FLOAT_EQ(reopened.GetFloat("volume"), 0.25f);
    EXPECT_EQ(reopened.GetString("name"), "Ray");
    // The fallback is returned only because the key is absent; the other reads above pass none.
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
        // After the fork both processes hold both pipe ends, and each closes the one it does not
        // use.
        close(reports[0]);
        PreferenceStore store;
        // The chain stops at the first failure and reports 'n'. The last set comes after the
        // flush, so "best" shows that a value survives the kill without a flush of its own.
        const bool done = store.Open(StorePath()) && store.SetInt("level", 12) && store.SetString("skin", "gold") &&
                          store.Flush() && store.SetFloat("best", 61.5f);
        const char report = done ? 'y' : 'n';
        // _exit skips the destructors and exit handlers the child inherited from the test process,
        // which would otherwise close the store or run the parent's cleanup twice.
        if (write(reports[1], &report, 1) != 1) _exit(1);
        // Waiting here keeps the store object alive and open until the signal arrives; returning
        // would run its destructor.
        pause();
        _exit(0);
    }
    // With the parent's write end closed, a child that dies before reporting gives read an end of
    // file, and the assertion fails instead of the test hanging.
    close(reports[1]);
    char report = 0;
    ASSERT_EQ(read(reports[0], &report, 1), 1);
    kill(child, SIGKILL);
    int status = 0;
    // Waiting until the child is gone means its file locks are released before the store is opened
    // again below.
    waitpid(child, &status, 0);
    close(reports[0]);
    // Looked at only after the child has been killed and reaped, so a failed report does not leave
    // a paused process behind.
    ASSERT_EQ(report, 'y');
    ASSERT_TRUE(WIFSIGNALED(status));

    PreferenceStore store;
    ASSERT_TRUE(store.Open(StorePath()));
    EXPECT_EQ(store.GetInt("level"), 12);
    EXPECT_EQ(store.GetString("skin"), "gold");
    EXPECT_FLOAT_EQ(store.GetFloat("best"), 61.5f);
}

TEST_F(PreferenceStoreTest, AwkwardKeysAndValuesRoundTrip) {
    // 1 << 20 is 1,048,576 characters, used both as a key and, with one more, as a value.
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
        // The key is cut to 40 characters in the message, or a failure would print the whole
        // megabyte.
        EXPECT_TRUE(store.HasKey(key)) << key.substr(0, 40);
        // The fallback differs from every stored value, so the empty text must come back as a
        // stored value and cannot be mistaken for a missing key.
        EXPECT_EQ(store.GetString(key, "default"), value) << key.substr(0, 40);
    }
}

TEST_F(PreferenceStoreTest, ReadingAnotherTypeGivesTheDefault) {
    PreferenceStore store;
    ASSERT_TRUE(store.Open(StorePath()));
    store.SetInt("count", 3);
    store.SetFloat("ratio", 2.0f);
    store.SetString("number", "5");

    // There is no conversion between types, even where one would lose nothing: the int 3 is not
    // read as 3.0, nor the text "5" as 5.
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
    // Deleting a key that does not exist counts as success, since the key is absent afterwards
    // either way.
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
    const std::filesystem::path folder = m_Folder / "a folder, not a file";
    // A folder standing where the database file should be makes the open fail without anything
    // being damaged.
    ASSERT_TRUE(std::filesystem::create_directories(folder));
    LogCapture log;
    PreferenceStore store;
    EXPECT_FALSE(store.Open(folder));
    EXPECT_GE(log.Count(LogLevel::Error, "Preference store: cannot"), 1);
    EXPECT_FALSE(store.SetInt("k", 1));
    // A store that failed to open still answers reads with the caller's fallback.
    EXPECT_EQ(store.GetInt("k", 9), 9);
    EXPECT_FALSE(store.HasKey("k"));
    EXPECT_TRUE(std::filesystem::is_directory(folder)) << "nothing is moved aside that is not a damaged store";
}

std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Opening for both reading and writing keeps the existing content, so bytes can be replaced in the
// middle of a file; it fails when the file is missing, and the second open then creates it. With
// an offset of 4096 the first 4096 bytes stay as they were.
void WriteBytes(const std::filesystem::path& path, const std::string& bytes, std::streamoff offset = 0) {
    std::fstream out(path, std::ios::binary | std::ios::in | std::ios::out);
    if (!out) out.open(path, std::ios::binary | std::ios::out);
    out.seekp(offset);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

TEST_F(PreferenceStoreTest, ADamagedStoreIsKeptAsideAndANewOneStarted) {
    const std::filesystem::path path = StorePath();
    std::filesystem::create_directories(path.parent_path());
    // The damages run in this order on one path. The second starts from the healthy store that the
    // first round left behind, fills it and then damages it.
    const std::pair<const char*, std::function<void()>> damages[] = {
        {"not a database", [&] { WriteBytes(path, "this is not an SQLite database, only some text long enough to read"); }},
        {"damaged pages",
         [&] {
             {
                 PreferenceStore store;
                 ASSERT_TRUE(store.Open(path));
                 // 400 values of 100 characters are 40,000 bytes, far more than fits before the
                 // overwritten range. The block ends the store before its file is changed from
                 // outside.
                 for (int i = 0; i < 400; ++i) store.SetString("key " + std::to_string(i), std::string(100, 'v'));
             }
             // The SQLite header lies in the first 100 bytes and stays whole, so the file still
             // looks like a database and the damage shows only further in.
             WriteBytes(path, std::string(4096, '\xff'), 4096);
         }},
    };
    std::vector<std::filesystem::path> keptFiles;
    for (const auto& [what, damage] : damages) {
        damage();
        // Read before Open, because afterwards the path holds the new store and the old bytes are
        // under another name.
        const std::string damagedBytes = FileBytes(path);
        LogCapture log;
        {
            PreferenceStore store;
            ASSERT_TRUE(store.Open(path)) << what;
            const std::filesystem::path kept = store.SetAsidePath();
            EXPECT_EQ(kept.parent_path(), path.parent_path()) << what;
            EXPECT_EQ(kept.filename().string().rfind("preferences.db.broken-", 0), 0u) << kept;
            EXPECT_EQ(FileBytes(kept), damagedBytes) << what;
            keptFiles.push_back(kept);
            // The replacement starts empty; keys written before the damage are not carried over.
            EXPECT_FALSE(store.HasKey("key 1")) << what;
            EXPECT_TRUE(store.SetInt("after", 5)) << what;
        }
        EXPECT_EQ(log.Count(LogLevel::Error, ""), 1) << what << ": one line tells of it";
        EXPECT_EQ(log.Count(LogLevel::Error, "could not be read; it is kept as"), 1) << what;
        PreferenceStore reopened;
        ASSERT_TRUE(reopened.Open(path)) << what;
        EXPECT_EQ(reopened.GetInt("after"), 5) << what;
        // The set-aside path belongs to the open that moved a file, so a later open of the healthy
        // store has none.
        EXPECT_TRUE(reopened.SetAsidePath().empty()) << what;
    }
    EXPECT_NE(keptFiles[0], keptFiles[1]) << "a second damaged store does not replace the first one kept";
    EXPECT_TRUE(std::filesystem::exists(keptFiles[0]));
}

// A value set again as it stands adds nothing to the journal, and a flush with nothing new has nothing to sync;
// a change of type or of value still lands and is flushed.
TEST_F(PreferenceStoreTest, SettingWhatIsStoredWritesNothing) {
    PreferenceStore store;
    ASSERT_TRUE(store.Open(StorePath()));
    // SQLite's write-ahead log sits beside the database under the same name with "-wal" added, and
    // new commits are appended to it. Its size therefore shows whether a set wrote anything.
    const std::filesystem::path journal = StorePath().string() + "-wal";
    ASSERT_TRUE(store.SetInt("counter", 3));
    ASSERT_TRUE(store.SetString("name", "Ray"));
    ASSERT_TRUE(store.Flush());
    const std::uintmax_t flushedSize = std::filesystem::file_size(journal);

    EXPECT_TRUE(store.SetInt("counter", 3));
    EXPECT_TRUE(store.SetString("name", "Ray"));
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(std::filesystem::file_size(journal), flushedSize);

    // The number is still 3 and only the type differs, which has to count as a change.
    EXPECT_TRUE(store.SetFloat("counter", 3.0f));
    EXPECT_GT(std::filesystem::file_size(journal), flushedSize);
    EXPECT_EQ(store.KindOf("counter"), PreferenceStore::Kind::Float);
    EXPECT_TRUE(store.Flush());
    EXPECT_TRUE(store.SetString("name", "Ray2"));
    EXPECT_TRUE(store.Flush());

    PreferenceStore reopened;
    ASSERT_TRUE(reopened.Open(StorePath()));
    EXPECT_FLOAT_EQ(reopened.GetFloat("counter"), 3.0f);
    EXPECT_EQ(reopened.GetString("name"), "Ray2");
}

TEST_F(PreferenceStoreTest, KindOfTellsWhatAKeyHoldsAndCopyKeyKeepsItAsStored) {
    using Kind = PreferenceStore::Kind;
    PreferenceStore store;
    ASSERT_TRUE(store.Open(StorePath()));
    store.SetInt("int", 3);
    store.SetFloat("float", 1.5f);
    store.SetString("string", "x");
    // A second connection to the same file, open together with the store, so rows can be planted
    // that the store's own setters would not write.
    testing::RawPreferences raw(StorePath());
    // Each row breaks the match of tag and value in its own way: a null and a blob under tag 3, a
    // tag of 9, and text under tag 1.
    raw.Execute("INSERT INTO preferences VALUES ('null', 3, NULL), ('blob', 3, x'00ff'), ('unknown tag', 9, 'x'), "
                "('text under the int tag', 1, 'abc')");
    const std::pair<const char*, Kind> cases[] = {
        {"int", Kind::Int},           {"float", Kind::Float},       {"string", Kind::String},
        {"null", Kind::Unreadable},   {"blob", Kind::Unreadable},   {"unknown tag", Kind::Unreadable},
        {"text under the int tag", Kind::Unreadable},
    };
    for (const auto& [key, kind] : cases) {
        EXPECT_EQ(store.KindOf(key), kind) << key;
        const std::string copy = std::string(key) + " copy";
        EXPECT_TRUE(store.CopyKey(key, copy)) << key;
        // Comparing tag, storage class and bytes shows that the copy was not passed through a
        // typed getter, which could not carry the unreadable rows.
        EXPECT_EQ(raw.Row(copy), raw.Row(key)) << key;
    }
    EXPECT_EQ(raw.Row("blob copy"), "3 blob 00FF");
    EXPECT_EQ(store.KindOf("absent"), Kind::Absent);
    // The target exists and holds 3, so a copy that cleared it before looking for the source would
    // be caught below.
    EXPECT_FALSE(store.CopyKey("absent", "int"));
    EXPECT_EQ(store.GetInt("int"), 3) << "copying nothing leaves the target alone";
}

}  // namespace
}  // namespace engine
