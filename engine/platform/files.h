#pragma once
// File access that reports failure in its result instead of throwing, and writes that never leave a half-written
// file behind.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Files {
public:
    static std::optional<std::string> ReadText(const std::filesystem::path& path);
    static std::optional<std::vector<std::uint8_t>> ReadBytes(const std::filesystem::path& path);

    // Replaces the file in one step: readers see the old content or the new, and a crash midway leaves the old.
    // Creates the missing folders; false, with an error logged, on failure.
    static bool WriteAtomic(const std::filesystem::path& path, std::string_view content);
    static bool WriteAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> content);

    static bool Exists(const std::filesystem::path& path);
    // True when the file (or folder and everything in it) is gone afterwards, also when it never was there.
    static bool Delete(const std::filesystem::path& path);
    static bool DeleteFolder(const std::filesystem::path& path);
    static bool CreateFolders(const std::filesystem::path& path);

    // The path inside `folder` that a name from outside (a download, a document) stands for; nullopt when the
    // name is empty, absolute, has a ".." part, a NUL or a backslash, or would otherwise leave the folder. The
    // result is absolute and lexically normal, even for a relative folder.
    static std::optional<std::filesystem::path> ConfineTo(const std::filesystem::path& folder,
                                                          std::string_view outsideName);
};

}  // namespace engine
