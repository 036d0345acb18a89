/*
 * Tests how texts are chosen: from the device language, from a named language, and through formats
 * with arguments. The fixture fakes the LANG variable and the development flag, then creates a
 * localization component holding a small pool of four languages. A lookup picks a language, finds
 * the key in its dictionary and falls back to English where the language cannot be used. The last
 * two tests look at the pool itself, loading the packaged one and refusing input nested too
 * deeply.
 */
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/platform/app_folders.h"
#include "engine/platform/environment.h"
#include "engine/testing/test_world.h"
#include "flow/localization.h"
#include "flow/translated_format.h"
#include "tests/param_name.h"

namespace {

using PelmakPackages::Tool::Localization;
using PelmakPackages::Tool::LocalizationPool;

// French is present but not included, which separates a device language from one asked for by
// name. The keys wait and broken exist only in ZH-CN, and broken lacks its closing brace so that
// formatting it fails.
constexpr const char* kPool = R"({"allNone": false, "localizationDictionaries": [
  {"language": "EN", "isIncluded": true, "dictionaries": [{"key": "hello", "value": "Hello"}]},
  {"language": "ZH-TW", "isIncluded": true, "dictionaries": [{"key": "hello", "value": "哈囉"}]},
  {"language": "ZH-CN", "isIncluded": true, "dictionaries": [{"key": "hello", "value": "你好"},
    {"key": "wait", "value": "{0}分钟"}, {"key": "broken", "value": "{1"}]},
  {"language": "FR", "isIncluded": false, "dictionaries": [{"key": "hello", "value": "Bonjour"}]}]})";

class LocalizationTest : public ::testing::Test {
protected:
    // Undoes the development flag and the replaced environment lookup, which would otherwise carry
    // over into later tests.
    ~LocalizationTest() override {
        engine::AppFolders::ResetForTests();
        engine::Environment::Use(nullptr);
    }

    // Builds the localization for one device: flag and locale are set first, then the component is
    // created. A test may call it after lookups without any localization, as the format test does.
    Localization& Make(const std::string& locale, bool development) {
        engine::AppFolders::SetDevelopmentBuild(development);
        // Only LANG is answered; other variables read as unset, so the settings of the machine
        // running the test do not leak in.
        engine::Environment::Use([locale](const std::string& name) -> std::optional<std::string> {
            if (name == "LANG") return locale;
            return std::nullopt;
        });
        // Clears the previous instance, because a component that finds one already there removes
        // itself.
        Localization::instance.reset();
        engine::Object* object = engine::Object::Create("localization");
        // The scope stays open until the pool has been assigned and the function returns.
        engine::World::BuildScope build(world.world());
        auto* localization = object->AddComponent<Localization>();
        localization->actualPool = std::make_shared<LocalizationPool>(*LocalizationPool::Parse(kPool));
        return *localization;
    }

    engine::testing::TestWorld world;
};

struct LanguageCase {
    const char* name;
    const char* locale;
    bool development;
    const char* expected;
    // Lets a failing case print its locale and build kind.
    friend void PrintTo(const LanguageCase& c, std::ostream* os) { *os << c.locale << (c.development ? " dev" : ""); }
};

class DeviceLanguageTest : public LocalizationTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(DeviceLanguageTest, TheDeviceLanguageChoosesTheTexts) {
    Localization& localization = Make(GetParam().locale, GetParam().development);
    EXPECT_EQ(localization.GetTranslation("hello"), GetParam().expected);
}

// Thai gets the ZH-TW texts, while Korean and the French that is not included fall back to
// English. In a development build both locales tried, English and Korean, give ZH-CN, so the
// device language does not count there.
INSTANTIATE_TEST_SUITE_P(Table, DeviceLanguageTest,
                         ::testing::Values(LanguageCase{"thai", "th_TH.UTF-8", false, "哈囉"},
                                           LanguageCase{"korean", "ko_KR.UTF-8", false, "Hello"},
                                           LanguageCase{"chinaChinese", "zh_CN.UTF-8", false, "你好"},
                                           LanguageCase{"taiwanChinese", "zh_TW.UTF-8", false, "哈囉"},
                                           LanguageCase{"frenchNotIncluded", "fr_FR.UTF-8", false, "Hello"},
                                           LanguageCase{"englishInDevelopment", "en_US.UTF-8", true, "你好"},
                                           LanguageCase{"koreanInDevelopment", "ko_KR.UTF-8", true, "你好"}),
                         test_names::ByName());

