#pragma once
// Percent-encoding of a URL part: every byte but the unreserved characters (letters, digits, "-", "_", ".",
// "~") as %XX with upper-case hex, the form request signatures expect.

#include <string>
#include <string_view>

namespace engine {

std::string PercentEncode(std::string_view text);

}  // namespace engine
