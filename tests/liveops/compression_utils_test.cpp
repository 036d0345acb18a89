#include "liveops/support/compression_utils.h"

#include <gtest/gtest.h>

namespace {

using Pelmak::Util::CompressionUtils;
using Bytes = std::vector<std::uint8_t>;

std::string Decode(const Bytes& block) { return CompressionUtils::Uncompress(block); }

TEST(CompressionUtilsTest, TextsSurviveTheRoundTrip) {
    std::string repetitive;
    for (int i = 0; i < 100000; ++i) repetitive += "ab";
    for (const std::string& text : {std::string("Grüße, 日本語 🙂 and plain ASCII"), repetitive}) {
        const Bytes block = CompressionUtils::Compress(text);
        ASSERT_FALSE(block.empty());
        EXPECT_EQ(Decode(block), text);
    }
    // The repetitive text decodes to far more than twice its block, so the buffer had to grow.
    EXPECT_GT(repetitive.size(), 2 * CompressionUtils::Compress(repetitive).size());
}

TEST(CompressionUtilsTest, EmptyTextAndEmptyBlock) {
    EXPECT_TRUE(CompressionUtils::Compress("").empty());
    EXPECT_EQ(Decode({}), "");
}

// Blocks written by hand from the raw format: a control byte below 32 starts a literal run of control + 1
// bytes; above, the top three bits are the length - 2 (7: one more length byte follows) and the low five bits
// with the next byte the offset - 1 back into the output.
TEST(CompressionUtilsTest, HandMadeBlocksDecode) {
    struct Case {
        Bytes block;
        std::string text;
    };
    const Case cases[] = {
        {{0x02, 'a', 'b', 'c'}, "abc"},
        {{0x02, 'a', 'b', 'c', 0x80, 0x02}, "abcabcabc"},       // length 6, offset 3
        {{0x00, 'x', 0xE0, 0x0B, 0x00}, std::string(21, 'x')},  // length 7 + 11 + 2 = 20, offset 1
        {{0x01, 'h', 'i', 0x20, 0x01, 0x00, '!'}, "hihih!"},    // length 3, offset 2, then a literal
    };
    for (const Case& c : cases) EXPECT_EQ(Decode(c.block), c.text);
}

TEST(CompressionUtilsTest, MalformedBlocksGiveNoText) {
    const Bytes cases[] = {
        {0x20, 0x00},             // a reference before anything was written
        {0x00, 'a', 0x20, 0x05},  // a reference reaching before the start
        {0x05, 'a', 'b'},         // a literal run cut short
        {0x00, 'a', 0x20},        // a reference without its offset byte
        {0x00, 'a', 0xE0},        // a long reference without its length byte
    };
    for (const Bytes& block : cases) EXPECT_EQ(Decode(block), "") << int(block[0]);
}

TEST(CompressionUtilsTest, InvalidUtf8ReadsAsReplacementCharacters) {
    EXPECT_EQ(Decode({0x02, 'a', 0xFF, 'b'}),
              "a\xEF\xBF\xBD"
              "b");
    EXPECT_EQ(Decode({0x01, 0xC3, 'x'}), "\xEF\xBF\xBDx");  // a sequence cut by the next character
}

}  // namespace
