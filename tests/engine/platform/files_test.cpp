#include "engine/platform/files.h"

#include <gtest/gtest.h>

#include "temp_folder.h"

namespace engine {
namespace {

using namespace std::string_literals;

TEST(FilesTest, ConfineToKeepsOutsideNamesInsideTheFolder) {
    const std::filesystem::path folder = "/data/downloads";
    struct Case {
        std::string name;
        std::optional<std::filesystem::path> expected;
    };
    const Case cases[] = {
        {"ad.png", folder / "ad.png"},
        {"images/ad.png", folder / "images" / "ad.png"},
        {"./images//ad.png", folder / "images" / "ad.png"},
        {"images/", folder / "images"},
        {"", std::nullopt},
        {".", std::nullopt},
        {"..", std::nullopt},
        {"../secrets", std::nullopt},
        {"a/../../b", std::nullopt},
        {"a/../b", std::nullopt},
        {"/etc/passwd", std::nullopt},
        {"//server/share", std::nullopt},
        {"..\\..\\windows", std::nullopt},
        {"evil\0.png"s, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(Files::ConfineTo(folder, c.name), c.expected) << '"' << c.name << '"';
    EXPECT_EQ(Files::ConfineTo("/data/downloads/", "ad.png"), folder / "ad.png");
}

TEST(FilesTest, ConfineToMakesARelativeFolderAbsolute) {
    EXPECT_EQ(Files::ConfineTo(".", "ad.png"), std::filesystem::current_path() / "ad.png");
}

TEST(FilesTest, WriteAtomicCreatesFoldersReplacesContentAndLeavesNoTemporaryFile) {
    testing::TempFolder folder;
    const std::filesystem::path path = folder / "deep" / "er" / "save.json";
    ASSERT_TRUE(Files::WriteAtomic(path, std::string_view("first")));
    const std::vector<std::uint8_t> bytes = {0, 1, 2, 255};
    ASSERT_TRUE(Files::WriteAtomic(path, std::span<const std::uint8_t>(bytes)));

    EXPECT_EQ(Files::ReadBytes(path), bytes);
    std::vector<std::filesystem::path> entries;
    for (const auto& entry : std::filesystem::directory_iterator(path.parent_path())) entries.push_back(entry.path());
    EXPECT_EQ(entries, std::vector<std::filesystem::path>{path});
}

TEST(FilesTest, WriteAtomicIntoAFileInsteadOfAFolderFails) {
    testing::TempFolder folder;
    ASSERT_TRUE(Files::WriteAtomic(folder / "plain", std::string_view("x")));
    EXPECT_FALSE(Files::WriteAtomic(folder / "plain" / "child.txt", std::string_view("y")));
}

TEST(FilesTest, ReadsDeletesAndReportsMissingFiles) {
    testing::TempFolder folder;
    const std::filesystem::path text = folder / "notes" / "a.txt";
    EXPECT_EQ(Files::ReadText(text), std::nullopt);
    EXPECT_EQ(Files::ReadBytes(text), std::nullopt);

    ASSERT_TRUE(Files::WriteAtomic(text, std::string_view("line 1\nline 2\n")));
    EXPECT_TRUE(Files::Exists(text));
    EXPECT_EQ(Files::ReadText(text), "line 1\nline 2\n");

    EXPECT_TRUE(Files::Delete(text));
    EXPECT_FALSE(Files::Exists(text));
    EXPECT_TRUE(Files::Delete(text));

    ASSERT_TRUE(Files::CreateFolders(folder / "notes" / "x" / "y"));
    EXPECT_TRUE(Files::DeleteFolder(folder / "notes"));
    EXPECT_FALSE(Files::Exists(folder / "notes"));
}

}  // namespace
}  // namespace engine
