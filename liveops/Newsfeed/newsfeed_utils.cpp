/*
 * Builds the paths of the newsfeed's cache and loads its packaged settings. The path getters
 * format a relative name and pass it through one confining helper, so they share a single root and
 * a single check.
 */
#include "liveops/Newsfeed/newsfeed_utils.h"

#include <fmt/format.h>

#include "engine/platform/app_folders.h"
#include "engine/platform/files.h"
#include "engine/platform/resources.h"

namespace Pelmak::Newsfeed {

namespace {

using std::filesystem::path;

// An empty path when the name would leave the cache: every file operation on it fails without touching anything.
path InCache(const std::string& name) {
    return engine::Files::ConfineTo(NewsfeedUtils::GetCacheRootPath(), name).value_or(path{});
}

}  // namespace

path NewsfeedUtils::GetCacheRootPath() { return engine::AppFolders::PersistentPath() / "NewsfeedCache"; }

path NewsfeedUtils::GetCacheNewsfeedPath(int v) { return InCache(fmt::format("{0}", v)); }

path NewsfeedUtils::GetCacheNewsfeedStaticPath(int v) { return InCache(fmt::format("{0}/Static", v)); }

// The version fills both places: 7 gives "7/Newsfeed_7.json".
path NewsfeedUtils::GetCachedNewsfeedFileUri(int v) { return InCache(fmt::format("{0}/Newsfeed_{0}.json", v)); }

path NewsfeedUtils::GetCachedConfigFileUri() { return InCache("newsfeed.json"); }

// Version 7, item 12 and Thumb give "7/Static/12_Thumb.png".
path NewsfeedUtils::GetCachedImageFileUri(int v, int newsId, TextureType type) {
    return InCache(fmt::format("{0}/Static/{1}_{2}.png", v, newsId, TextureTypeName(type)));
}

std::optional<NewsfeedAdminModel> NewsfeedUtils::LoadRuntimeNewsfeedModel() {
    const auto text = engine::Resources::LoadText(ResourceName);
    // A missing asset ends here, before there is any text to parse.
    if (!text) return std::nullopt;
    return NewsfeedAdminModel::FromJson(*text);
}

}  // namespace Pelmak::Newsfeed
