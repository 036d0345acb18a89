#pragma once
// The world: every loaded scene with its objects, the clock, the routines and delayed calls, the engine's
// systems (physics, tweens, rendering) and the frame loop that drives them all. One world is current at a time;
// the static helpers (Time, Scenes, Find..., Destroy) act on it.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/core/component_index.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/core/scene_load_operation.h"
#include "engine/core/world_system.h"
#include "engine/time/invoker.h"
#include "engine/time/routine_scheduler.h"
#include "engine/time/time.h"

namespace engine {

class Component;
class Object;

enum class LoadSceneMode { Single, Additive };

// The per-frame hooks, as indices of the world's lists of their callees.
enum FrameHook : unsigned { kFixedUpdateHook = 0, kUpdateHook = 1, kLateUpdateHook = 2, kFrameHookCount = 3 };

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static World* TryCurrent();

    TimeState& time() { return m_Time; }
    RoutineScheduler& routines() { return m_Routines; }
    Invoker& invoker() { return m_Invoker; }

    // The system of type T, made on first use.
    template <typename T>
    T& System();
    // A system that needs constructor arguments (a renderer over a window); it joins the frame loop at once.
    template <typename T, typename... Args>
    T& AddSystem(Args&&... args);
    template <typename T>
    T* FindSystem() const;

    // One frame of `realDeltaSeconds` real time, in the engine's fixed phase order.
    void Step(double realDeltaSeconds);
    // OnApplicationQuit to every live component.
    void Quit();

    // Scenes. Loads and unloads take effect at the end of the frame, in the order asked.
    std::shared_ptr<SceneLoadOperation> LoadScene(const std::string& name, LoadSceneMode mode);
    std::shared_ptr<SceneLoadOperation> UnloadScene(const std::string& name);
    // Carries out the loads and unloads asked for so far (start-up and tests use it outside the loop).
    void ProcessSceneRequests();
    int sceneCount() const;
    Scene* activeScene() const { return m_ActiveScene; }
    Scene* GetSceneAt(int index) const;
    Scene* GetSceneByName(std::string_view name) const;
    void DontDestroyOnLoad(Object& object);
    Event<void(Scene&, LoadSceneMode)> sceneLoaded;
    Event<void(Scene&)> sceneUnloaded;

    // Destruction happens at the end of the frame (or once `delay` seconds of game time have passed).
    void Destroy(Object& object, float delay = 0.0f);
    void Destroy(Component& component, float delay = 0.0f);

    // Grows whenever an object or component comes or goes, an object moves in the hierarchy, or either is switched
    // on or off: caches of the hierarchy's shape are good while it stays what they were built at.
    std::uint64_t hierarchyVersion() const { return m_HierarchyVersion; }

    // Every component by its type, for searches by type (engine/core/find.h).
    ComponentIndex& componentIndex() { return m_ComponentIndex; }

    // Every object of the loaded scenes in hierarchy order; `visit` returns true to stop.
    template <typename Visit>
    void ForEachObject(bool includeInactive, Visit&& visit) const;

    // Objects and components made inside a build (a scene builder, a prefab) wake together when it ends.
    class BuildScope {
    public:
        explicit BuildScope(World& world, Scene* scene = nullptr);
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        World& m_World;
        Scene* m_PreviousScene;
    };

private:
    friend class Object;
    friend class Component;
    friend class Transform;

    struct SceneRequest {
        bool load;
        std::string name;
        LoadSceneMode mode;
        std::shared_ptr<SceneLoadOperation> operation;
    };
    struct TimedDestroy {
        Ref<Object> object;
        Ref<Component> component;
        double due;
    };

    // Object and component lifecycle (world_lifecycle.cpp).
    // Moves the world's version on and stamps `where` and its ancestors with it, so a cache of one branch (a
    // canvas) stays good while changes happen elsewhere.
    void NoteHierarchyChanged(Object& where);
    Scene& SceneForNewObject();
    void OnComponentAdded(Component& component);
    void OnParentChanged(Object& object);
    void SetActive(Object& object, bool active);
    void SetEnabled(Component& component, bool enabled);
    void ApplyActivity(Object& root);
    void Wake(Component& component);
    void WakeBuilt();
    void RunPendingStarts();
    void Enable(Component& component);
    void Disable(Component& component);
    void DestroyNow(Object& object);
    void DestroyNow(Component& component);
    void ProcessDestroys();
    void Register(Component& component);
    void CompactRegistry();
    template <typename Hook>
    static void CallEach(std::map<int, std::vector<Component*>>& registry, Hook hook);
    template <typename Hook>
    void CallHook(Hook hook);
    template <typename Hook>
    void CallFrameHook(FrameHook which, Hook hook);
    void DropEmptyHooks();
    template <typename Hook>
    void ForEachSystem(Hook hook);

