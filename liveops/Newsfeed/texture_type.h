#pragma once

#include <string_view>

namespace Pelmak::Newsfeed {

// Which image of a news item; the name is part of the cached image's file name.
enum class TextureType { Thumb = 0, Main = 1 };

constexpr std::string_view TextureTypeName(TextureType type) { return type == TextureType::Thumb ? "Thumb" : "Main"; }

}  // namespace Pelmak::Newsfeed
