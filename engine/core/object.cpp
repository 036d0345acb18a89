/*
 * Creates objects, attaches their components and tears them down, telling the current world of
 * changes. A scene owns its root objects; an object owns its components and, through its
 * transform, its children. The scene is read from the root alone, so moving a branch needs no
 * update below it.
 */
#include "engine/core/object.h"

#include <cassert>

#include "engine/core/scene.h"
#include "engine/core/world.h"

namespace engine {

Object::Object(std::string name) : m_Name(std::move(name)), m_Transform(*this) {}

Object::~Object() {
    // Children go first so that each component dies before the object it lives on.
    m_Transform.m_Children.clear();
    m_Components.clear();
}

Object* Object::Create(std::string name, Object* parent) {
    World& world = World::Current();
    Scene& scene = world.SceneForNewObject();
    std::unique_ptr<Object> object(new Object(std::move(name)));
    Object* created = object.get();
    created->m_Scene = &scene;
    scene.m_Roots.push_back(std::move(object));
    world.NoteHierarchyChanged(*created);
    // Parenting comes last, once the object has an owner and a scene.
    if (parent) created->m_Transform.SetParent(&parent->m_Transform, false);
    return created;
}

void Object::SetTag(std::string tag) {
    // An unchanged tag leaves the hierarchy's version alone, so cached searches stay valid.
    if (tag == m_Tag) return;
    m_Tag = std::move(tag);
    // Searches by tag are cached against the hierarchy's version.
    World::Current().NoteHierarchyChanged(*this);
}

void Object::SetLayer(int layer) {
    assert(layer >= 0 && layer < 32);
    m_Layer = layer;
}

void Object::SetActive(bool active) { World::Current().SetActive(*this, active); }

Scene* Object::scene() const {
    const Object* root = this;
    while (const Object* parent = root->m_Transform.parentObject()) root = parent;
    return root->m_Scene;
}

void Object::Attach(std::unique_ptr<Component> component) {
    Component& attached = *component;
    attached.m_Object = this;
    // Owner and order are filled in before the world is told, so OnComponentAdded finds both set.
    attached.m_Order = attached.ExecutionOrder();
    m_Components.push_back(std::move(component));
    World::Current().OnComponentAdded(attached);
}

}  // namespace engine
