/*
 * Walks UTF-8 text one sequence at a time, either into code points or into repaired UTF-8. Both
 * public functions advance by the length ReadSequence reports, so they agree on where a malformed
 * sequence ends. That length is at least one byte, which is what makes their loops finish.
 */
#include "engine/text/utf8.h"

#include <cstdint>

namespace engine {
namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

struct LeadByte {
    int length;           // bytes in the whole sequence; 0 for a byte that cannot start one
    char32_t initialBits;
};

// The high bits give the length and the rest start the code point: 0xE2 gives length 3 and bits
// 0x02. Continuation bytes and 0xF8 upwards give length 0.
LeadByte ReadLead(unsigned char byte) {
    if (byte < 0x80) return {1, byte};
    if ((byte & 0xE0) == 0xC0) return {2, static_cast<char32_t>(byte & 0x1F)};
    if ((byte & 0xF0) == 0xE0) return {3, static_cast<char32_t>(byte & 0x0F)};
    if ((byte & 0xF8) == 0xF0) return {4, static_cast<char32_t>(byte & 0x07)};
    return {0, 0};
}

bool IsWellFormed(char32_t codepoint, int length) {
    // Indexed by sequence length. The bytes C0 80 decode to 0, below the 0x80 that two bytes must
    // reach, so they are rejected.
    static constexpr char32_t kSmallestForLength[] = {0, 0, 0x80, 0x800, 0x10000};
    if (codepoint < kSmallestForLength[length]) return false;  // overlong
    if (codepoint >= 0xD800 && codepoint <= 0xDFFF) return false;
    return codepoint <= 0x10FFFF;
}

// The code point at `i` (U+FFFD for a malformed sequence) and how many bytes it took.
struct Sequence {
    char32_t codepoint;
    std::size_t length;
};

Sequence ReadSequence(std::string_view utf8, std::size_t i) {
    const LeadByte lead = ReadLead(static_cast<unsigned char>(utf8[i]));
    if (lead.length == 0) return {kReplacementCharacter, 1};
    char32_t codepoint = lead.initialBits;
    int read = 1;
    // Stops before a byte that does not continue the sequence: E2 82 41 takes two bytes as one
    // U+FFFD, and the 41 is then read as 'A'.
    while (read < lead.length && i + read < utf8.size() && IsContinuation(static_cast<unsigned char>(utf8[i + read]))) {
        // For E2 82 AC the value goes 0x2, 0x82, 0x20AC.
        codepoint = (codepoint << 6) | (static_cast<unsigned char>(utf8[i + read]) & 0x3F);
        ++read;
    }
    const bool complete = read == lead.length;
    return {complete && IsWellFormed(codepoint, lead.length) ? codepoint : kReplacementCharacter,
            static_cast<std::size_t>(read)};
}

}  // namespace

std::u32string DecodeUtf8(std::string_view utf8) {
    std::u32string out;
    // A code point takes at least one byte, so the byte count is enough room.
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const Sequence sequence = ReadSequence(utf8, i);
        out.push_back(sequence.codepoint);
        i += sequence.length;
    }
    return out;
}

std::string RepairUtf8(std::string_view utf8) {
    static constexpr std::string_view kEncodedReplacement = "\xEF\xBF\xBD";
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        // Documents are mostly ASCII: copy such runs whole.
        const std::size_t runStart = i;
        while (i < utf8.size() && static_cast<unsigned char>(utf8[i]) < 0x80) ++i;
        out.append(utf8.substr(runStart, i - runStart));
        // ReadSequence reads the byte at i without a bounds check, so text ending in an ASCII run
        // must leave here.
        if (i == utf8.size()) break;
        const Sequence sequence = ReadSequence(utf8, i);
        // U+FFFD can also be genuine text, so the source bytes tell it from a malformed sequence.
        const bool kept = sequence.codepoint != kReplacementCharacter || utf8.substr(i, 3) == kEncodedReplacement;
        out.append(kept ? utf8.substr(i, sequence.length) : kEncodedReplacement);
        i += sequence.length;
    }
    return out;
}

}  // namespace engine
