/*
 * Runs a table of byte strings through DecodeUtf8 and compares the code points, with U+FFFD
 * marking malformed input.
 */
#include "engine/text/utf8.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct DecodeCase {
    const char* name;
    std::string bytes;
    std::u32string expected;
};

TEST(DecodeUtf8Test, DecodesValidTextAndReplacesEachMalformedSequence) {
    // Replacement is per sequence, not per byte: the five bytes of the overlong case give two
    // marks, while FF FE also gives two because neither byte can begin a sequence.
    const DecodeCase cases[] = {
        {"ascii", "Ab1", U"Ab1"},
        {"two to four bytes", "\xC3\xA9\xE7\x8E\xA9\xF0\x9F\x8F\x86", U"\u00E9\u73A9\U0001F3C6"},
        {"stray continuation", "a\x80" "b", U"a\uFFFDb"},
        {"byte that starts nothing", "\xFF\xFE", U"\uFFFD\uFFFD"},
        {"truncated at the end", "x\xE7\x8E", U"x\uFFFD"},
        {"truncated before ascii", "\xE7\x8E" "A", U"\uFFFDA"},
        {"overlong", "\xC0\x80\xE0\x80\xAF", U"\uFFFD\uFFFD"},
        {"surrogate", "\xED\xA0\x80", U"\uFFFD"},
        {"above the last code point", "\xF4\x90\x80\x80", U"\uFFFD"},
        {"empty", "", U""},
    };
    for (const DecodeCase& c : cases) EXPECT_EQ(DecodeUtf8(c.bytes), c.expected) << c.name;
}

}  // namespace
}  // namespace engine
