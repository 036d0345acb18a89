#include "liveops/Newsfeed/news_model.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/platform/clock.h"
#include "engine/platform/files.h"
#include "engine/platform/http_client.h"
#include "liveops/Config/document_sources.h"
#include "liveops/Newsfeed/json_members.h"
#include "liveops/Newsfeed/newsfeed_manager.h"
#include "liveops/Newsfeed/newsfeed_utils.h"

namespace Pelmak::Newsfeed {

namespace {

namespace Log = engine::Log;

const std::string kNoText;

std::optional<std::size_t> EndingIndex(std::string_view ending) {
    for (std::size_t i = 0; i < kLanguageEndings.size(); ++i) {
        if (kLanguageEndings[i] == ending) return i;
    }
    return std::nullopt;
}

// A text without a zone is read as UTC, whatever the device's zone.
std::optional<engine::DateTime> ParseDate(const std::string& text) {
    const auto parsed = engine::DateTime::Parse(text);
    if (!parsed) return std::nullopt;
    return engine::DateTime(parsed->Ticks(), engine::DateTimeKind::Utc);
}

std::optional<engine::DateTime> ToLocal(std::optional<engine::DateTime> date) {
    if (!date) return std::nullopt;
    return date->ToLocal(engine::Clock::UtcOffset());
}

}  // namespace

NewsModel NewsModel::FromJson(const nlohmann::ordered_json& object) {
    if (!object.is_object()) throw std::runtime_error("a news item is not an object");
    NewsModel news;
    Json::Read(object, "Id", news.Id);
    Json::Read(object, "MainImage", news.MainImage);
    Json::Read(object, "ThumbImage", news.ThumbImage);
    for (std::size_t i = 0; i < kLanguageEndings.size(); ++i) {
        Json::Read(object, fmt::format("Title{}", kLanguageEndings[i]).c_str(), news.Titles[i]);
        Json::Read(object, fmt::format("Content{}", kLanguageEndings[i]).c_str(), news.Contents[i]);
    }
    Json::Read(object, "Resource", news.Resource);
    Json::Read(object, "StartDate", news.StartDate);
    Json::Read(object, "EndDate", news.EndDate);
    Json::Read(object, "Pinned", news.Pinned);
    return news;
}

const std::string& NewsModel::Title(std::string_view ending) const {
    const auto index = EndingIndex(ending);
    return index ? Titles[*index] : kNoText;
}

const std::string& NewsModel::Content(std::string_view ending) const {
    const auto index = EndingIndex(ending);
    return index ? Contents[*index] : kNoText;
}

std::optional<engine::DateTime> NewsModel::GetStartDate() const { return ParseDate(StartDate); }
std::optional<engine::DateTime> NewsModel::GetEndDate() const { return ParseDate(EndDate); }
std::optional<engine::DateTime> NewsModel::GetLocalStartDate() const { return ToLocal(GetStartDate()); }
std::optional<engine::DateTime> NewsModel::GetLocalEndDate() const { return ToLocal(GetEndDate()); }

bool NewsModel::IsActive() const {
    const auto start = GetLocalStartDate();
    const auto end = GetLocalEndDate();
    if (!start || !end) return false;
    const engine::DateTime now = engine::Clock::LocalNow();
    return *start < now && now < *end;
}

engine::Routine NewsModel::GetTexture(TextureType type, TextureCallback callback) const {
    return LoadTexture(Id, ThumbImage, MainImage, type, std::move(callback));
}

engine::Routine NewsModel::LoadTexture(int id, std::string thumbImage, std::string mainImage, TextureType type,
                                       TextureCallback callback) {
    // Both names are required whatever the image asked for.
    if (thumbImage.empty() || mainImage.empty()) {
        callback(nullptr);
        co_return;
    }
    const std::string_view typeName = TextureTypeName(type);
    const auto path = NewsfeedUtils::GetCachedImageFileUri(NewsfeedManager::Version(), id, type);
    std::vector<std::uint8_t> bytes;
    if (engine::Files::Exists(path)) {
        Log::Info(
            fmt::format("[NewsModel.GetTexture] loading texture type {0} from cache {1}", typeName, path.string()));
        bytes = engine::Files::ReadBytes(path).value_or(std::vector<std::uint8_t>{});
    } else {
        const std::string url =
            NewsfeedManager::S3BaseUri() + "/" + (type == TextureType::Main ? mainImage : thumbImage);
        Log::Info(fmt::format("[NewsModel.GetTexture] downloading remote texture type {0} from {1}", typeName, url));
        auto request = engine::HttpClient::Get(
            url, {.timeoutSeconds = Config::kRemoteTimeoutSeconds, .maxBodyBytes = kMaxImageBytes});
        co_await request;
        if (!request->error().empty()) {
            Log::Warning("[NewsModel.GetTexture]  " + request->error());
            callback(nullptr);
            co_return;
        }
        if (request->body().empty()) {
            Log::Error("[NewsModel.GetTexture]  null or empty remote image");
            callback(nullptr);
            co_return;
        }
        bytes = request->body();
        CacheTexture(path, bytes);
    }
    auto texture = engine::Texture2D::Decode(bytes);
    if (!texture) {
        // Kept, the bad file would be served from the cache on every later opening.
        Log::Warning(fmt::format("[NewsModel.GetTexture] texture type {0} of news {1} does not decode, deleting {2}",
                                 typeName, id, path.string()));
        engine::Files::Delete(path);
        callback(nullptr);
        co_return;
    }
    callback(std::make_shared<engine::Texture2D>(std::move(*texture)));
}

void NewsModel::CacheTexture(const std::filesystem::path& path, std::span<const std::uint8_t> data) {
    Log::Info("[NewsModel.CacheTexture] caching texture to " + path.string());
    engine::Files::WriteAtomic(path, data);
}

std::string NewsModel::ToString() const {
    return fmt::format("Id: {0}, TitleEn: {1}, ContentEn: {2}, Pinned: {3}, MainImage: {4}, ThumbImage: {5},", Id,
                       Title("En"), Content("En"), Pinned, MainImage, ThumbImage) +
           " StartDate: " + StartDate + ", EndDate: " + EndDate;
}

}  // namespace Pelmak::Newsfeed
