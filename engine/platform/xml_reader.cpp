/*
 * Collects the childless elements of an XML text through Expat callbacks that share one
 * LeafReader. OnStart pushes a name, OnText gathers characters, and OnEnd records a leaf if no
 * child was closed inside the element, then pops the name. For <a><b>x</b><c/></a> the result is
 * "a/b" with "x" and "a/c" with an empty text; "a" itself gives none.
 */
#include "engine/platform/xml_reader.h"

#include <memory>

#include <expat.h>

namespace engine {

namespace {

struct LeafReader {
    std::vector<std::string> open;
    std::string text;
    bool hasChild = false;
    std::vector<XmlLeaf> leaves;

    std::string Path() const {
        std::string path;
        for (const auto& name : open) path += (path.empty() ? "" : "/") + name;
        return path;
    }
};

// Expat's namespace mode reports "uri|name", so "urn:x|Key" becomes "Key". Searching from the end
// copes with a '|' inside the URI, as an element name cannot contain one.
std::string LocalName(const XML_Char* name) {
    const std::string_view full(name);
    const auto separator = full.rfind('|');
    return std::string(separator == std::string_view::npos ? full : full.substr(separator + 1));
}

void OnStart(void* user, const XML_Char* name, const XML_Char**) {
    auto& reader = *static_cast<LeafReader*>(user);
    reader.open.push_back(LocalName(name));
    // Drops text that stood before this child in its parent, so it cannot leak into the child's
    // leaf.
    reader.text.clear();
    reader.hasChild = false;
}

void OnEnd(void* user, const XML_Char*) {
    auto& reader = *static_cast<LeafReader*>(user);
    if (!reader.hasChild) reader.leaves.push_back({reader.Path(), reader.text});
    reader.open.pop_back();
    reader.text.clear();
    // After the pop the innermost open element is the parent, which now has a child and must not
    // become a leaf.
    reader.hasChild = true;
}

void OnText(void* user, const XML_Char* text, int length) {
    // Expat may deliver one run of text in several pieces, so they are appended.
    static_cast<LeafReader*>(user)->text.append(text, static_cast<std::size_t>(length));
}

}  // namespace

std::optional<std::vector<XmlLeaf>> ReadXmlLeaves(std::string_view text) {
    std::unique_ptr<std::remove_pointer_t<XML_Parser>, decltype(&XML_ParserFree)> parser(
        XML_ParserCreateNS("UTF-8", '|'), &XML_ParserFree);
    LeafReader reader;
    XML_SetUserData(parser.get(), &reader);
    XML_SetElementHandler(parser.get(), OnStart, OnEnd);
    XML_SetCharacterDataHandler(parser.get(), OnText);
    // The whole text is passed as the final chunk, so an unclosed element is an error too, and
    // leaves gathered before an error are discarded.
    if (XML_Parse(parser.get(), text.data(), static_cast<int>(text.size()), XML_TRUE) != XML_STATUS_OK) {
        return std::nullopt;
    }
    return reader.leaves;
}

}  // namespace engine
