#pragma once
// A scene object: a name, a tag, a layer, an active flag, a transform and its components. Objects are created
// with Object::Create or by instantiating a prefab, and destroyed with engine::Destroy.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/transform.h"

namespace engine {

class Component;
class Scene;

class Object : public Handled {
public:
    // A new, active object at the origin; a root of the scene being built, or else of the active scene.
    static Object* Create(std::string name, Object* parent = nullptr);
    ~Object();

    const std::string& name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    const std::string& tag() const { return m_Tag; }
    void SetTag(std::string tag);
    bool CompareTag(std::string_view tag) const { return m_Tag == tag; }
    int layer() const { return m_Layer; }
    void SetLayer(int layer);

    bool activeSelf() const { return m_ActiveSelf; }
    bool activeInHierarchy() const { return m_ActiveInHierarchy; }
    // The world's hierarchy version at the last change in this object's branch (it or anything below it: an
    // object or component coming, going, moving in or out, switched on or off, or its activity in the hierarchy).
    std::uint64_t branchVersion() const { return m_BranchVersion; }
    void SetActive(bool active);

    Transform& transform() { return m_Transform; }
    const Transform& transform() const { return m_Transform; }
    Scene* scene() const;
    bool destroyQueued() const { return m_DestroyQueued; }

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }

    // T or a type derived from it.
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    // The same, appended to `found` (a vector of T* or of Ref<T>), so a caller that keeps its buffer allocates
    // nothing.
    template <typename T, typename Found>
    void AppendComponents(Found& found) const;
    // Exactly T.
    template <typename T>
    T* GetComponentOfExactType() const;
    // This object first, then its descendants depth-first in sibling order.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object first, then its ancestors.
    template <typename T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return m_Components; }

private:
    friend class World;
    friend class Transform;
    friend class Scene;

    explicit Object(std::string name);
    void Attach(std::unique_ptr<Component> component);
    void RefreshActiveInHierarchy(bool parentActive);

    template <typename Visit>
    bool VisitDepthFirst(bool includeInactive, Visit&& visit) const;

    std::string m_Name;
    std::string m_Tag = "Untagged";
    int m_Layer = 0;
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = true;
    bool m_DestroyQueued = false;
    std::uint64_t m_BranchVersion = 0;
    Scene* m_Scene = nullptr;  // the scene of the root; children report their root's scene
    Transform m_Transform;
    std::vector<std::unique_ptr<Component>> m_Components;
};

}  // namespace engine

#include "engine/core/component.h"
#include "engine/core/component_cast.h"

namespace engine {

template <typename Visit>
bool Object::VisitDepthFirst(bool includeInactive, Visit&& visit) const {
    if (!includeInactive && !m_ActiveInHierarchy) return false;
    // A search never changes the tree it walks, but what it finds is the caller's to change.
    if (visit(const_cast<Object&>(*this))) return true;
    for (const auto& child : m_Transform.m_Children) {
        if (child->VisitDepthFirst(includeInactive, visit)) return true;
    }
    return false;
}

template <typename T>
T* Object::GetComponent() const {
    for (const auto& component : m_Components) {
        if (component->m_Destroyed) continue;
        if (auto* match = ComponentCast<T>(component.get())) return match;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> Object::GetComponents() const {
    std::vector<T*> found;
    AppendComponents<T>(found);
    return found;
}

template <typename T, typename Found>
void Object::AppendComponents(Found& found) const {
    for (const auto& component : m_Components) {
        if (component->m_Destroyed) continue;
        if (auto* match = ComponentCast<T>(component.get())) found.emplace_back(match);
    }
}

template <typename T>
T* Object::GetComponentOfExactType() const {
    for (const auto& component : m_Components) {
        if (!component->m_Destroyed && typeid(*component) == typeid(T)) return static_cast<T*>(component.get());
    }
    return nullptr;
}

template <typename T>
T* Object::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    VisitDepthFirst(includeInactive, [&](Object& object) { return (found = object.GetComponent<T>()); });
    return found;
}

template <typename T>
std::vector<T*> Object::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    VisitDepthFirst(includeInactive, [&](Object& object) {
        for (T* match : object.GetComponents<T>()) found.push_back(match);
        return false;
    });
    return found;
}

template <typename T>
T* Object::GetComponentInParent() const {
    for (const Object* object = this; object; object = object->m_Transform.parentObject()) {
        if (T* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
}

}  // namespace engine
