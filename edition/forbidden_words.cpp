/*
 * Decides whether a nickname contains a listed word. ParseWordList cuts the packaged text into
 * trimmed entries, which Load keeps in one static set for the whole process. At each check the
 * nickname and the entries pass through FoldCase, and the match is a plain substring search on the
 * folded code points.
 */
#include "edition/forbidden_words.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/platform/resources.h"

namespace {

constexpr std::string_view kSeparator = "\xE3\x80\x81";  // U+3001
constexpr std::string_view kCommentStart = "--";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kBlanks[] = {" ", "\t", "\r", "\n", "\v", "\f", "\xC2\xA0", "\xE3\x80\x80"};

// Takes at most one blank off either end and reports whether it did. Each success shortens the
// text and an empty text matches no blank, so the loop in TrimBlanks ends.
bool StripOneBlank(std::string_view& text) {
    for (std::string_view blank : kBlanks) {
        if (text.starts_with(blank)) {
            text.remove_prefix(blank.size());
            return true;
        }
        if (text.ends_with(blank)) {
            text.remove_suffix(blank.size());
            return true;
        }
    }
    return false;
}

std::string_view TrimBlanks(std::string_view text) {
    while (StripOneBlank(text)) {
    }
    return text;
}

// The simple upper-case mapping of the scripts a nickname is likely to use (Latin with its accented letters,
// full-width Latin, Greek, Cyrillic); everything else, CJK included, has no case.
char32_t UpperInvariant(char32_t c) {
    // In these ranges the capital lies 0x20 below the small letter: 0x61 becomes 0x41. 0xF7 is a
    // sign without case, and 0x3C2 is mapped below to 0x3A3, the capital that 0x3C3 also gets, so
    // both small sigmas compare equal.
    if ((c >= U'a' && c <= U'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7) || (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) ||
        (c >= 0x430 && c <= 0x44F) || (c >= 0xFF41 && c <= 0xFF5A)) {
        return c - 0x20;
    }
    if (c == 0xFF) return 0x178;
    if (c == 0x3C2) return 0x3A3;
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;
    // Here capitals and small letters alternate, and the parity of the small one differs by range:
    // 0x101 goes to 0x100, but 0x13A goes to 0x139. Code points between the ranges break the
    // pattern and stay as they are.
    const bool oddIsLower = (c >= 0x100 && c <= 0x12F) || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177);
    const bool evenIsLower = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    if ((oddIsLower && c % 2 == 1) || (evenIsLower && c % 2 == 0)) return c - 1;
    return c;
}

// UTF-8 to upper-cased code points. A byte that starts no valid sequence stands for itself in a range no
// character uses, so two different broken texts never compare equal.
std::u32string FoldCase(std::string_view text) {
    std::u32string folded;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        bool valid = length > 0 && i + length <= text.size();
        // The mask keeps the payload bits of the lead byte, and each following byte adds six more.
        // For E3 80 81 the value goes 0x3, 0xC0, 0x3001.
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        if (!valid) {
            // Only the one bad byte is consumed, so a good character right after it is still read:
            // E3 41 gives 0xDCE3 and then 0x41.
            folded.push_back(0xDC00 + lead);
            ++i;
            continue;
        }
        folded.push_back(UpperInvariant(c));
        i += length;
    }
    return folded;
}

}  // namespace

std::string ForbiddenWords::CheckForbiddenWords(const std::string& word) { return isForbidden(word) ? kMask : word; }

bool ForbiddenWords::isForbidden(const std::string& word) {
    Load();
    if (word.empty()) return false;
    // With the entry "bad", the nickname "xBaDy" folds to "XBADY", which contains "BAD", and is
    // forbidden.
    const std::u32string folded = FoldCase(word);
    return std::any_of(words.begin(), words.end(),
                       [&](const std::string& entry) { return folded.find(FoldCase(entry)) != std::u32string::npos; });
}

void ForbiddenWords::Load() {
    // An empty set doubles as the mark for "not loaded".
    if (!words.empty()) return;
    const auto text = engine::Resources::LoadText(kResourceName);
    if (!text) {
        // The filter lets every nickname pass rather than stop the game; saying so once is enough.
        if (!std::exchange(s_MissingReported, true)) {
            engine::Log::Warning("[ForbiddenWords:Load] the word list \"{}\" is missing", kResourceName);
        }
        return;
    }
    words = ParseWordList(*text);
}

std::set<std::string> ForbiddenWords::ParseWordList(std::string_view text) {
    // Left in place, the mark would stick to the first entry or hide a "--" at the start of the
    // text.
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    std::set<std::string> parsed;
    while (!text.empty()) {
        // A last line without a newline gives npos, which the minimum turns into the rest of the
        // text; the one below keeps the removal within bounds.
        const std::size_t lineEnd = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, lineEnd);
        text.remove_prefix(std::min(lineEnd + 1, text.size()));
        if (line.empty() || line.starts_with(kCommentStart)) continue;
        while (true) {
            const std::size_t cut = std::min(line.find(kSeparator), line.size());
            const std::string_view entry = TrimBlanks(line.substr(0, cut));
            // An empty entry would be found in every nickname and forbid them all, so the gaps
            // left by doubled or trailing separators are dropped here. The set also absorbs
            // repeated entries.
            if (!entry.empty()) parsed.emplace(entry);
            if (cut == line.size()) break;
            line.remove_prefix(cut + kSeparator.size());
        }
    }
    return parsed;
}

void ForbiddenWords::ResetForTests() {
    words.clear();
    s_MissingReported = false;
}
