// The booster spawner: while the race runs, a booster now and then, never while the player is boosting.

#include "engine/math/random.h"
#include "flow/difficulty_manager.h"
#include "flow/scene_manager.h"

namespace Kestrune {

void SceneManager::StartScene(int raceNum) {
    if (const DifficultyManager* difficulty = DifficultyManager::Instance()) {
        BoosterSpawnTimerSeconds =
            difficulty->GetBoosterSpawnTimer(raceNum, BoosterSpawnTimerSeconds.x, BoosterSpawnTimerSeconds.y);
        AccelerationDuration = difficulty->GetBoosterDuration(raceNum, AccelerationDuration);
    }
    const TrackRaceDirector* director = m_RaceManager.get();
    if (!director || !director->AreBoostersEnabled()) return;
    // A second start without a tear-down between must not leave two spawners running.
    StopCoroutine(BoosterSpawntimerC);
    BoosterSpawntimerC = StartCoroutine(BoosterSpawnTimer());
}

engine::Routine SceneManager::BoosterSpawnTimer() {
    while (true) {
        co_await engine::WaitSeconds(engine::Random::Range(BoosterSpawnTimerSeconds.x, BoosterSpawnTimerSeconds.y));
        const TrackPlayer* player = m_PlayerController.get();
        if (!player || !player->IsBoosting()) SpawnBooster();
    }
}

void SceneManager::SpawnBooster() {
    if (!BoosterPrefab) return;
    engine::Object* booster =
        engine::Instantiate(BoosterPrefab, engine::Vectors::zero, engine::kIdentityRotation, &transform());
    if (TrackBooster* pickup = booster ? booster->GetComponent<TrackBooster>() : nullptr) pickup->Init();
}

}  // namespace Kestrune
