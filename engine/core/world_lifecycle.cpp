// Object and component lifecycle: waking, enabling, starting, deactivating and destroying, with the hook
// rules every component relies on.

#include <algorithm>
#include <cassert>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

namespace engine {

namespace {

// Appends the object before its children's subtrees, so in out a parent comes ahead of its
// descendants.
void CollectSubtree(Object& object, std::vector<Object*>& out) {
    out.push_back(&object);
    Transform& transform = object.transform();
    for (int i = 0; i < transform.childCount(); ++i) CollectSubtree(transform.GetChild(i).object(), out);
}

// The sort is stable: components of equal order keep the sequence they arrived in. Orders 5, 0, 5
// become 0, then the first 5, then the second.
void SortByOrder(std::vector<Component*>& components) {
    std::stable_sort(components.begin(), components.end(),
                     [](const Component* a, const Component* b) { return a->ExecutionOrder() < b->ExecutionOrder(); });
}

}  // namespace

// Scopes nest. A null scene keeps the build scene already in force, and the destructor puts the
// previous one back.
World::BuildScope::BuildScope(World& world, Scene* scene) : m_World(world), m_PreviousScene(world.m_BuildScene) {
    ++m_World.m_BuildDepth;
    if (scene) m_World.m_BuildScene = scene;
}

World::BuildScope::~BuildScope() {
    m_World.m_BuildScene = m_PreviousScene;
    // Only the outermost scope wakes what was built. The depth is already zero when WakeBuilt
    // runs, so a component added by an Awake there takes the immediate path in OnComponentAdded
    // instead of joining m_Built.
    if (--m_World.m_BuildDepth == 0) m_World.WakeBuilt();
}

// Stamps the object and its ancestors with a fresh version, so comparing one number at a branch's
// top shows whether something below it changed. Going from 7 to 8, a changed leaf, its parent and
// the root carry 8 while the leaf's sibling keeps its old number.
void World::NoteHierarchyChanged(Object& where) {
    ++m_HierarchyVersion;
    for (Object* node = &where; node; node = node->transform().parentObject()) {
        node->m_BranchVersion = m_HierarchyVersion;
    }
}

Scene& World::SceneForNewObject() { return m_BuildScene ? *m_BuildScene : *m_ActiveScene; }

void World::OnComponentAdded(Component& component) {
    NoteHierarchyChanged(component.object());
    m_ComponentIndex.Add(component);
    // Inside a build scope the component is held back until the whole batch exists. Outside one it
    // wakes at once if its object is active; on an inactive object it waits for ApplyActivity.
    if (m_BuildDepth > 0) {
        component.m_InBuild = true;
        m_Built.push_back(&component);
    } else if (component.object().activeInHierarchy()) {
        Wake(component);
    }
}

void World::OnParentChanged(Object& object) {
    NoteHierarchyChanged(object);
    ApplyActivity(object);
}

void World::SetActive(Object& object, bool active) {
    if (object.m_ActiveSelf == active) return;
    // The version must advance before ApplyActivity, which stamps the objects it flips with the
    // current one.
    NoteHierarchyChanged(object);
    object.m_ActiveSelf = active;
    ApplyActivity(object);
}

void World::SetEnabled(Component& component, bool enabled) {
    if (component.m_Enabled == enabled) return;
    NoteHierarchyChanged(component.object());
    component.m_Enabled = enabled;
    // The flag is stored even when no hook may run yet; Wake or ApplyActivity reads it later and
    // calls OnEnable then.
    if (!component.m_Awoken || component.m_Destroyed || !component.object().activeInHierarchy()) return;
    if (enabled && !component.m_EnabledCalled) Enable(component);
    if (!enabled && component.m_EnabledCalled) Disable(component);
}

// Works in two passes: first the activity flags of the whole branch are settled, then the hooks
// run. A hook therefore sees final flags throughout the branch, and objects that a hook destroys
// are skipped through their Ref.
void World::ApplyActivity(Object& root) {
    std::vector<Ref<Object>> changed;
    auto refresh = [&](auto& self, Object& object, bool parentActive) -> void {
        const bool active = parentActive && object.m_ActiveSelf;
        // A child whose effective state stays the same ends the descent, because its descendants
        // depend on nothing higher up. When a parent is switched off, a child that was already off
        // itself is left alone with its branch.
        if (active == object.m_ActiveInHierarchy && &object != &root) return;
        if (active != object.m_ActiveInHierarchy) {
            changed.push_back(&object);
            // A branch whose activity flips from above is a changed branch too (a canvas under a switched screen).
            object.m_BranchVersion = m_HierarchyVersion;
        }
        object.m_ActiveInHierarchy = active;
        for (const auto& child : object.transform().m_Children) self(self, *child, active);
    };
    const Object* parent = root.transform().parentObject();
    refresh(refresh, root, parent ? parent->m_ActiveInHierarchy : true);

    for (const Ref<Object>& ref : changed) {
        Object* object = ref.get();
        if (!object) continue;
        // Hooks below may add components; walk a snapshot.
        std::vector<Component*> components;
        for (const auto& c : object->m_Components) components.push_back(c.get());
        for (Component* c : components) {
            if (c->m_Destroyed) continue;
            // The flag is read afresh for each component, since a hook earlier in this loop may
            // have flipped the object again.
            if (object->m_ActiveInHierarchy) {
                if (!c->m_Awoken) {
                    // Components still in a build are left to WakeBuilt, which wakes the batch in
                    // execution order.
                    if (!c->m_InBuild) Wake(*c);
                } else if (c->m_Enabled && !c->m_EnabledCalled) {
                    Enable(*c);
                }
            } else {
                if (c->m_EnabledCalled) Disable(*c);
                m_Routines.StopAllOf(c);
            }
        }
    }
}

// Marks and registers the component before calling Awake, so calls that Awake makes back into the
// world already treat it as awake.
void World::Wake(Component& component) {
    assert(!component.m_Awoken);
    component.m_Awoken = true;
    component.m_InBuild = false;
    Register(component);
    component.Awake();
    // Awake may have destroyed, disabled or deactivated the component, so its state is checked
    // again. If Awake disabled and then re-enabled it, SetEnabled has already called OnEnable, and
    // m_EnabledCalled prevents a second call.
    if (!component.m_Destroyed && component.m_Enabled && component.object().activeInHierarchy() &&
        !component.m_EnabledCalled) {
        Enable(component);
    }
    // Queued even when disabled; RunPendingStarts decides when Start may run.
    m_PendingStart.push_back(&component);
}

void World::WakeBuilt() {
    std::vector<Component*> ready;
    for (const Ref<Component>& ref : std::exchange(m_Built, {})) {
        Component* c = ref.get();
        if (!c) continue;
        // Cleared for the whole batch before the first Awake, so if an Awake activates another
        // object of the batch, ApplyActivity can wake its components. The second loop then skips
        // those.
        c->m_InBuild = false;
        if (!c->m_Awoken && !c->m_Destroyed && c->object().activeInHierarchy()) ready.push_back(c);
    }
    SortByOrder(ready);
    for (Component* c : ready) {
        // An earlier Awake may have deactivated this object; it then wakes when it is activated again.
        if (!c->m_Awoken && c->object().activeInHierarchy()) Wake(*c);
    }
}

void World::RunPendingStarts() {
    // A component waits while it is disabled or inactive, and only an enable or activation (a hierarchy change)
    // can end that: the waiting are looked at again only after one.
    if (!m_WaitingStart.empty() && m_WaitingStartCheckedAt != m_HierarchyVersion) {
        // The waiting ones go in behind the newly woken, and the stable sort keeps them there
        // among components of equal order.
        m_PendingStart.insert(m_PendingStart.end(), m_WaitingStart.begin(), m_WaitingStart.end());
        m_WaitingStart.clear();
    }
    if (m_PendingStart.empty()) return;
    // Recorded before the Starts run, so a Start that changes the hierarchy causes another look at
    // the waiting list on the next call.
    m_WaitingStartCheckedAt = m_HierarchyVersion;
    std::vector<Component*> pending;
    // Taking the list leaves an empty one behind: components woken by a Start below are queued
    // there for the next call.
    for (const Ref<Component>& ref : std::exchange(m_PendingStart, {})) {
        Component* c = ref.get();
        if (c && !c->m_Destroyed && !c->m_Started) pending.push_back(c);
    }
    SortByOrder(pending);
    for (Component* c : pending) {
        if (c->m_Destroyed || c->m_Started) continue;
        if (!c->isActiveAndEnabled()) {
            m_WaitingStart.emplace_back(c);
            continue;
        }
        c->m_Started = true;
        c->Start();
    }
}

// The flag is set before the hook, so an OnEnable that disables its own component gets the
// matching OnDisable.
void World::Enable(Component& component) {
    component.m_EnabledCalled = true;
    component.OnEnable();
}

// Cleared before the hook, so a deactivation or destroy from inside OnDisable doesn't call it a
// second time.
void World::Disable(Component& component) {
    component.m_EnabledCalled = false;
    component.OnDisable();
}

void World::Register(Component& component) {
    // A component made at the address of one destroyed in the unfinished batch must not be taken out with it.
    if (m_Unregistered.contains(&component)) CompactRegistry();
    m_Registry[component.m_Order].push_back(&component);
    // A new component joins the callee list of every frame hook; DropEmptyHooks later takes it out
    // of those marked empty.
    for (auto& callees : m_FrameHookCallees) callees[component.m_Order].push_back(&component);
}

void World::DropEmptyHooks() {
    if (!m_EmptyHooksFound) return;
    for (unsigned hook = 0; hook < kFrameHookCount; ++hook) {
        for (auto& [order, components] : m_FrameHookCallees[hook]) {
            std::erase_if(components, [hook](Component* c) {
                // Each hook owns one bit: hook 2 tests mask 4. The component leaves that hook's
                // list but stays in m_Registry.
                const auto bit = static_cast<unsigned char>(1u << hook);
                if (!(c->m_EmptyHooks & bit)) return false;
                c->m_DroppedHooks |= bit;
                return true;
            });
        }
    }
    m_EmptyHooksFound = false;
}

// The registry's entries of destroyed components point at freed memory, so they are matched by address only.
void World::CompactRegistry() {
    if (m_Unregistered.empty()) return;
    const auto destroyed = [this](const Component* c) { return m_Unregistered.contains(c); };
    for (auto& [order, components] : m_Registry) std::erase_if(components, destroyed);
    for (auto& callees : m_FrameHookCallees) {
        for (auto& [order, components] : callees) std::erase_if(components, destroyed);
    }
    // Cleared last, because the predicate used by both passes looks addresses up in this set.
    m_Unregistered.clear();
}

// Runs in separate passes over the branch: disable and stop everything, call OnDestroy, tell the
// systems, then free. OnDestroy can thus still reach other objects of the branch, whose memory is
// released only at the end.
void World::DestroyNow(Object& object) {
    NoteHierarchyChanged(object);
    std::vector<Object*> subtree;
    CollectSubtree(object, subtree);
    for (Object* o : subtree) o->m_DestroyQueued = true;
    for (Object* o : subtree) {
        for (const auto& c : o->m_Components) {
            if (c->m_EnabledCalled) Disable(*c);
            m_Routines.StopAllOf(c.get());
            m_Invoker.CancelAll(c.get());
        }
    }
    for (Object* o : subtree) {
        for (const auto& c : o->m_Components) {
            if (c->m_Awoken && !c->m_Destroyed) c->OnDestroy();
            c->m_Destroyed = true;
            // Wake is what registers a component, so one that never woke has no entry to remove.
            if (c->m_Awoken) m_Unregistered.insert(c.get());
        }
    }
    for (Object* o : subtree) {
        ForEachSystem([o](WorldSystem& s) { s.OnObjectDestroyed(*o); });
    }

    auto& siblings = object.transform().SiblingList();
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& o) { return o.get() == &object; });
    assert(it != siblings.end());
    // Ownership moves to a local first, so the object is freed on return, after its slot has left
    // the sibling list.
    std::unique_ptr<Object> doomed = std::move(*it);
    siblings.erase(it);
}

