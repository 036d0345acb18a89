#pragma once
// The nickname filter: a nickname that contains a listed word, in any letter case, becomes "****". The list is
// the packaged text resource "ForbiddenWords": entries separated by the ideographic comma U+3001, blanks
// around an entry ignored, empty lines and lines beginning with "--" skipped.

#include <set>
#include <string>
#include <string_view>

class ForbiddenWords {
public:
    static constexpr const char* kResourceName = "ForbiddenWords";
    static constexpr const char* kMask = "****";

    static std::string CheckForbiddenWords(const std::string& word);
    // An empty word is clean.
    static bool isForbidden(const std::string& word);
    // Reads the list once; a list that gave no entries is read again at the next check.
    static void Load();

    static std::set<std::string> ParseWordList(std::string_view text);
    // Forgets the list, as at the start of the process.
    static void ResetForTests();

private:
    static inline std::set<std::string> words;
    static inline bool s_MissingReported = false;
};
