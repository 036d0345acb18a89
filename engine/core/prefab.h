#pragma once
// A prefab is a named function that builds an object tree; instantiating it builds a fresh tree whose
// components wake together once it is built and placed.

#include <functional>
#include <string>

#include "engine/math/math.h"

namespace engine {

class Object;
class Transform;

class Prefab {
public:
    using Builder = std::function<Object*()>;

    Prefab() = default;
    Prefab(std::string name, Builder builder) : m_Name(std::move(name)), m_Builder(std::move(builder)) {}

    const std::string& name() const { return m_Name; }
    explicit operator bool() const { return static_cast<bool>(m_Builder); }

private:
    friend Object* Instantiate(const Prefab&, Vector3, Quaternion, Transform*);
    friend Object* Instantiate(const Prefab&, Transform*);

    std::string m_Name;
    Builder m_Builder;
};

// Built at a world pose, optionally under a parent. An empty prefab logs an error and yields nothing.
Object* Instantiate(const Prefab& prefab, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
// Built under `parent` (or as a root) keeping the pose the builder gave it, relative to the parent.
Object* Instantiate(const Prefab& prefab, Transform* parent = nullptr);

}  // namespace engine