void World::DestroyNow(Component& component) {
    if (component.m_Destroyed) return;
    NoteHierarchyChanged(component.object());
    if (component.m_EnabledCalled) Disable(component);
    m_Routines.StopAllOf(&component);
    m_Invoker.CancelAll(&component);
    if (component.m_Awoken) {
        component.OnDestroy();
        m_Unregistered.insert(&component);
    }
    component.m_Destroyed = true;
    // Removing the component from its object comes last, since the steps above still use it.
    auto& list = component.object().m_Components;
    std::erase_if(list, [&](const auto& c) { return c.get() == &component; });
}

void World::ProcessDestroys() {
    for (std::size_t i = 0; i < m_TimedDestroys.size();) {
        TimedDestroy& timed = m_TimedDestroys[i];
        // A destroy due exactly now goes ahead: due 2.0 at time 2.0 isn't held back. After an
        // erase the index stays put, because the next entry has slid into its place.
        if (timed.due > m_Time.time) {
            ++i;
            continue;
        }
        if (Object* o = timed.object.get()) Destroy(*o);
        if (Component* c = timed.component.get()) Destroy(*c);
        m_TimedDestroys.erase(m_TimedDestroys.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // OnDestroy may destroy more; keep going until nothing is left.
    while (!m_DestroyObjects.empty() || !m_DestroyComponents.empty()) {
        // Requests made by hooks land in the fresh list for another round. An object already freed
        // along with its parent gives a null Ref and is skipped.
        for (const Ref<Object>& ref : std::exchange(m_DestroyObjects, {})) {
            if (Object* o = ref.get()) DestroyNow(*o);
        }
        for (const Ref<Component>& ref : std::exchange(m_DestroyComponents, {})) {
            if (Component* c = ref.get()) DestroyNow(*c);
        }
    }
    CompactRegistry();
}

}  // namespace engine
