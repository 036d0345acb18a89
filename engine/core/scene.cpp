/*
 * Holds a scene's name and root objects, and a program-wide table from scene names to their
 * builders.
 */
#include "engine/core/scene.h"

#include <map>

#include "engine/core/object.h"

namespace engine {

Scene::Scene(std::string name) : m_Name(std::move(name)) {}

Scene::~Scene() = default;

std::vector<Object*> Scene::GetRootObjects() const {
    std::vector<Object*> roots;
    roots.reserve(m_Roots.size());
    for (const auto& root : m_Roots) roots.push_back(root.get());
    return roots;
}

namespace SceneRegistry {

namespace {
std::map<std::string, SceneBuilder, std::less<>>& Builders() {
    // Made on first use, so a static initialiser elsewhere can register in whatever order those
    // run.
    static std::map<std::string, SceneBuilder, std::less<>> builders;
    return builders;
}
}  // namespace

void Register(const std::string& name, SceneBuilder builder) { Builders()[name] = std::move(builder); }

bool Has(const std::string& name) { return Builders().count(name) > 0; }

// The pointer survives later registrations of other names, since map nodes stay put; registering
// this name again replaces the builder it points to.
const SceneBuilder* Find(const std::string& name) {
    auto it = Builders().find(name);
    return it == Builders().end() ? nullptr : &it->second;
}

}  // namespace SceneRegistry

}  // namespace engine
