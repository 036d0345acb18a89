/*
 * Turns resource names into paths confined to the packaged Resources folder and reads the whole
 * file found there.
 */
#include "engine/platform/resources.h"

#include "engine/platform/app_folders.h"
#include "engine/platform/files.h"

namespace engine {

namespace {
std::filesystem::path ResourcesFolder() { return AppFolders::PackagedPath() / "Resources"; }
}  // namespace

std::optional<std::string> Resources::LoadText(std::string_view name) {
    const std::filesystem::path folder = ResourcesFolder();
    // "names" is tried as "names", "names.txt", then "names.json". A folder or an unreadable file
    // under one candidate moves the search on to the next instead of ending it.
    for (const char* extension : {"", ".txt", ".json"}) {
        const auto path = Files::ConfineTo(folder, std::string(name) + extension);
        if (!path || !Files::Exists(*path) || std::filesystem::is_directory(*path)) continue;
        if (auto text = Files::ReadText(*path)) return text;
    }
    return std::nullopt;
}

std::optional<std::vector<std::uint8_t>> Resources::LoadPNG(std::string_view folder, std::string_view name) {
    const auto subfolder = Files::ConfineTo(ResourcesFolder(), folder);
    if (!subfolder) return std::nullopt;
    // Confined a second time, against the subfolder: checked against the resources folder alone,
    // "../other/icon" could reach a sibling folder.
    const auto path = Files::ConfineTo(*subfolder, std::string(name) + ".png");
    if (!path || !Files::Exists(*path) || std::filesystem::is_directory(*path)) return std::nullopt;
    return Files::ReadBytes(*path);
}

}  // namespace engine
