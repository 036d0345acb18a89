/*
 * Checks the ParseJson that returns the value itself and throws nlohmann's parse_error for text it
 * refuses. The same 64-level limit is tried with the default and the ordered JSON type, and
 * brackets inside texts must not count towards it.
 */
#include "engine/platform/parse_json.h"

#include <string>

#include <gtest/gtest.h>

namespace engine {
namespace {

std::string Nested(int levels, const std::string& inner = "1") {
    return std::string(static_cast<std::size_t>(levels), '[') + inner + std::string(static_cast<std::size_t>(levels), ']');
}

TEST(ParseJson, NestingUpToSixtyFourLevelsIsReadAndDeeperIsRefusedBeforeItIsBuilt) {
    EXPECT_EQ(ParseJson(Nested(64)).dump(), Nested(64));
    // The object is a level too: 1 + 63 makes 64 and is read, while 1 + 64 below makes 65 and is
    // refused.
    EXPECT_EQ(ParseJson<nlohmann::ordered_json>(R"({"a":)" + Nested(63) + "}").size(), 1u);

    const std::string refused[] = {Nested(65), R"({"a":)" + Nested(64) + "}", Nested(100000),
                                   std::string(100000, '{')};
    for (const std::string& text : refused) {
        try {
            ParseJson<nlohmann::ordered_json>(text);
            ADD_FAILURE() << "accepted " << text.size() << " characters";
        } catch (const nlohmann::json::parse_error& error) {
            EXPECT_NE(std::string(error.what()).find("nested deeper than 64 levels"), std::string::npos) << error.what();
        }
    }
}

TEST(ParseJson, BracketsInsideTextsAreNotNesting) {
    const std::string brackets(200, '[');
    // The escaped quote must not end the second text, and the escaped backslash must not hide its
    // closing quote.
    const std::string text = R"({"a":")" + brackets + R"(","b":"quote \" then )" + brackets + R"(\\","c":[1]})";
    const nlohmann::json json = ParseJson(text);
    EXPECT_EQ(json["a"], brackets);
    EXPECT_EQ(json["c"], nlohmann::json::array({1}));
}

TEST(ParseJson, TextThatIsNotJsonIsAParseError) {
    for (const char* text : {"", "{", "[1,]", "{\"a\" 1}", "nul"}) {
        EXPECT_THROW(ParseJson(text), nlohmann::json::parse_error) << text;
    }
}

}  // namespace
}  // namespace engine
