#include "liveops/Newsfeed/newsfeed_config_model.h"

#include <stdexcept>

#include <fmt/format.h>

#include "liveops/Newsfeed/json_members.h"

namespace Pelmak::Newsfeed {

NewsfeedConfigModel NewsfeedConfigModel::Parse(std::string_view text) {
    const auto document = Json::ParseObject(text);
    NewsfeedConfigModel model;
    Json::Read(document, "Enabled", model.Enabled);
    Json::Read(document, "Version", model.Version);
    Json::Read(document, "FileURL", model.FileURL);
    return model;
}

std::string NewsfeedConfigModel::ToString() const {
    return fmt::format("Enabled: {0}, Version: {1}, FileURL: {2}", Enabled, Version, FileURL);
}

}  // namespace Pelmak::Newsfeed