TEST_F(LocalizationTest, MissingKeysAreEmptyAndNamedLanguagesFallBackToEnglish) {
    Localization& localization = Make("en_US.UTF-8", false);
    EXPECT_EQ(localization.GetTranslation("Hello"), "") << "keys are case-sensitive";
    EXPECT_EQ(world.log().Count("Key Hello not founded"), 1);
    EXPECT_EQ(localization.GetTranslation("hello", "FR"), "Bonjour") << "a named language need not be included";
    // The pool has no DE entry, so the lookup logs the switch and answers in English.
    EXPECT_EQ(localization.GetTranslation("hello", "DE"), "Hello");
    EXPECT_EQ(world.log().Count("Language DE not founded switch to English"), 1);
    EXPECT_EQ(localization.GetTranslation("bye", "DE"), "");
    // The message names EN and not DE, since the key is searched for after the switch.
    EXPECT_EQ(world.log().Count("Key bye not founded for language EN"), 1);
}

TEST_F(LocalizationTest, FormattedTextsFillTheTranslationElseTheEnglishFormat) {
    using PelmakPackages::Tool::TranslatedFormat;
    // Runs before any component is made, so the English format passed in is the only text to fill.
    EXPECT_EQ(TranslatedFormat("wait", "{0}m", 5), "5m") << "no localization loaded";
    Make("zh_CN.UTF-8", false);
    EXPECT_EQ(TranslatedFormat("wait", "{0}m", 5), "5分钟");
    // A key without a translation uses the English format, giving 5m.
    EXPECT_EQ(TranslatedFormat("absent", "{0}m", 5), "5m");
    // The translation exists but cannot be formatted, so the English format is used and one
    // warning is logged.
    EXPECT_EQ(TranslatedFormat("broken", "{0}m", 5), "5m");
    EXPECT_EQ(world.log().Count(engine::LogLevel::Warning, "[TranslatedFormat] the text of broken"), 1);
}

TEST_F(LocalizationTest, ASetDeviceLanguageDoesNotOutliveTheNextLookup) {
    Localization& localization = Make("en_US.UTF-8", false);
    // The next lookup reads the device language again, finds en_US and overrides the value set
    // here.
    localization.SetDeviceLanguage("ZH-CN");
    EXPECT_EQ(localization.GetTranslation("hello"), "Hello");
}

TEST_F(LocalizationTest, ASecondComponentRemovesItselfAndAMissingPoolGivesEmptyTexts) {
    Localization& first = Make("en_US.UTF-8", false);
    // A Ref tests false once its object is destroyed, which is how the removal is seen after the
    // step.
    engine::Ref<engine::Object> second = engine::Object::Create("second");
    second->AddComponent<Localization>();
    world.Step();
    EXPECT_FALSE(second);
    // Without a pool the lookup returns an empty text and logs the problem instead of failing.
    first.actualPool.reset();
    EXPECT_EQ(first.GetTranslation("hello"), "");
    EXPECT_GE(world.log().Count("NO LOCALIZATION POOL FOUND"), 1);
}

TEST(LocalizationPoolTest, ThePackagedPoolHasEveryLanguageTheGameShips) {
    engine::testing::TestWorld world;  // whose packaged data is the source tree's, wherever the build is
    const auto pool = LocalizationPool::LoadPackaged();
    ASSERT_TRUE(pool);
    std::vector<std::string> languages;
    for (const auto& entry : pool->localizationDictionaries) languages.push_back(entry.language);
    EXPECT_NE(std::find(languages.begin(), languages.end(), "EN"), languages.end());
    EXPECT_NE(std::find(languages.begin(), languages.end(), "ZH-CN"), languages.end());
}

TEST(LocalizationPoolTest, APoolNestedTooDeepIsRefusedWithItsReason) {
    std::string error;
    // 100,000 nested arrays are far past the limit of 64 levels, so parsing must stop with an
    // error and not descend through them all.
    const std::string nested = std::string(100000, '[') + std::string(100000, ']');
    // The error text comes back through the second argument, while the empty result marks the
    // refusal.
    EXPECT_FALSE(LocalizationPool::Parse(R"({"localizationDictionaries":)" + nested + "}", &error));
    EXPECT_NE(error.find("nested deeper than 64 levels"), std::string::npos) << error;
}

}  // namespace
