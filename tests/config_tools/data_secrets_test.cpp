#include <filesystem>

#include <gtest/gtest.h>

#include "engine/platform/files.h"

namespace {

// Keys live in the user's configuration folder; nothing the game packages may hold one.
TEST(DataSecretsTest, NoPackagedFileHoldsAKey) {
    const std::filesystem::path data = KESTRUNE_SOURCE_DATA;
    ASSERT_TRUE(std::filesystem::is_directory(data));
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data)) {
        if (!entry.is_regular_file()) continue;
        const std::string text = engine::Files::ReadText(entry.path()).value_or("");
        EXPECT_EQ(text.find("secretAccessKey"), std::string::npos) << entry.path();
        EXPECT_EQ(text.find("private_key"), std::string::npos) << entry.path();
    }
}

}  // namespace
