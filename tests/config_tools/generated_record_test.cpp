/*
 * Runs a model import against a local spreadsheet server and compares the header it generates with
 * the committed one, which this test is also compiled against. The second half uses that compiled
 * record through its static type. Equal text ties the generator to the committed header, and the
 * type checks then show what that header yields at run time.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/platform/files.h"
#include "generated/CMFixtureItem.h"
#include "liveops/Config/config_utils.h"
#include "liveops_fixture.h"
#include "spreadsheet_peer.h"
#include "liveops/Config/Google/google_spreadsheet_manager.h"

namespace liveops_testing {
namespace {

using Pelmak::Config::Model::CMFixtureItem;
using Pelmak::Records::FieldKind;
namespace fs = std::filesystem;

class GeneratedRecordTest : public LiveopsTest {};

// The committed header is what the tool makes of the fixture sheet with the packaged template, and it compiles
// into a record of the registry's shape.
TEST_F(GeneratedRecordTest, TheGeneratedSourceIsTheCommittedRecord) {
    SpreadsheetPeer peer;
    ASSERT_TRUE(peer.running());
    // Must precede the manager, whose constructor throws when this template is absent.
    WritePackaged("Config/Editor/Data/modelClassTemplate.txt",
                  engine::Files::ReadText(KESTRUNE_RECORD_TEMPLATE).value_or(""));
    // The "#comment" column has an empty type and is dropped, so six columns give five record
    // fields.
    peer.SetSheet("FixtureItem", {{"id", "cost", "#comment", "weights", "names", "enabled"},
                                  {"string", "int", "", "float[]", "string[]", "bool"},
                                  {"f1", "3", "ignored", "0.5,1", "a,b", "true"}});
    // Starts as something other than "", so a callback that never runs fails the check below.
    std::string error = "not called";
    Pelmak::Config::Google::GoogleSpreadsheetManager(peer.keyFile(), "sheet-id", peer.Address())
        .ImportConfigModel((m_World.persistentFolder() / "").string(), std::nullopt, true,
                           [&](const std::string& message) { error = message; });
    ASSERT_EQ(error, "");
    const auto generated =
        engine::Files::ReadText(Pelmak::Config::ConfigUtils::ConfigModelClassPath() / "CMFixtureItem.h");
    ASSERT_TRUE(generated);
    // An unreadable committed header becomes "" and fails the comparison. The streamed text shows
    // the whole generated header on a mismatch.
    EXPECT_EQ(*generated, engine::Files::ReadText(KESTRUNE_GENERATED_RECORD).value_or("")) << *generated;

    const auto& type = CMFixtureItem::StaticType();
    EXPECT_EQ(type.fullName(), "Pelmak.Config.Model.CMFixtureItem");
    std::vector<std::tuple<std::string, std::string, FieldKind>> fields;
    for (const auto& field : type.fields()) fields.emplace_back(field.name, field.propertyName, field.kind);
    EXPECT_THAT(fields, ::testing::ElementsAre(std::tuple("id", "Id", FieldKind::Text),
                                               std::tuple("cost", "Cost", FieldKind::Int),
                                               std::tuple("weights", "Weights", FieldKind::FloatArray),
                                               std::tuple("names", "Names", FieldKind::TextArray),
                                               std::tuple("enabled", "Enabled", FieldKind::Bool)));
    const auto record = std::static_pointer_cast<CMFixtureItem>(type.Make());
    // Writes through the registry's untyped setter and reads back through the typed getter, which
    // shows both reach the same member.
    ASSERT_TRUE(type.FindField("cost")->set(*record, 3));
    EXPECT_EQ(record->Cost(), 3);
}

}  // namespace
}  // namespace liveops_testing
