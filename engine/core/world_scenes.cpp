// Scene loading: single loads replace every loaded scene but the one kept across loads; additive loads join.

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

namespace engine {

// Only queues the request. The caller shares the operation with it and sees it completed once
// ProcessSceneRequests has handled the load, whether or not the scene was found.
std::shared_ptr<SceneLoadOperation> World::LoadScene(const std::string& name, LoadSceneMode mode) {
    auto operation = std::make_shared<SceneLoadOperation>();
    m_SceneRequests.push_back({true, name, mode, operation});
    return operation;
}

std::shared_ptr<SceneLoadOperation> World::UnloadScene(const std::string& name) {
    auto operation = std::make_shared<SceneLoadOperation>();
    // The mode is a filler here; UnloadNow doesn't read it.
    m_SceneRequests.push_back({false, name, LoadSceneMode::Additive, operation});
    return operation;
}

void World::ProcessSceneRequests() {
    // Requests made while these run (a woken object asking for a scene) wait for the next frame.
    for (SceneRequest& request : std::exchange(m_SceneRequests, {})) {
        if (request.load) {
            LoadNow(request);
        } else {
            UnloadNow(request);
        }
    }
}

int World::sceneCount() const { return static_cast<int>(m_Scenes.size()); }

Scene* World::GetSceneAt(int index) const {
    if (index < 0 || index >= sceneCount()) return nullptr;
    return m_Scenes[static_cast<std::size_t>(index)].get();
}

// With the same name loaded more than once, the scene loaded earliest is returned.
Scene* World::GetSceneByName(std::string_view name) const {
    for (const auto& scene : m_Scenes) {
        if (scene->name() == name) return scene.get();
    }
    return nullptr;
}

void World::DontDestroyOnLoad(Object& object) {
    // The whole tree moves, even when a child is passed in. The receiving scene is held outside
    // m_Scenes, so a single load doesn't destroy it and GetSceneAt doesn't list it.
    Object& root = object.transform().root().object();
    if (!m_DontDestroyScene) m_DontDestroyScene = std::make_unique<Scene>("DontDestroyOnLoad");
    Scene* from = root.m_Scene;
    if (from == m_DontDestroyScene.get()) return;
    auto it = std::find_if(from->m_Roots.begin(), from->m_Roots.end(), [&](const auto& o) { return o.get() == &root; });
    m_DontDestroyScene->m_Roots.push_back(std::move(*it));
    from->m_Roots.erase(it);
    root.m_Scene = m_DontDestroyScene.get();
}

void World::LoadNow(SceneRequest& request) {
    const SceneBuilder* found = SceneRegistry::Find(request.name);
    // Checked before anything is unloaded, so an unknown name leaves the current scenes as they
    // are.
    if (!found) {
        Log::Error("Scene \"{}\" couldn't be loaded: no scene of that name is registered", request.name);
        request.operation->Complete();
        return;
    }
    const SceneBuilder builder = *found;
    if (request.mode == LoadSceneMode::Single) {
        // m_Scenes is emptied first, so hooks that look scenes up find none of the old ones. The
        // taken list keeps them alive until the loop ends, which keeps the reference given to
        // sceneUnloaded valid.
        for (const auto& scene : std::exchange(m_Scenes, {})) {
            DestroyScene(*scene);
            sceneUnloaded.Invoke(*scene);
        }
        m_ActiveScene = nullptr;
    }
    m_Scenes.push_back(std::make_unique<Scene>(request.name));
    Scene& scene = *m_Scenes.back();
    // An additive load keeps the active scene it finds; after a single load the new scene takes
    // over.
    if (!m_ActiveScene) m_ActiveScene = &scene;
    {
        // Closing this scope wakes the built objects, so their Awake calls come before the
        // operation completes and sceneLoaded fires.
        BuildScope build(*this, &scene);
        builder();
    }
    Log::Info("Scene \"{}\" loaded", request.name);
    request.operation->scene = &scene;
    request.operation->Complete();
    sceneLoaded.Invoke(scene, request.mode);
}

void World::UnloadNow(SceneRequest& request) {
    auto it = std::find_if(m_Scenes.begin(), m_Scenes.end(), [&](const auto& s) { return s->name() == request.name; });
    if (it == m_Scenes.end()) {
        Log::Warning("Scene \"{}\" couldn't be unloaded: it is not loaded", request.name);
        request.operation->Complete();
        return;
    }
    std::unique_ptr<Scene> scene = std::move(*it);
    m_Scenes.erase(it);
    DestroyScene(*scene);
    if (m_ActiveScene == scene.get()) {
        // SceneForNewObject dereferences the active scene, so unloading the last one puts an empty
        // scene in its place.
        if (m_Scenes.empty()) m_Scenes.push_back(std::make_unique<Scene>(""));
        m_ActiveScene = m_Scenes.front().get();
    }
    request.operation->Complete();
    sceneUnloaded.Invoke(*scene);
}

void World::DestroyScene(Scene& scene) {
    // DestroyNow removes roots from the scene's list, so the loop walks a snapshot. The Refs skip
    // a root that an earlier root's hook has destroyed.
    std::vector<Ref<Object>> roots;
    for (const auto& root : scene.m_Roots) roots.emplace_back(root.get());
    for (const Ref<Object>& root : roots) {
        if (Object* object = root.get()) DestroyNow(*object);
    }
    CompactRegistry();
    scene.m_Loaded = false;
}

}  // namespace engine
