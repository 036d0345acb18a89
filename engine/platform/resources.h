#pragma once
// Packaged read-only resources by name: files under Data/Resources/ of the packaged folder, named without
// their extension as the game names them ("names", "ForbiddenWords", "LocalizationPool").

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Resources {
public:
    // The text of the resource, trying the name as given and then with ".txt" and ".json"; nothing when there is
    // no such resource or the name would leave the resources folder.
    static std::optional<std::string> LoadText(std::string_view name);
    // The bytes of the PNG file `name` (".png" added) inside the resources' subfolder `folder`; nothing when there
    // is no such file or the name would leave that subfolder, so a name from a document picks only its own kind.
    static std::optional<std::vector<std::uint8_t>> LoadPNG(std::string_view folder, std::string_view name);
};

}  // namespace engine
