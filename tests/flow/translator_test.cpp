/*
 * Checks the Translator component against the real localization pool: first that the keys used in
 * the layouts have a text in two languages, then when a translator writes into the Text on its own
 * object. The second test builds two objects by hand, steps one frame and switches them off and on
 * again.
 */
#include "engine/core/find.h"
#include "engine/ui/text.h"
#include "flow/localization.h"
#include "flow/translator.h"
#include "tests/flow/race_flow_fixture.h"

namespace {

using PelmakPackages::Tool::Localization;
using PelmakPackages::Tool::Translator;

class TranslatorTest : public RaceFlowFixture {};

TEST_F(TranslatorTest, EveryTextOfTheLayoutsIsInThePoolInEnglishAndChinese) {
    Localization& localization = *Localization::Instance();
    const auto translators = engine::FindObjectsOfType<Translator>(true);
    ASSERT_FALSE(translators.empty());
    for (const Translator* translator : translators) {
        // An empty string is treated as a missing translation.
        EXPECT_NE(localization.GetTranslation(translator->key, "EN"), "") << translator->key;
        EXPECT_NE(localization.GetTranslation(translator->key, "ZH-CN"), "") << translator->key;
    }
    EXPECT_EQ(world.log().Count("not founded"), 0);
}

TEST_F(TranslatorTest, TranslatesAtTheStartAndWhenEnabledAsAsked) {
    engine::Text* atStart = nullptr;
    engine::Text* atEnable = nullptr;
    {
        // The scope ends before the first Step, so key and flags are already set when the
        // translators start.
        engine::World::BuildScope build(world.world());
        for (bool enable : {false, true}) {
            engine::Object* object = engine::Object::Create(enable ? "AtEnable" : "AtStart");
            (enable ? atEnable : atStart) = object->AddComponent<engine::Text>();
            auto* translator = object->AddComponent<Translator>();
            translator->key = "continue";
            // The two flags are opposites, so each object shows the effect of one flag alone.
            translator->AtStart = !enable;
            translator->AtEnable = enable;
        }
    }
    world.Step();
    EXPECT_EQ(atStart->text(), "继续");
    EXPECT_EQ(atEnable->text(), "继续");
    // Emptying both texts makes a new translation visible: after the switch off and on, the one
    // that is filled again was written on enable.
    atStart->SetText("");
    atEnable->SetText("");
    for (engine::Text* text : {atStart, atEnable}) {
        text->object().SetActive(false);
        text->object().SetActive(true);
    }
    EXPECT_EQ(atStart->text(), "") << "a start happens once";
    EXPECT_EQ(atEnable->text(), "继续");
    // A language passed in overrules the current one, which the texts above show to be Chinese.
    atStart->object().GetComponent<Translator>()->Translate("EN");
    EXPECT_EQ(atStart->text(), "Continue");
}

}  // namespace
