#include "liveops/Newsfeed/newsfeed_config_model.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/platform/json_reader.h"
#include "liveops/Newsfeed/json_members.h"

namespace Pelmak::Newsfeed {

NewsfeedConfigModel NewsfeedConfigModel::Parse(std::string_view text) {
    std::string error;
    const auto document = engine::ParseJson(text, &error);
    if (!document) throw std::runtime_error(error);
    if (!document->is_object()) throw std::runtime_error("the document is not an object");
    NewsfeedConfigModel model;
    Json::Read(*document, "Enabled", model.Enabled);
    Json::Read(*document, "Version", model.Version);
    Json::Read(*document, "FileURL", model.FileURL);
    return model;
}

std::string NewsfeedConfigModel::ToString() const {
    return fmt::format("Enabled: {0}, Version: {1}, FileURL: {2}", Enabled, Version, FileURL);
}

}  // namespace Pelmak::Newsfeed
