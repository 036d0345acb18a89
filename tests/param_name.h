#pragma once
// Names of parameterised cases. A case is named by what it tries, never by the bytes of its parameter (which
// hold padding and change from build to build), so a ctest entry reads as its case and keeps its name.

#include <cctype>
#include <string>
#include <string_view>

namespace test_names {

// `text` as a case name: each run of characters GoogleTest does not allow in a name becomes one '_'; an empty
// text reads "empty".
inline std::string Identifier(std::string_view text) {
    std::string name;
    for (const char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            name += c;
        } else if (!name.empty() && name.back() != '_') {
            name += '_';
        }
    }
    while (!name.empty() && name.back() == '_') name.pop_back();
    return name.empty() ? "empty" : name;
}

// The generator of INSTANTIATE_TEST_SUITE_P for cases that carry a `name`.
struct ByName {
    template <typename Info>
    std::string operator()(const Info& info) const {
        return Identifier(info.param.name);
    }
};

}  // namespace test_names
