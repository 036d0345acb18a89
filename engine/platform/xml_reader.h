#pragma once
// Reading the small XML answers of web services (Expat): the text of every element that holds text, with the
// path of element names that leads to it, in document order. Enough for answers that are records and lists of
// records; namespaces are kept out of the names.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct XmlLeaf {
    // Element names from the root, joined by "/": "ListBucketResult/Contents/Key".
    std::string path;
    std::string text;
};

// Nothing when the text is not well-formed XML.
std::optional<std::vector<XmlLeaf>> ReadXmlLeaves(std::string_view text);

}  // namespace engine
