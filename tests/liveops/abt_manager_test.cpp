/*
 * Checks how ABTManager decides whether the user belongs to a test group, stores that decision and
 * applies the values and overrides tied to the group. Run loads a packaged configuration if none
 * is loaded, processes a model built from the test's group row and then calls Init, which makes
 * the decision. Results are read back through the manager and from the preference key of group
 * "g". Language, random draw and, where it matters, the clock are fixed so that each decision can
 * be worked out by hand.
 */
#include "liveops/Config/abt_manager.h"

#include <gtest/gtest.h>

#include "engine/platform/environment.h"
#include "engine/platform/preferences.h"
#include "liveops/Config/cm_shop_item.h"
#include "liveops/Config/config_manager.h"
#include "liveops/Config/config_model_manager.h"
#include "liveops_fixture.h"

namespace {

using namespace liveops_testing;
using namespace Pelmak::Config;
using engine::LogLevel;

// The highest raw number, which the random source turns into a draw of exactly 1, the top of the
// range.
constexpr uint32_t kDrawOne = UINT32_MAX;

class ABTManagerTest : public LiveopsTest {
protected:
    ABTManagerTest() {
        engine::Environment::Use([](const std::string& name) -> std::optional<std::string> {
            if (name == "LANG") return "en_US.UTF-8";
            return std::nullopt;
        });
        // A draw of 0 admits at any rollout above zero, since 0 x 100 < 100 holds; at rollout 0
        // the test 0 x 100 < 0 fails, so even the luckiest draw is refused.
        engine::Random::SetSource(std::make_unique<FixedSource>(0));
    }
    ~ABTManagerTest() override {
        // The environment hook and the random source are global, so both are put back for the
        // tests that follow.
        engine::Environment::Use(nullptr);
        engine::Random::ResetSource();
    }

