#pragma once
// Base of every behaviour that lives on a scene object. The world calls the hooks; a component never calls its
// own hooks. Hooks run only while the component's object is active in the hierarchy, and the per-frame hooks only
// while the component is enabled too.

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/core/ref.h"
#include "engine/time/routine.h"

namespace engine {

class ComponentIndex;
class Object;
class Transform;
class Collider;
struct Collision;

class Component : public Handled {
public:
    virtual ~Component();

    Object& object() const { return *m_Object; }
    Transform& transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    bool enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Hook order among component types: lower runs first, for every hook.
    virtual int ExecutionOrder() const { return 0; }

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;

    // Routines owned by this component; they stop when its object is deactivated or destroyed.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle& handle);
    void StopAllCoroutines();

    // Delayed calls by name, in seconds of game time.
    void Invoke(std::string name, float delay, std::function<void()> call);
    void InvokeRepeating(std::string name, float delay, float rate, std::function<void()> call);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}

    // For a per-frame hook with work only now and then (a fade): the world stops calling it after this frame's
    // pass, until it is resumed. A hook resumed during its own pass joins from the next one.
    void PauseHook(unsigned hook) { NoteEmptyHook(hook); }
    void ResumeHook(unsigned hook);

public:
    // Contact hooks are public so the physics module can deliver them.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

private:
    friend class ComponentIndex;
    friend class Object;
    friend class World;

    // The per-frame hooks. Those a class leaves out tell the world the first time they are called, and the world
    // calls them no more: most components have none of the three. Private, so a subclass's hook can never reach
    // these bodies through its parent's name and be taken for empty.
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();
    void NoteEmptyHook(unsigned hook);

    Object* m_Object = nullptr;
    bool m_Enabled = true;
    bool m_Awoken = false;
    bool m_Started = false;
    bool m_EnabledCalled = false;  // OnEnable ran and OnDisable has not yet
    bool m_InBuild = false;        // made inside a build; wakes when the build ends
    bool m_DestroyQueued = false;
    bool m_Destroyed = false;
    int m_Order = 0;
    unsigned char m_EmptyHooks = 0;    // bit h: per-frame hook h (the world's FrameHook) found empty
    unsigned char m_DroppedHooks = 0;  // bit h: taken off hook h's list for that
    ComponentIndex* m_Index = nullptr;  // the world's index of components by type, while this is in it
    std::size_t m_IndexSlot = 0;        // where in it: the entry of this component's type
    std::size_t m_IndexPosition = 0;    // and the place among that type's members
};

}  // namespace engine

#include "engine/core/object.h"

namespace engine {

// Asked of every component in every frame hook, so it is inline.
inline bool Component::isActiveAndEnabled() const { return m_Enabled && m_Object->activeInHierarchy(); }

// Asked millions of times a race (physics reads every collider's pose), so it is inline too.
inline Transform& Component::transform() const { return m_Object->transform(); }

template <typename T>
T* Component::GetComponent() const {
    return m_Object->GetComponent<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return m_Object->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent() const {
    return m_Object->GetComponentInParent<T>();
}

}  // namespace engine
