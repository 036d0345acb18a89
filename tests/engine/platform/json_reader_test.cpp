/*
 * Checks that ParseJson hands back a false result for text it refuses, and that object members
 * keep the order of the text. Nesting is tried on both sides of the 64-level limit.
 */
#include "engine/platform/json_reader.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(JsonReaderTest, ReadsDocumentsInTheirOrder) {
    const auto document = ParseJson(R"({"b": 1, "a": [true, "x"]})");
    ASSERT_TRUE(document);
    // Sorted keys would put "a" first, so "b" proves the text's order was kept.
    EXPECT_EQ(document->begin().key(), "b");
    EXPECT_EQ(ParseJson(Nested(64))->dump(), Nested(64));
}

TEST(JsonReaderTest, HostileTextIsMalformed) {
    std::string error;
    EXPECT_FALSE(ParseJson(Nested(65), &error));
    EXPECT_EQ(error, "nested deeper than 64 levels");
    EXPECT_FALSE(ParseJson(Nested(100000)));
    EXPECT_FALSE(ParseJson("[1e400]"));
    EXPECT_FALSE(ParseJson("{\"a\": "));
    // The text has six characters against a limit of four, so its size alone refuses it.
    EXPECT_FALSE(ParseJson("[1, 2]", &error, {.maxTextBytes = 4}));
}

TEST(JsonReaderTest, BracketsInsideTextsAreNotNesting) {
    const std::string brackets(200, '[');
    const auto document = ParseJson(R"({"a":")" + brackets + R"(","b":"quote \" then )" + brackets + R"(\\","c":[1]})");
    ASSERT_TRUE(document);
    EXPECT_EQ((*document)["a"], brackets);
    EXPECT_EQ((*document)["c"].size(), 1u);
    EXPECT_FALSE(ParseJson(std::string(100000, '{'))) << "unclosed nesting is refused as deep nesting";
}

}  // namespace
}  // namespace engine
