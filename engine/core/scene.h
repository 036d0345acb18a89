#pragma once
// A loaded scene: a name and its root objects. Scenes are built by registered builder functions and loaded by
// name through Scenes (see world.h).

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Object;

class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return m_Name; }
    bool isLoaded() const { return m_Loaded; }
    int rootCount() const { return static_cast<int>(m_Roots.size()); }
    std::vector<Object*> GetRootObjects() const;

private:
    friend class World;
    friend class Transform;
    friend class Object;

    std::string m_Name;
    bool m_Loaded = true;
    std::vector<std::unique_ptr<Object>> m_Roots;
};

// Builds the objects of a scene; everything it creates with Object::Create or Instantiate lands in that scene.
using SceneBuilder = std::function<void()>;

// Scene names to builders. Content registers its scenes once at start-up.
namespace SceneRegistry {
void Register(const std::string& name, SceneBuilder builder);
bool Has(const std::string& name);
const SceneBuilder* Find(const std::string& name);
}  // namespace SceneRegistry

}  // namespace engine
