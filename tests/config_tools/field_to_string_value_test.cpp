/*
 * Checks how a field's value becomes the text of a spreadsheet cell, given two flags that say
 * whether the field is an array and whether it holds references. The cases form a table of value,
 * flags, expected text and expected warning, and each runs under its own log capture. A value that
 * does not fit its flags gives an empty text and one warning, while an empty reference gives an
 * empty text in silence.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/testing/test_world.h"
#include "liveops/Config/cm_abt_group.h"
#include "liveops/Config/config_utils.h"

namespace {

using Pelmak::Config::ConfigUtils;
using Pelmak::Records::RecordPtr;
using Pelmak::Records::Value;

// Makes a record through its type description and sets nothing but the id, the part of a reference
// that ends up in a cell.
RecordPtr Group(const std::string& id) {
    const auto& type = Pelmak::Config::Model::CMABTGroup::StaticType();
    RecordPtr record = type.Make();
    type.FindField("id")->set(*record, Value(id));
    return record;
}

TEST(FieldToStringValueTest, GivesTheCellTextOfEachKindOfValue) {
    engine::testing::TestWorld world;
    struct Case {
        Value value;
        bool isArray;
        bool isReference;
        std::string text;
        // Null means that no warning from the conversion is expected.
        const char* warning;
    };
    const char* notArray = "[ConfigUtils.ToStringValue] value marked as array was not array";
    const char* notReference =
        "[ConfigUtils.ToStringValue] value marked as config model reference was not config model reference";
    // An empty reference inside an array is left out along with its comma, so {g1, null} gives
    // "g1". In the last case both flags are set on a single record, and the array mismatch is the
    // one reported.
    const std::vector<Case> cases = {
        {Value(7), false, false, "7", nullptr},
        {Value(true), false, false, "True", nullptr},
        {Value(std::vector<int>{1, 2}), true, false, "1,2", nullptr},
        {Value(std::vector<int>{}), true, false, "", nullptr},
        {Value(std::string("a")), true, false, "", notArray},
        {Value(), false, true, "", nullptr},
        {Value(RecordPtr()), false, true, "", nullptr},
        {Value(Group("g1")), false, true, "g1", nullptr},
        {Value(std::string("g1")), false, true, "", notReference},
        {Value(std::vector<RecordPtr>{Group("g1"), nullptr}), true, true, "g1", nullptr},
        {Value(std::vector<RecordPtr>{Group("g1"), Group("g2")}), true, true, "g1,g2", nullptr},
        {Value(Group("g1")), true, true, "", notArray},
    };
    for (const auto& c : cases) {
        engine::LogCapture log;
        EXPECT_EQ(ConfigUtils::FieldToStringValue(c.value, c.isArray, c.isReference), c.text) << c.text;
        EXPECT_EQ(log.Count(engine::LogLevel::Warning, c.warning ? c.warning : "[ConfigUtils.ToStringValue]"),
                  c.warning ? 1 : 0)
            << c.text;
    }
}

}  // namespace
