/*
 * Checks how a texture reports which rows changed since a version the caller remembers. The answer
 * is a range of first row and row past the last; an equal pair means nothing changed, and no value
 * means the whole image must be taken again.
 */
#include <gtest/gtest.h>

#include "engine/render/texture2d.h"

namespace engine {
namespace {

using Rows = std::optional<std::pair<int, int>>;

TEST(TextureRowsTest, ChangedRowsSinceAVersionAreTheUnionOfLaterRowChanges) {
    Texture2D texture(4, 100);
    const std::uint64_t made = texture.version();
    EXPECT_EQ(texture.RowsChangedSince(made), Rows(std::pair(0, 0))) << "nothing changed yet";

    texture.MarkRowsChanged(10, 5);
    const std::uint64_t afterFirst = texture.version();
    texture.MarkRowsChanged(40, 2);
    // Rows 10 to 14 and 40 to 41 join into one range, which also takes in the untouched rows
    // between them.
    EXPECT_EQ(texture.RowsChangedSince(made), Rows(std::pair(10, 42)));
    EXPECT_EQ(texture.RowsChangedSince(afterFirst), Rows(std::pair(40, 42)));
    EXPECT_EQ(texture.RowsChangedSince(texture.version()), Rows(std::pair(0, 0)));

    texture.MarkRowsChanged(95, 20);
    // 95 + 20 would end at 115, so the range is cut at the height of 100.
    EXPECT_EQ(texture.RowsChangedSince(afterFirst), Rows(std::pair(40, 100))) << "kept inside the image";
    EXPECT_EQ(texture.RowsChangedSince(texture.version() + 1), std::nullopt) << "a version it never had";
}

TEST(TextureRowsTest, WholeChangesResizesAndForgottenChangesAskForEverything) {
    Texture2D texture(4, 100);
    const std::uint64_t made = texture.version();
    texture.SetPixel(1, 1, Color32(1, 2, 3, 4));
    EXPECT_EQ(texture.RowsChangedSince(made), std::nullopt);

    const std::uint64_t beforeResize = texture.version();
    texture.Resize(4, 200);
    texture.MarkRowsChanged(0, 1);
    // The small row change after the resize must not hide that the whole image changed.
    EXPECT_EQ(texture.RowsChangedSince(beforeResize), std::nullopt);

    const std::uint64_t old = texture.version();
    for (int i = 0; i < 1000; ++i) texture.MarkRowsChanged(i % 200, 1);
    // The record of row changes is bounded; after 1000 more, a version this old can no longer be
    // answered exactly.
    EXPECT_EQ(texture.RowsChangedSince(old), std::nullopt);
    // The last pass marks row 999 % 200 = 199, giving the range 199 to 200.
    EXPECT_EQ(texture.RowsChangedSince(texture.version() - 1), Rows(std::pair(999 % 200, 999 % 200 + 1)));
}

}  // namespace
}  // namespace engine
