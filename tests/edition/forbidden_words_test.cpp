/*
 * Tests how the word list is parsed and how nicknames are checked against it. The checks work on a
 * list read from the packaged folder and kept in static state, so the fixture resets that state
 * around each test. A test that needs its own list writes it before the first check; the last one
 * uses the list already in the packaged folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "edition/forbidden_words.h"
#include "engine/platform/app_folders.h"
#include "engine/platform/files.h"
#include "engine/testing/test_world.h"

namespace {

class ForbiddenWordsTest : public ::testing::Test {
protected:
    ForbiddenWordsTest() { ForbiddenWords::ResetForTests(); }
    ~ForbiddenWordsTest() override { ForbiddenWords::ResetForTests(); }

    // A packaged folder of the test's own, with the given word list (or none).
    void UseWordList(const std::optional<std::string>& text) {
        const auto packaged = world.persistentFolder() / "Data";
        // The folder is made even when no list is given, so that case tests a missing file and not
        // a missing folder.
        engine::Files::CreateFolders(packaged / "Resources");
        if (text) engine::Files::WriteAtomic(packaged / "Resources" / "ForbiddenWords", *text);
        engine::AppFolders::SetPackagedPath(packaged);
    }

    engine::testing::TestWorld world;
};

TEST_F(ForbiddenWordsTest, TheListSplitsOnlyAtTheIdeographicCommaAndSkipsCommentsAndEmptyLines) {
    struct Case {
        const char* text;
        std::set<std::string> words;
    };
    // In the first case the comment line is dropped whole although it holds a separator, and the
    // ASCII comma stays inside "乙 ,丙". The second starts with a byte order mark, which must not
    // stick to "abc", and its ideographic spaces are trimmed like ordinary ones. In the third a
    // leading space means the line is no comment.
    const Case cases[] = {
        {"-- a comment、not words\n\n甲、 乙 ,丙\n", {"甲", "乙 ,丙"}},
        {"\xEF\xBB\xBF" "abc\r\n  \r\n、、 de f 、\xE3\x80\x80 g\xE3\x80\x80\n", {"abc", "de f", "g"}},
        {" --not a comment、x", {"--not a comment", "x"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ForbiddenWords::ParseWordList(c.text), c.words);
    }
}

TEST_F(ForbiddenWordsTest, ANicknameContainingAnEntryInAnyCaseIsMasked) {
    UseWordList("abc、笨蛋\n-- other scripts\nÉcole、Привет\n");
    struct Case {
        const char* nickname;
        const char* shown;
    };
    // One match replaces the whole nickname with four asterisks, whatever its length. Case is
    // ignored beyond ASCII too, but accents count: "MY ÉCOLE" matches "École" and "ecole" does
    // not. Bytes that are not valid UTF-8 must not hide the "abc" after them.
    const Case cases[] = {
        {"xxABCxx", "****"}, {"ab c", "ab c"},         {"我是笨蛋", "****"}, {"笨", "笨"},
        {"MY ÉCOLE", "****"}, {"ecole", "ecole"},     {"привет!", "****"},  {"", ""},
        {"玩家", "玩家"},     {"\xFF\xFE" "abc", "****"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nickname);
        EXPECT_EQ(ForbiddenWords::CheckForbiddenWords(c.nickname), c.shown);
    }
}

TEST_F(ForbiddenWordsTest, AMissingListLetsEveryNicknamePassAndIsReportedOnce) {
    UseWordList(std::nullopt);
    EXPECT_EQ(ForbiddenWords::CheckForbiddenWords("idiot"), "idiot");
    EXPECT_FALSE(ForbiddenWords::isForbidden("笨蛋"));
    // Two checks were made, yet there is one warning.
    EXPECT_EQ(world.log().Count(engine::LogLevel::Warning, "ForbiddenWords"), 1);
}

TEST_F(ForbiddenWordsTest, AListWithoutEntriesIsReadAgainAtTheNextCheck) {
    UseWordList("-- nothing yet\n");
    EXPECT_FALSE(ForbiddenWords::isForbidden("abc"));
    // The file is replaced without a reset, so the match below shows that an empty list was not
    // kept as final.
    UseWordList("abc\n");
    EXPECT_TRUE(ForbiddenWords::isForbidden("xabcx"));
}

TEST_F(ForbiddenWordsTest, ThePackagedListHoldsChineseAndEnglishEntries) {
    EXPECT_EQ(ForbiddenWords::CheckForbiddenWords("我是傻瓜"), "****");
    EXPECT_EQ(ForbiddenWords::CheckForbiddenWords("Idiot99"), "****");
    EXPECT_EQ(ForbiddenWords::CheckForbiddenWords("玩家"), "玩家");
}

}  // namespace
