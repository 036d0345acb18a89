/*
 * Keeps one map from name to shader object for the whole program, filled with the built-in names
 * on first use. Find and Register both reach it through Registry(), so repeated lookups of a name
 * share one object. Entries are never removed.
 */
#include "engine/render/shader.h"

#include <map>

#include "engine/core/log.h"

namespace engine {

namespace {

// The transparent comparator std::less<> lets find() take a string_view without building a
// std::string.
std::map<std::string, std::shared_ptr<Shader>, std::less<>>& Registry() {
    static std::map<std::string, std::shared_ptr<Shader>, std::less<>> registry = [] {
        std::map<std::string, std::shared_ptr<Shader>, std::less<>> known;
        // Known before anyone asks, headless runs included, whatever the order of static initialisation.
        for (std::string_view name : {Shader::kStandard, Shader::kUnlit, Shader::kUIDefault, Shader::kParticles,
                                      Shader::kPelmakUIAdditive, Shader::kPondelUIAdditive, Shader::kUIBloom}) {
            known.emplace(std::string(name), std::make_shared<Shader>(std::string(name)));
        }
        return known;
    }();
    return registry;
}

}  // namespace

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    auto& registry = Registry();
    auto it = registry.find(name);
    if (it == registry.end()) {
        Log::Warning("Shader \"{}\" not found", name);
        return nullptr;
    }
    return it->second;
}

void Shader::Register(std::string_view name) {
    auto& registry = Registry();
    // A name already present keeps its object, so pointers handed out earlier by Find stay the
    // registered ones.
    if (registry.find(name) == registry.end()) {
        registry.emplace(std::string(name), std::make_shared<Shader>(std::string(name)));
    }
}

}  // namespace engine
