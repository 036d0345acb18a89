/*
 * Turns a JSON list into a model and sums a model up in one line for display as text.
 */
#include "liveops/Newsfeed/newsfeed_model.h"

#include <stdexcept>

#include <fmt/format.h>

#include "liveops/Newsfeed/json_members.h"

namespace Pelmak::Newsfeed {

NewsfeedModel NewsfeedModel::Parse(std::string_view text) {
    const auto document = Json::ParseObject(text);
    NewsfeedModel model;
    Json::Read(document, "S3BaseUri", model.S3BaseUri);
    const auto* news = Json::Member(document, "News");
    // Unlike a missing array, an empty one passes and gives a model with no items.
    if (!news || !news->is_array()) throw std::runtime_error("member \"News\" is not an array");
    model.News.reserve(news->size());
    for (const auto& item : *news) model.News.push_back(NewsModel::FromJson(item));
    return model;
}

std::string NewsfeedModel::ToString() const {
    return fmt::format("S3BaseUri: {0}, News count: {1}", S3BaseUri, News.size());
}

}  // namespace Pelmak::Newsfeed
