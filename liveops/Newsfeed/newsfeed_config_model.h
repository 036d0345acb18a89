#pragma once
// The newsfeed settings document: whether the feed is on, its version and where that version's news list lives.

#include <string>
#include <string_view>

namespace Pelmak::Newsfeed {

struct NewsfeedConfigModel {
    bool Enabled = false;
    int Version = 0;
    std::string FileURL;

    // Throws std::runtime_error for a text that is not such a document.
    static NewsfeedConfigModel Parse(std::string_view text);
    std::string ToString() const;
};

}  // namespace Pelmak::Newsfeed
