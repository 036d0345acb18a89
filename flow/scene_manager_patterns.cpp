// Generated layouts: each draw reads the current pattern code and how many draws it has given so far.

#include "engine/math/random.h"
#include "flow/scene_manager.h"

namespace Kestrune {

namespace {

// Offsets of the mid-air collectable from the end of its reference piece, turned with that end.
constexpr engine::Vector3 kMidAirLeftOffset{30.0f, -10.0f, -30.0f};
constexpr engine::Vector3 kMidAirRightOffset{-30.0f, -10.0f, -30.0f};
constexpr engine::Vector3 kMidAirTargetOffset{0.0f, 3.0f, 13.0f};
// Only the occasion that brings the count to this places the collectable: at most one a race.
constexpr int kMidAirOccasion = 2;

int RandomOrdinaryTube() { return engine::Random::Range(2, 10); }

}  // namespace

// A draw past the cells a pattern defines moves on to the next pattern like its last cell does; that happens
// when the draw count carried over from the previous race (or from the previous pattern list) is beyond what
// the first pattern of the new race defines.
int SceneManager::TubePatterns() {
    int index = 0;
    while (true) {
        const int draw = ++currentPatternSpawnedAmount;
        if (DrawFromPattern(PatternCode(), draw, index)) return index;
        NextPattern();
    }
}

// Codes 1 and 2 run three pieces of the same curve after a random piece; codes 3 and 4 lead to one of the two
// last templates; any other code to the third from last, after a booster or brake piece.
bool SceneManager::DrawFromPattern(int code, int draw, int& index) {
    const int count = static_cast<int>(m_TubeObjects.size());
    const int chainCount = static_cast<int>(m_TubeScenes.size());
    if (draw == 1) {
        const bool ordinary = code >= 0 && code <= 4;
        index = ordinary ? RandomOrdinaryTube() : engine::Random::Range(6, 8);
        return true;
    }
    switch (code) {
        case 0: return false;
        case 1:
        case 2:
            if (draw > 4) return false;
            if (draw == 2) SpawnMidAir(code == 1, chainCount - 1);
            index = code == 1 ? 0 : 1;
            return true;
        case 3:
        case 4:
            if (draw > 2) return false;
            index = code == 3 ? count - 2 : count - 1;
            return true;
        default:
            if (draw > 2) return false;
            index = count - 3;
            return true;
    }
}

void SceneManager::NextPattern() {
    const int patterns = static_cast<int>(m_CurrentLevelPatterns->size());
    currentPatternIndex = patterns > 0 ? (currentPatternIndex + 1) % patterns : 0;
    currentPatternSpawnedAmount = 0;
}

// An empty pattern list draws ordinary pieces one by one.
int SceneManager::PatternCode() const {
    const std::vector<int>& patterns = *m_CurrentLevelPatterns;
    if (patterns.empty()) return 0;
    return patterns[static_cast<std::size_t>(currentPatternIndex) % patterns.size()];
}

void SceneManager::SpawnMidAir(bool isLeft, int reference) {
    if (++midAirCollectableSpawnTries != kMidAirOccasion) return;
    const int pieceIndex = reference - 1;
    if (pieceIndex < 0 || pieceIndex >= static_cast<int>(m_TubeScenes.size())) return;
    if (const TubeSceneController* piece = m_TubeScenes[static_cast<std::size_t>(pieceIndex)].get()) {
        SpawnMidAirAt(*piece, isLeft ? kMidAirLeftOffset : kMidAirRightOffset);
    }
}

void SceneManager::SpawnMidAirTargetMode() {
    if (m_TubeScenes.size() < 2) return;
    if (const TubeSceneController* piece = m_TubeScenes[1].get()) SpawnMidAirAt(*piece, kMidAirTargetOffset);
}

void SceneManager::SpawnMidAirAt(const TubeSceneController& piece, engine::Vector3 offset) {
    const engine::Vector3 position = piece.GetLastPointPos() + piece.GetLastPointRotation() * offset;
    engine::Instantiate(midAirCollectable, position, engine::kIdentityRotation);
}

}  // namespace Kestrune
