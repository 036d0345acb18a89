/*
 * Checks which of two menu logos is active once the component has woken, for several app names
 * supplied by the channel.
 */
#include <gtest/gtest.h>

#include <optional>

#include "edition/logo_in_main_view.h"
#include "engine/core/object.h"
#include "tests/edition/edition_fixture.h"

namespace {

class LogoInMainViewTest : public ::testing::Test, public EditionFixture {};

TEST_F(LogoInMainViewTest, TheEditionLogoShowsOnlyForAnAppNameThatContainsTheEditionsName) {
    struct Case {
        const char* appName;
        bool editionLogo;
    };
    // The match is case-sensitive and may sit anywhere in the name, so "滑梯 Lirrafen 版" counts and
    // "lirrafen" does not.
    for (const Case& c : {Case{"Lirrafen", true}, Case{"滑梯 Lirrafen 版", true}, Case{"lirrafen", false},
                          Case{"", false}, Case{"Kestrune", false}}) {
        SCOPED_TRACE(c.appName);
        channel->appName = c.appName;
        // Built as a scene builds it: the logos are set before the component wakes.
        std::optional<engine::World::BuildScope> build(std::in_place, world.world());
        engine::Object* menu = engine::Object::Create("Menu");
        engine::Object* logoDef = engine::Object::Create("LogoDef", menu);
        engine::Object* logoLrfn = engine::Object::Create("LogoLrfn", menu);
        // Starting inactive, this logo can pass the true cases only if the component turns it on.
        logoLrfn->SetActive(false);
        auto* logo = menu->AddComponent<LogoInMainView>();
        logo->logoDef = logoDef;
        logo->logoLrfn = logoLrfn;
        // Ending the scope wakes the component, so the app name and both logos must be set by now;
        // no step is needed.
        build.reset();

        EXPECT_EQ(logoLrfn->activeSelf(), c.editionLogo);
        EXPECT_EQ(logoDef->activeSelf(), !c.editionLogo);
    }
}

}  // namespace
