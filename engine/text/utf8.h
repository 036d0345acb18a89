#pragma once
// UTF-8 to code points for text layout. Text comes from documents and players, so malformed input is expected
// and must never stop a label from showing.

#include <string>
#include <string_view>

namespace engine {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

// Every malformed sequence (stray continuation byte, truncated or overlong sequence, surrogate, value above
// U+10FFFF) becomes one U+FFFD, and decoding resumes at the next byte that can start a sequence.
std::u32string DecodeUtf8(std::string_view utf8);
// The same text as UTF-8 with each malformed sequence, as above, replaced by the encoded U+FFFD.
std::string RepairUtf8(std::string_view utf8);

}  // namespace engine
