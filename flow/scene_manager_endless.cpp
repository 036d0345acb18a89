// Endless streaming: pieces come from a pool, rise into place ahead of the player and go back to the pool once
// the player is two pieces past them.

#include <set>

#include "engine/core/world.h"
#include "flow/scene_manager.h"

namespace Kestrune {

void SceneManager::UpdateEndlessMode(int currentTubeIndex) {
    const TrackCoordinator* coordinator = m_GameManager.get();
    if (!coordinator || !coordinator->IsGameStarted()) return;
    if (headIndex >= static_cast<int>(m_TubeScenes.size())) return;
    if (headIndex + 1 < currentTubeIndex) {
        RetireHead();
        ++headIndex;
    }
    const TubeSceneController* last = lastTubeScene();
    if (static_cast<int>(m_TubeScenes.size()) - kEndlessLookAhead < currentTubeIndex && last && last->IsStable()) {
        AppendEndlessScene();
    }
}

// The chain keeps the retired piece at its position, so positions stay valid for the followers.
void SceneManager::RetireHead() {
    if (headIndex == 0) return;
    TubeSceneController* head = m_TubeScenes[static_cast<std::size_t>(headIndex)].get();
    if (!head) return;
    head->object().SetActive(false);
    head->DestroyFurniture();
    const bool middle = !head->isFirstScene && !head->isFinishScene;
    const bool known = head->TubeSceneIndex >= 0 && head->TubeSceneIndex < static_cast<int>(m_TubeObjects.size());
    if (middle && known) tubePool[head->TubeSceneIndex].emplace_back(head);
}

void SceneManager::AppendEndlessScene() {
    const int index = ValidTubeIndex(TubePatterns());
    const float startingPosition = m_SpawnedSceneLength;
    TubeSceneController* tubeScene = CreateMiddleScene(index, false);
    if (!tubeScene) return;
    tubeScene->SetPosition(static_cast<int>(m_TubeScenes.size()), lastTubeScene());
    Append(*tubeScene);
    tubeScene->PushDown(kEndlessPushDown);
    onSpawnObstacles.Invoke(startingPosition, true);
}

void SceneManager::CreatePool() {
    for (int index = 0; index < static_cast<int>(m_TubeObjects.size()); ++index) {
        std::deque<engine::Ref<TubeSceneController>>& queue = tubePool[index];
        for (int i = 0; i < kPoolPiecesPerTemplate; ++i) {
            engine::Object* made = engine::Instantiate(m_TubeObjects[static_cast<std::size_t>(index)]);
            if (!made) continue;
            made->SetActive(false);
            if (auto* tubeScene = made->GetComponent<TubeSceneController>()) queue.emplace_back(tubeScene);
        }
    }
}

void SceneManager::DestroyPool() {
    for (auto& [index, queue] : tubePool) {
        for (const engine::Ref<TubeSceneController>& pooled : queue) {
            if (pooled) engine::Destroy(&pooled->object());
        }
    }
    tubePool.clear();
}

TubeSceneController* SceneManager::TakeFromPool(int index) {
    if (CurrentGameMode() != GameMode::Endless) return nullptr;
    auto it = tubePool.find(index);
    if (it == tubePool.end()) return nullptr;
    std::deque<engine::Ref<TubeSceneController>>& queue = it->second;
    while (!queue.empty()) {
        TubeSceneController* pooled = queue.front().get();
        queue.pop_front();
        if (pooled) return pooled;
    }
    return nullptr;
}

// A streamed piece can stand at several chain positions and in the pool at once; each is destroyed once. The
// pool goes whatever the mode now is, since the mode may have changed since the endless run built it. The
// first piece stays for the next assembly.
void SceneManager::DestroyChainAndPool() {
    std::set<engine::Object*> doomed;
    for (const engine::Ref<TubeSceneController>& tubeScene : m_TubeScenes) {
        if (tubeScene && tubeScene != firstTubeSceneController) doomed.insert(&tubeScene->object());
    }
    for (const auto& [index, queue] : tubePool) {
        for (const engine::Ref<TubeSceneController>& pooled : queue) {
            if (pooled) doomed.insert(&pooled->object());
        }
    }
    tubePool.clear();
    for (engine::Object* object : doomed) engine::Destroy(object);
}

}  // namespace Kestrune
