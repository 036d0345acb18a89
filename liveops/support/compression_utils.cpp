#include "liveops/support/compression_utils.h"

#include <algorithm>
#include <cerrno>

extern "C" {
#include <lzf.h>
}

#include "engine/text/utf8.h"

namespace Pelmak::Util {

std::vector<std::uint8_t> CompressionUtils::Compress(std::string_view text) {
    if (text.empty()) return {};
    // Incompressible input grows by one control byte per 32 literals; twice the length, doubled while it does
    // not fit, always ends.
    std::vector<std::uint8_t> block(text.size() * 2 + 16);
    for (;;) {
        const unsigned written = lzf_compress(text.data(), static_cast<unsigned>(text.size()), block.data(),
                                              static_cast<unsigned>(block.size()));
        if (written > 0) {
            block.resize(written);
            return block;
        }
        block.resize(block.size() * 2);
    }
}

std::string CompressionUtils::Uncompress(std::span<const std::uint8_t> block) {
    // liblzf reads a byte before it looks at the length, so no bytes never reach it.
    if (block.empty() || block.size() > 2 * kMaxDecodedBytes) return {};
    std::string decoded(std::min(block.size() * 2, kMaxDecodedBytes), '\0');
    for (;;) {
        errno = 0;
        const unsigned length = lzf_decompress(block.data(), static_cast<unsigned>(block.size()), decoded.data(),
                                               static_cast<unsigned>(decoded.size()));
        if (length > 0) {
            decoded.resize(length);
            return engine::RepairUtf8(decoded);
        }
        // Only a buffer that is too small is worth another try; corrupt data fails at every size.
        if (errno != E2BIG || decoded.size() >= kMaxDecodedBytes) return {};
        decoded.resize(std::min(decoded.size() * 2, kMaxDecodedBytes));
    }
}

}  // namespace Pelmak::Util