    // The configuration of `version` loaded, then a model of these group rows, with a value and an override
    // tied to group "g", and Init.
    void Run(const std::string& groups, int version = 1) {
        // Later runs in the same test keep the configuration already loaded and ignore `version`;
        // a test that needs another version has to reset ConfigManager first.
        if (!ConfigManager::Initialised()) {
            WritePackaged("Resources/ConfigAdminModel.json",
                          AdminModelJson("http://127.0.0.1:1/", "http://127.0.0.1:1/", version));
            WritePackaged("Config/config_" + std::to_string(version) + ".json", R"({"structure": {}, "items": {}})");
            ConfigManager::Init();
            ASSERT_TRUE(StepUntil([] { return ConfigManager::Initialised(); }));
        }
        // Processed on every run, which gives the shop item its cost of 5 again and replaces the
        // group row. Init has to come after it, as it judges the groups found in the model.
        ASSERT_TRUE(ConfigModelManager::ProcessConfigModel(R"([
            {"name": "ABTGroup", "structure": {}, "items": [)" +
                                                           groups + R"(]},
            {"name": "ABTValue", "structure": {}, "items": [
                {"id": "v", "group": "g", "active": true, "defaultValue": "outside", "groupValue": "inside"},
                {"id": "off", "group": "g", "active": false, "defaultValue": "outside", "groupValue": "inside"}]},
            {"name": "ABTOverride", "structure": {}, "items": [
                {"id": "o", "group": "g", "active": true, "sheet": "ShopItem", "itemId": "s", "property": "cost", "value": "99"}]},
            {"name": "ShopItem", "structure": {}, "items": [{"id": "s", "cost": 5}]}])"));
        ABTManager::Init(false);
    }
    static std::string Group(const std::string& fields) {
        // The upper limit of 10 keeps the default version 1 within the group's range.
        return R"({"id": "g", "active": true, "maxConfigVersion": 10, )" + fields + "}";
    }
    static bool Member() { return ABTManager::UserActiveGroups().contains("g"); }
    // Three answers: no value if the group was never judged, 0 if the user was refused and 1 if
    // admitted.
    static std::optional<int> Stored() {
        if (!engine::Preferences::HasKey("pelmak:abt:group:g")) return std::nullopt;
        return engine::Preferences::GetInt("pelmak:abt:group:g");
    }
};

TEST_F(ABTManagerTest, DrawnOnceAndKept) {
    engine::Random::SetSource(std::make_unique<FixedSource>(kDrawOne));
    Run(Group(R"("rolloutPercentage": 100)"));
    EXPECT_FALSE(Member());  // 1 x 100 < 100 is false
    EXPECT_EQ(Stored(), 0);
    // This draw would admit the user, so staying out shows that the stored 0 was used.
    engine::Random::SetSource(std::make_unique<FixedSource>(0));
    Run(Group(R"("rolloutPercentage": 100)"));
    EXPECT_FALSE(Member());  // the stored decision, no new draw
    // Without its key the group counts as unjudged, and the next run draws again, this time with
    // 0.
    engine::Preferences::DeleteKey("pelmak:abt:group:g");
    Run(Group(R"("rolloutPercentage": 100)"));
    EXPECT_TRUE(Member());
    EXPECT_EQ(Stored(), 1);
    m_World.ReopenPreferences();
    EXPECT_EQ(Stored(), 1);  // flushed
    // A stored 1 also holds when the rollout later drops to 0: the percentage matters for new
    // decisions alone.
    Run(Group(R"("rolloutPercentage": 0)"));
    EXPECT_TRUE(Member());
    EXPECT_EQ(ABTManager::UserActiveGroupIds(), std::vector<std::string>{"g"});
    EXPECT_TRUE(ABTManager::Initialised());
}

TEST_F(ABTManagerTest, ZeroRolloutNeverAdmits) {
    Run(Group(R"("rolloutPercentage": 0)"));
    EXPECT_FALSE(Member());
    EXPECT_EQ(Stored(), 0);
}

TEST_F(ABTManagerTest, CheckActive) {
    m_World.clock().Set(engine::DateTime(2026, 6, 1, 12, 0, 0));
    // 330 minutes are 5.5 hours, so a zone range of 5 to 5 shuts the user out and 5 to 6 lets them
    // in. The end date without a zone is read as UTC: taken as local time, noon would already have
    // passed by 5.5 hours and the case would be inactive.
    m_World.clock().SetUtcOffset(std::chrono::minutes(330));  // UTC+5:30
    struct Case {
        std::string fields;
        int version;
        bool active;
    };
    const Case cases[] = {
        {R"("minConfigVersion": 2, "maxConfigVersion": 2)", 2, true},
        {R"("minConfigVersion": 2, "maxConfigVersion": 2)", 3, false},
        {R"("filterTimeZone": true, "minTimeZone": 5, "maxTimeZone": 5)", 1, false},
        {R"("filterTimeZone": true, "minTimeZone": 5, "maxTimeZone": 6)", 1, true},
        {R"("startDate": "2026-06-01T12:00:00Z", "endDate": "2026-06-01 12:00:00")", 1, true},  // both ends inclusive
        {R"("startDate": "2026-07-01T00:00:00Z")", 1, false},
        {R"("endDate": "2026-05-31T23:59:59Z")", 1, false},
        {R"("endDate": "not a date")", 1, false},
        {R"("active": false)", 1, false},
    };
    for (const Case& c : cases) {
        // Without the reset Run would keep the previous case's version, and without the deletion a
        // key stored by an earlier case would pass for this one's.
        ConfigManager::ResetForTests();
        engine::Preferences::DeleteKey("pelmak:abt:group:g");
        // The case's fields come last, so where they repeat a key such as maxConfigVersion or
        // active, the later value has to win: version 3 is refused by the limit of 2, not accepted
        // by the 10.
        Run(R"({"id": "g", "active": true, "rolloutPercentage": 100, "maxConfigVersion": 10, )" + c.fields + "}",
            c.version);
        // A group that is not active is not judged at all and leaves no key, so the key's presence
        // tells whether it was active.
        EXPECT_EQ(Stored().has_value(), c.active) << c.fields << " at version " << c.version;
    }
    EXPECT_EQ(m_World.log().Count(LogLevel::Warning, "date not a date does not read as a date"), 1);
}

TEST_F(ABTManagerTest, LanguagesAndPlatformsInAnyCase) {
    struct Case {
        std::string fields;
        bool member;
    };
    // The user's language is English, from LANG, and the platform cases expect the tests to run on
    // Linux. Here the group is active and the user refused, which stores a 0 instead of nothing.
    const Case cases[] = {
        {R"("languages": ["French", "English"])", true},
        {R"("languages": ["french"])", false},
        {R"("platforms": ["LINUX"])", true},
        {R"("platforms": ["android"])", false},
    };
    for (const Case& c : cases) {
        engine::Preferences::DeleteKey("pelmak:abt:group:g");
        Run(Group(R"("rolloutPercentage": 100, )" + c.fields));
        EXPECT_EQ(Member(), c.member) << c.fields;
        EXPECT_EQ(Stored(), c.member ? 1 : 0);  // a refused user is judged and stored too
    }
}

TEST_F(ABTManagerTest, ValuesByMembershipOverridesForEveryone) {
    Run(Group(R"("rolloutPercentage": 100)"));
    EXPECT_EQ(ABTManager::GetValue("v"), "inside");
    // The value "off" is inactive, so even a member gets its default.
    EXPECT_EQ(ABTManager::GetValue("off"), "outside");
    EXPECT_EQ(ConfigModelManager::GetConfigModelObject<Model::CMShopItem>("s")->Cost(), 99);
    engine::Preferences::DeleteKey("pelmak:abt:group:g");
    // The model is processed again with a cost of 5, and the user is now refused; a cost of 99
    // afterwards shows that the override was applied anew without membership.
    Run(Group(R"("rolloutPercentage": 0)"));
    EXPECT_EQ(ABTManager::GetValue("v"), "outside");
    EXPECT_EQ(ConfigModelManager::GetConfigModelObject<Model::CMShopItem>("s")->Cost(), 99);
    EXPECT_TRUE(ABTManager::UserActiveOverrides().contains("o"));
    EXPECT_EQ(ABTManager::GetValue("unknown"), "");
    EXPECT_EQ(m_World.log().Count(LogLevel::Warning, "[ABTManager.GetValue] missing value unknown"), 1);
}

TEST_F(ABTManagerTest, NeedsBothPackagesLoaded) {
    // Called without Run, so no configuration is loaded: Init has to warn and leave the manager
    // uninitialised.
    ABTManager::Init(false);
    EXPECT_EQ(m_World.log().Count(LogLevel::Warning, "[ABTManager.Init] ConfigManager was not initialised"), 1);
    EXPECT_FALSE(ABTManager::Initialised());
}

}  // namespace
