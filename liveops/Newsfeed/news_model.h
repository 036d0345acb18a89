#pragma once
// One news item: a title and a text in twelve languages, a thumbnail and a main image, an optional call to action
// and the period it is shown in. Its images are downloaded on demand and cached per feed version.

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/platform/date_time.h"
#include "engine/render/texture2d.h"
#include "engine/time/routine.h"
#include "liveops/Newsfeed/texture_type.h"

namespace Pelmak::Newsfeed {

// The member endings of the titles and texts: "TitleEn" ... "TitleZhtr".
inline constexpr std::array<std::string_view, 12> kLanguageEndings = {"En", "Es", "Fr", "De", "It",   "Tr",
                                                                      "Ru", "Pt", "Ko", "Ja", "Zhsi", "Zhtr"};

class NewsModel {
public:
    // Gets no texture (nullptr) when the image is missing, fails to download or does not decode.
    using TextureCallback = std::function<void(engine::TexturePtr texture)>;

    static constexpr std::size_t kMaxImageBytes = 4u << 20;

    int Id = 0;
    std::string MainImage;
    std::string ThumbImage;
    std::array<std::string, kLanguageEndings.size()> Titles;  // in the order of kLanguageEndings
    std::array<std::string, kLanguageEndings.size()> Contents;
    std::string Resource;
    std::string StartDate;
    std::string EndDate;
    bool Pinned = false;

    // Throws std::runtime_error when a member has the wrong type.
    static NewsModel FromJson(const nlohmann::ordered_json& object);

    // The title or text of a language ending ("Fr"); empty for an ending the item does not know.
    const std::string& Title(std::string_view ending) const;
    const std::string& Content(std::string_view ending) const;

    // The routine (for the routine host) that delivers the image of `type`. It copies what it needs of the item,
    // so the item may go before it ends.
    engine::Routine GetTexture(TextureType type, TextureCallback callback) const;
    // Active strictly between the start and the end; an item whose dates do not read is never active.
    bool IsActive() const;
    // The dates as written; a text without a zone is UTC. Nothing when a date does not read.
    std::optional<engine::DateTime> GetStartDate() const;
    std::optional<engine::DateTime> GetEndDate() const;
    std::optional<engine::DateTime> GetLocalStartDate() const;
    std::optional<engine::DateTime> GetLocalEndDate() const;

    static void CacheTexture(const std::filesystem::path& path, std::span<const std::uint8_t> data);

    std::string ToString() const;

private:
    static engine::Routine LoadTexture(int id, std::string thumbImage, std::string mainImage, TextureType type,
                                       TextureCallback callback);
};

}  // namespace Pelmak::Newsfeed
