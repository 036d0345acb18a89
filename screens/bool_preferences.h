#pragma once
// Booleans in the preference store, kept as the ints 1 and 0.

#include <string_view>

class BoolPreferences {
public:
    static void SetBool(std::string_view id, bool b);
    // False, with `b` false, when the key is absent; otherwise true, with `b` = (the stored int is 1).
    static bool GetBool(std::string_view id, bool& b);
};
