#pragma once
// The news list of one feed version: the images' base address and every item, active or not.

#include <string>
#include <string_view>
#include <vector>

#include "liveops/Newsfeed/news_model.h"

namespace Pelmak::Newsfeed {

struct NewsfeedModel {
    std::string S3BaseUri;
    std::vector<NewsModel> News;

    // Throws std::runtime_error for a text that is not such a document (a missing "News" array included).
    static NewsfeedModel Parse(std::string_view text);
    std::string ToString() const;
};

}  // namespace Pelmak::Newsfeed
