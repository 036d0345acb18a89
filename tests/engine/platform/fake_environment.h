#pragma once
// Puts a fixed set of environment variables in place of the process environment until the test ends.

#include <map>
#include <optional>
#include <string>

#include "engine/platform/environment.h"

namespace engine::testing {

class FakeEnvironment {
public:
    FakeEnvironment() { Use({}); }
    ~FakeEnvironment() { Environment::Use(nullptr); }
    FakeEnvironment(const FakeEnvironment&) = delete;
    FakeEnvironment& operator=(const FakeEnvironment&) = delete;

    void Use(std::map<std::string, std::string> variables) {
        Environment::Use([variables = std::move(variables)](const std::string& name) -> std::optional<std::string> {
            const auto found = variables.find(name);
            if (found == variables.end()) return std::nullopt;
            return found->second;
        });
    }
};

}  // namespace engine::testing