    // Scene loading (world_scenes.cpp).
    void LoadNow(SceneRequest& request);
    void UnloadNow(SceneRequest& request);
    void DestroyScene(Scene& scene);

    TimeState m_Time;
    RoutineScheduler m_Routines{m_Time};
    Invoker m_Invoker{m_Time};

    ComponentIndex m_ComponentIndex;  // before the scenes: their components leave it as they are freed
    std::vector<std::unique_ptr<Scene>> m_Scenes;  // loaded scenes in load order
    std::unique_ptr<Scene> m_DontDestroyScene;
    Scene* m_ActiveScene = nullptr;
    Scene* m_BuildScene = nullptr;
    std::vector<SceneRequest> m_SceneRequests;

    std::uint64_t m_HierarchyVersion = 0;
    int m_BuildDepth = 0;
    std::vector<Ref<Component>> m_Built;
    std::vector<Ref<Component>> m_PendingStart;
    std::vector<Ref<Component>> m_WaitingStart;  // woken, not started, disabled or inactive when last looked at
    std::uint64_t m_WaitingStartCheckedAt = 0;
    std::map<int, std::vector<Component*>> m_Registry;  // woken components by execution order
    std::map<int, std::vector<Component*>> m_FrameHookCallees[kFrameHookCount];  // as the registry, less the empty
    // Destroyed components still listed in the registry, taken out in one pass once a batch of destroys is done.
    std::unordered_set<const Component*> m_Unregistered;
    bool m_EmptyHooksFound = false;
    std::vector<Ref<Object>> m_DestroyObjects;
    std::vector<Ref<Component>> m_DestroyComponents;
    std::vector<TimedDestroy> m_TimedDestroys;

    // Every system type has a slot of its own, the same in every world: the frame asks for systems by type often
    // (each ray asks for the physics world), and a slot is found without hashing the type's name.
    static std::size_t NextSystemSlot();
    template <typename T>
    static std::size_t SystemSlot();

    std::vector<std::unique_ptr<WorldSystem>> m_Systems;
    std::vector<WorldSystem*> m_SystemsBySlot;  // null where the world has no system of the slot's type

    World* m_Previous = nullptr;
};

// Free helpers on the current world.
void Destroy(Object* object, float delay = 0.0f);
void Destroy(Component* component, float delay = 0.0f);
void DontDestroyOnLoad(Object* object);

namespace Scenes {
std::shared_ptr<SceneLoadOperation> Load(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
std::shared_ptr<SceneLoadOperation> Unload(const std::string& name);
int sceneCount();
Scene* activeScene();
Event<void(Scene&, LoadSceneMode)>& sceneLoaded();
}  // namespace Scenes

template <typename T>
T& World::System() {
    if (T* existing = FindSystem<T>()) return *existing;
    return AddSystem<T>();
}

template <typename T>
std::size_t World::SystemSlot() {
    static const std::size_t slot = NextSystemSlot();
    return slot;
}

template <typename T, typename... Args>
T& World::AddSystem(Args&&... args) {
    auto system = std::make_unique<T>(std::forward<Args>(args)...);
    T& made = *system;
    const std::size_t slot = SystemSlot<T>();
    if (slot >= m_SystemsBySlot.size()) m_SystemsBySlot.resize(slot + 1, nullptr);
    m_SystemsBySlot[slot] = system.get();
    m_Systems.push_back(std::move(system));
    return made;
}

template <typename Hook>
void World::ForEachSystem(Hook hook) {
    // A hook may ask for a system not made yet; it joins the next phase, and the walk survives the list growing.
    const std::size_t count = m_Systems.size();
    for (std::size_t i = 0; i < count; ++i) hook(*m_Systems[i]);
}

template <typename T>
T* World::FindSystem() const {
    const std::size_t slot = SystemSlot<T>();
    return slot < m_SystemsBySlot.size() ? static_cast<T*>(m_SystemsBySlot[slot]) : nullptr;
}

}  // namespace engine

#include "engine/core/object.h"

namespace engine {

template <typename Visit>
void World::ForEachObject(bool includeInactive, Visit&& visit) const {
    auto visitScene = [&](const Scene& scene) {
        for (const auto& root : scene.m_Roots) {
            if (root->VisitDepthFirst(includeInactive, visit)) return true;
        }
        return false;
    };
    for (const auto& scene : m_Scenes) {
        if (visitScene(*scene)) return;
    }
    if (m_DontDestroyScene) visitScene(*m_DontDestroyScene);
}

}  // namespace engine
