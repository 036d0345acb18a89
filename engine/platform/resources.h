#pragma once
// Packaged read-only resources by name: files under Data/Resources/ of the packaged folder, named without
// their extension as the game names them ("names", "ForbiddenWords", "LocalizationPool").

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Resources {
public:
    // The text of the resource, trying the name as given and then with ".txt" and ".json"; nothing when there is
    // no such resource or the name would leave the resources folder.
    static std::optional<std::string> LoadText(std::string_view name);
};

}  // namespace engine
