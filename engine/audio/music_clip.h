#pragma once
// What a music source plays: a file under the packaged data folder, or encoded bytes (OGG, MP3, WAV, ...)
// already in memory.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct MusicClip {
    std::string path;  // relative to the packaged folder; empty when the clip is bytes
    std::shared_ptr<const std::vector<std::uint8_t>> bytes;

    bool empty() const { return path.empty() && (!bytes || bytes->empty()); }
    std::string Describe() const { return path.empty() ? "(bytes)" : path; }
};

}  // namespace engine
