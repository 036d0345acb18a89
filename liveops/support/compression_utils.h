#pragma once
// The byte form of every document the live-ops packages download or upload: UTF-8 text in one raw LZF block
// (no length header).

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Pelmak::Util {

class CompressionUtils {
public:
    // A decoded text is never allowed to grow past this: a small hostile block could otherwise ask for any size.
    static constexpr std::size_t kMaxDecodedBytes = 32u << 20;

    // The empty text gives the empty block.
    static std::vector<std::uint8_t> Compress(std::string_view text);
    // "" for a block that does not decode (a reference before the start, a truncated literal or reference, a
    // text over the limit) and for no bytes; malformed UTF-8 reads as U+FFFD.
    static std::string Uncompress(std::span<const std::uint8_t> block);
};

}  // namespace Pelmak::Util
