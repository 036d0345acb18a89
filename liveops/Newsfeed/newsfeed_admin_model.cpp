#include "liveops/Newsfeed/newsfeed_admin_model.h"

#include <stdexcept>

#include "engine/platform/json_reader.h"
#include "liveops/Newsfeed/json_members.h"

namespace Pelmak::Newsfeed {

std::optional<NewsfeedAdminModel> NewsfeedAdminModel::FromJson(std::string_view text) {
    const auto document = engine::ParseJson(text);
    if (!document || !document->is_object()) return std::nullopt;
    NewsfeedAdminModel model;
    try {
        Json::Read(*document, "NewsfeedUri", model.NewsfeedUri);
        Json::Read(*document, "NewsfeedFallbackUri", model.NewsfeedFallbackUri);
        Json::Read(*document, "S3BucketRegionEndPoint", model.S3BucketRegionEndPoint);
        Json::Read(*document, "S3Bucket", model.S3Bucket);
        Json::Read(*document, "S3BucketPath", model.S3BucketPath);
        Json::Read(*document, "Enable", model.Enable);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
    return model;
}

}  // namespace Pelmak::Newsfeed
