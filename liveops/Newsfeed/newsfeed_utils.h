#pragma once
// Where the newsfeed keeps its files: everything under the persistent folder's "NewsfeedCache", each path
// confined to that folder.

#include <filesystem>
#include <optional>

#include "liveops/Newsfeed/newsfeed_admin_model.h"
#include "liveops/Newsfeed/texture_type.h"

namespace Pelmak::Newsfeed {

class NewsfeedUtils {
public:
    static constexpr std::string_view ResourceName = "NewsfeedAdminModel";

    static std::filesystem::path GetCacheRootPath();
    // "NewsfeedCache/{version}/" and its "Static/" image folder.
    static std::filesystem::path GetCacheNewsfeedPath(int newsfeedVersion);
    static std::filesystem::path GetCacheNewsfeedStaticPath(int newsfeedVersion);
    // "NewsfeedCache/{version}/Newsfeed_{version}.json".
    static std::filesystem::path GetCachedNewsfeedFileUri(int newsfeedVersion);
    // "NewsfeedCache/newsfeed.json".
    static std::filesystem::path GetCachedConfigFileUri();
    // "{id}_{Thumb|Main}.png" in the version's image folder.
    static std::filesystem::path GetCachedImageFileUri(int newsfeedVersion, int newsId, TextureType type);

    // The packaged asset, or nothing when it is missing or unreadable.
    static std::optional<NewsfeedAdminModel> LoadRuntimeNewsfeedModel();
};

}  // namespace Pelmak::Newsfeed
