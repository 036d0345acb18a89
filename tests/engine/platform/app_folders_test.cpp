#include "engine/platform/app_folders.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "fake_environment.h"

namespace engine {
namespace {

class AppFoldersTest : public ::testing::Test {
protected:
    void SetUp() override { AppFolders::ResetForTests(); }
    void TearDown() override { AppFolders::ResetForTests(); }

    testing::FakeEnvironment m_Environment;
};

TEST_F(AppFoldersTest, PersistentPathFollowsXdgThenHomeUnlessSetExplicitly) {
    m_Environment.Use({{"XDG_DATA_HOME", "/xdg/data"}, {"HOME", "/home/ray"}});
    EXPECT_EQ(AppFolders::PersistentPath(), "/xdg/data/kestrune");

    m_Environment.Use({{"XDG_DATA_HOME", "relative/data"}, {"HOME", "/home/ray"}});
    EXPECT_EQ(AppFolders::PersistentPath(), "/home/ray/.local/share/kestrune");

    m_Environment.Use({{"XDG_DATA_HOME", ""}, {"HOME", "/home/ray"}});
    EXPECT_EQ(AppFolders::PersistentPath(), "/home/ray/.local/share/kestrune");

    AppFolders::SetPersistentPath("/tmp/chosen");
    EXPECT_EQ(AppFolders::PersistentPath(), "/tmp/chosen");
}

TEST_F(AppFoldersTest, PackagedPathPrefersExplicitThenEnvironment) {
    m_Environment.Use({{"KESTRUNE_DATA", "/opt/kestrune/Data"}});
    EXPECT_EQ(AppFolders::PackagedPath(), "/opt/kestrune/Data");
    AppFolders::SetPackagedPath("/mnt/Data");
    EXPECT_EQ(AppFolders::PackagedPath(), "/mnt/Data");
}

TEST_F(AppFoldersTest, PackagedPathBesideTheExecutableIsADataFolderOrNothing) {
    LogCapture log;
    const std::filesystem::path found = AppFolders::PackagedPath();
    if (found.empty()) {
        EXPECT_EQ(log.Count(LogLevel::Warning, "no packaged Data folder"), 1);
    } else {
        EXPECT_EQ(found.filename(), "Data");
        EXPECT_TRUE(std::filesystem::is_directory(found));
    }
}

TEST_F(AppFoldersTest, DevelopmentFlagAndQuitRequest) {
    AppFolders::SetDevelopmentBuild(true);
    EXPECT_TRUE(AppFolders::IsDevelopmentBuild());
    AppFolders::SetDevelopmentBuild(false);
    EXPECT_FALSE(AppFolders::IsDevelopmentBuild());

    EXPECT_FALSE(AppFolders::QuitRequested());
    AppFolders::Quit();
    EXPECT_TRUE(AppFolders::QuitRequested());
    EXPECT_EQ(AppFolders::PlatformName(), "Linux");
}

TEST_F(AppFoldersTest, OnlyWellFormedWebAddressesAreOpenable) {
    const std::pair<std::string, bool> cases[] = {
        {"https://example.org/privacy?lang=en#top", true},
        {"http://127.0.0.1:8080/", true},
        {"HTTPS://EXAMPLE.ORG", true},
        {"https://user@example.org/", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://example.org/a page", false},
        {"https://example.org/\ttab", false},
        {"https://example.org/\n", false},
        {"https://example.org/\x7f", false},
        {"https://例子.org/", false},
        {"https:///path-without-host", false},
        {"https://:8080/", false},
        {"ftp://example.org/", false},
        {"httpx://example.org/", false},
        {"example.org", false},
        {"", false},
        {"--help", false},
    };
    for (const auto& [url, openable] : cases) EXPECT_EQ(AppFolders::IsOpenableUrl(url), openable) << url;
}

TEST_F(AppFoldersTest, OpenURLLaunchesOnlyOpenableAddresses) {
    std::vector<std::string> launched;
    AppFolders::UseUrlLauncher([&](const std::string& url) {
        launched.push_back(url);
        return true;
    });
    LogCapture log;
    EXPECT_FALSE(AppFolders::OpenURL("file:///etc/passwd"));
    EXPECT_FALSE(AppFolders::OpenURL("javascript:alert(1)"));
    EXPECT_FALSE(AppFolders::OpenURL("https://example.org/a b"));
    EXPECT_EQ(log.Count(LogLevel::Warning, "refusing to open"), 3);
    EXPECT_TRUE(launched.empty());

    EXPECT_TRUE(AppFolders::OpenURL("https://example.org/more-games"));
    EXPECT_EQ(launched, std::vector<std::string>{"https://example.org/more-games"});
}

}  // namespace
}  // namespace engine
