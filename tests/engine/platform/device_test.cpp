#include "engine/platform/device.h"

#include <gtest/gtest.h>

#include "fake_environment.h"

namespace engine {
namespace {

class DeviceTest : public ::testing::Test {
protected:
    testing::FakeEnvironment m_Environment;
};

TEST_F(DeviceTest, DesktopIsNotAndroid) {
    EXPECT_EQ(Device::AndroidApiLevel(), std::nullopt);
    EXPECT_EQ(Device::Platform(), "Linux");
}

TEST_F(DeviceTest, LanguageTagsFromLocaleNames) {
    const std::pair<const char*, const char*> cases[] = {
        {"zh_CN.UTF-8", "zh-CN"}, {"en_US", "en-US"},        {"de", "de"},
        {"pt_BR.utf8@euro", "pt-BR"}, {"sr_RS@latin", "sr-RS"}, {"zh_hant_tw", "zh-Hant-TW"},
        {"es-419", "es-419"},       {"C", "en"},              {"C.UTF-8", "en"},
        {"POSIX", "en"},            {"", "en"},               {"/usr/share/locale", "en"},
        {"e1_US", "en"},            {"en_U$", "en"},
    };
    for (const auto& [locale, tag] : cases) EXPECT_EQ(Device::LanguageTagOf(locale), tag) << locale;
}

TEST_F(DeviceTest, LanguageNamesInOneWord) {
    const std::pair<const char*, const char*> cases[] = {
        {"en-US", "English"}, {"de", "German"}, {"zh-CN", "ChineseSimplified"}, {"zh-TW", "ChineseTraditional"},
        {"zh", "Chinese"}, {"hr-HR", "SerboCroatian"}, {"nb-NO", "Norwegian"}, {"tlh", "Unknown"}};
    for (const auto& [tag, name] : cases) EXPECT_EQ(Device::LanguageNameOf(tag), name) << tag;
}

TEST_F(DeviceTest, SystemLanguageReadsTheLocaleVariablesInOrder) {
    struct Case {
        std::map<std::string, std::string> environment;
        const char* language;
    };
    const Case cases[] = {
        {{{"LC_ALL", "fr_FR.UTF-8"}, {"LC_MESSAGES", "de_DE"}, {"LANG", "ja_JP"}}, "fr-FR"},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", "de_DE"}, {"LANG", "ja_JP"}}, "de-DE"},
        {{{"LANG", "zh_CN.UTF-8"}, {"LANGUAGE", "ko_KR"}}, "zh-CN"},
        {{{"LANGUAGE", "ko_KR:en_US"}}, "ko-KR"},
        {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "ko_KR"}}, "en"},
        {{}, "en"},
    };
    for (const Case& c : cases) {
        m_Environment.Use(c.environment);
        EXPECT_EQ(Device::SystemLanguage(), c.language);
    }
}

}  // namespace
}  // namespace engine
