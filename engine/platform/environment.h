#pragma once
// The process environment as the platform layer reads it. Tests put a reader of their own in its place, so no
// test has to change the real environment of the process that runs it.

#include <functional>
#include <optional>
#include <string>

namespace engine {

class Environment {
public:
    using Reader = std::function<std::optional<std::string>(const std::string& name)>;

    // A variable that is unset or empty reads as nullopt: POSIX treats an empty value as unset.
    static std::optional<std::string> Get(const std::string& name);
    // An empty reader goes back to the process environment.
    static void Use(Reader reader);
};

}  // namespace engine
