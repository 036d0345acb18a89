/*
 * Makes and tears down worlds, tracks which one is current and queues destruction. Each world
 * remembers the one current before it and puts it back when it dies, so nested worlds must end in
 * reverse order of creation. The free functions at the end forward to the current world.
 */
#include "engine/core/world.h"

#include <atomic>
#include <cassert>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {

namespace {
World* g_Current = nullptr;
}  // namespace

World::World() : m_Previous(g_Current) {
    // Like any engine, there is always an active scene to put new objects in.
    m_Scenes.push_back(std::make_unique<Scene>(""));
    m_ActiveScene = m_Scenes.back().get();
    g_Current = this;
}

World::~World() {
    // Objects go while this world is still current, so code that runs as they are destroyed can
    // reach it through Current().
    for (auto& scene : m_Scenes) DestroyScene(*scene);
    if (m_DontDestroyScene) DestroyScene(*m_DontDestroyScene);
    m_Scenes.clear();
    m_DontDestroyScene.reset();
    g_Current = m_Previous;
}

World& World::Current() {
    assert(g_Current && "no world exists");
    return *g_Current;
}

World* World::TryCurrent() { return g_Current; }

std::size_t World::NextSystemSlot() {
    // One counter serves all worlds, so a type's slot is the same in each.
    static std::atomic<std::size_t> s_Slots{0};
    return s_Slots++;
}

void World::Destroy(Object& object, float delay) {
    if (delay > 0.0f) {
        // A timed request leaves m_DestroyQueued unset, so an immediate one can still overtake it.
        // At time 10, a delay of 2 falls due at 12.
        m_TimedDestroys.push_back({&object, nullptr, m_Time.time + delay});
        return;
    }
    if (object.m_DestroyQueued) return;
    object.m_DestroyQueued = true;
    m_DestroyObjects.push_back(&object);
}

void World::Destroy(Component& component, float delay) {
    if (delay > 0.0f) {
        m_TimedDestroys.push_back({nullptr, &component, m_Time.time + delay});
        return;
    }
    // The flag keeps a component asked for twice from being listed twice.
    if (component.m_DestroyQueued) return;
    component.m_DestroyQueued = true;
    m_DestroyComponents.push_back(&component);
}

void Destroy(Object* object, float delay) {
    // Null returns before Current(), so it needs no world.
    if (object) World::Current().Destroy(*object, delay);
}

void Destroy(Component* component, float delay) {
    if (component) World::Current().Destroy(*component, delay);
}

void DontDestroyOnLoad(Object* object) {
    if (object) World::Current().DontDestroyOnLoad(*object);
}

namespace Scenes {
std::shared_ptr<SceneLoadOperation> Load(const std::string& name, LoadSceneMode mode) {
    return World::Current().LoadScene(name, mode);
}
std::shared_ptr<SceneLoadOperation> Unload(const std::string& name) { return World::Current().UnloadScene(name); }
int sceneCount() { return World::Current().sceneCount(); }
Scene* activeScene() { return World::Current().activeScene(); }
Event<void(Scene&, LoadSceneMode)>& sceneLoaded() { return World::Current().sceneLoaded; }
}  // namespace Scenes

}  // namespace engine
