#pragma once
// The newsfeed's settings asset, packaged as the JSON resource "NewsfeedAdminModel": whether this build has a
// newsfeed and where its settings document lives.

#include <optional>
#include <string>
#include <string_view>

namespace Pelmak::Newsfeed {

struct NewsfeedAdminModel {
    // Address templates of the settings document: {0} the bucket, {1} its region endpoint, {2} the bucket path.
    std::string NewsfeedUri;
    std::string NewsfeedFallbackUri;
    std::string S3BucketRegionEndPoint;
    std::string S3Bucket;
    std::string S3BucketPath = "newsfeed";
    bool Enable = false;

    // Nothing when the text is not such a document.
    static std::optional<NewsfeedAdminModel> FromJson(std::string_view text);
};

}  // namespace Pelmak::Newsfeed
