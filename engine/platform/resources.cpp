#include "engine/platform/resources.h"

#include "engine/platform/app_folders.h"
#include "engine/platform/files.h"

namespace engine {

std::optional<std::string> Resources::LoadText(std::string_view name) {
    const std::filesystem::path folder = AppFolders::PackagedPath() / "Resources";
    for (const char* extension : {"", ".txt", ".json"}) {
        const auto path = Files::ConfineTo(folder, std::string(name) + extension);
        if (!path || !Files::Exists(*path) || std::filesystem::is_directory(*path)) continue;
        if (auto text = Files::ReadText(*path)) return text;
    }
    return std::nullopt;
}

}  // namespace engine
