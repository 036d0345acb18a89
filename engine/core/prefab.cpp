/*
 * Runs a prefab's builder and places the tree it returns, all within one World::BuildScope, so
 * parent and pose are settled before the scope closes on return.
 */
#include "engine/core/prefab.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

namespace engine {

namespace {

Object* Build(const std::function<Object*()>& builder, const std::string& name) {
    if (!builder) {
        Log::Error("Instantiate: the prefab \"{}\" is empty", name);
        return nullptr;
    }
    return builder();
}

}  // namespace

Object* Instantiate(const Prefab& prefab, Vector3 position, Quaternion rotation, Transform* parent) {
    World::BuildScope build(World::Current());
    Object* root = Build(prefab.m_Builder, prefab.m_Name);
    // Null comes from an empty prefab or from the builder itself.
    if (!root) return nullptr;
    if (parent) root->transform().SetParent(parent, false);
    // The pose is in world space, so it is set after parenting, which can change where the root
    // stands.
    root->transform().SetPositionAndRotation(position, rotation);
    return root;
}

Object* Instantiate(const Prefab& prefab, Transform* parent) {
    World::BuildScope build(World::Current());
    Object* root = Build(prefab.m_Builder, prefab.m_Name);
    if (root && parent) root->transform().SetParent(parent, false);
    return root;
}

}  // namespace engine
