// The race director's timed routines: the racer order every 0.1 s, the endless run's measuring every 0.1 s, and
// the hardness and race speeds every 0.2 s. Each takes its first step the moment it starts.

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/time/time.h"
#include "flow/scene_manager.h"
#include "race/bot_manager.h"
#include "race/path_follower.h"
#include "race/player_controller.h"
#include "race/race_manager.h"

namespace {

constexpr double kSortSeconds = 0.1;
constexpr double kEndlessMeasureSeconds = 0.1;
constexpr double kDirectorSeconds = 0.2;
constexpr int kMaxSortPasses = 100;

}  // namespace

void RaceManager::StartRaceRoutines() {
    StopCoroutine(m_CheckCharsPositionsRoutineC);
    StopCoroutine(m_RaceManagerRoutineC);
    m_CheckCharsPositionsRoutineC = StartCoroutine(CheckCharsPositionsRoutine());
    m_RaceManagerRoutineC = StartCoroutine(RaceManagerRoutine());
}

engine::Routine RaceManager::CheckCharsPositionsRoutine() {
    for (;;) {
        SortCharactersPositions();
        SendCharPositions();
        co_await engine::WaitSeconds(kSortSeconds);
    }
}

// Neighbours swap only when the one behind has strictly passed more, so equal distances keep their order.
void RaceManager::SortCharactersPositions() {
    for (int pass = 0; pass < kMaxSortPasses; ++pass) {
        bool swapped = false;
        for (std::size_t i = 0; i + 1 < CharactersPositions.size(); ++i) {
            if (DistanceOf(CharactersPositions[i]) < DistanceOf(CharactersPositions[i + 1])) {
                std::swap(CharactersPositions[i], CharactersPositions[i + 1]);
                swapped = true;
            }
        }
        if (!swapped) return;
    }
}

void RaceManager::SendCharPositions() {
    const auto player = std::find(CharactersPositions.begin(), CharactersPositions.end(), kPlayerId);
    if (player != CharactersPositions.end()) {
        if (PlayerController* controller = PlayerController::Instance()) {
            controller->SetRacePosition(static_cast<int>(player - CharactersPositions.begin()));
        }
    }
}

engine::Routine RaceManager::CheckEndlessModeDistanceRoutine() {
    for (;;) {
        if (RaceScore* score = m_Score.get()) score->UpdateEndlessModeDistance();
        if (CharController* racer = PlayerRacer()) racer->CheckOutOfTubeTimer();
        co_await engine::WaitSeconds(kEndlessMeasureSeconds);
    }
}

engine::Routine RaceManager::RaceManagerRoutine() {
    const int wins = static_cast<int>(std::count(m_Last10Games.begin(), m_Last10Games.end(), true));
    RaceDefaultHardness = DefaultHardnessOf(wins);
    const float start = engine::Time::time();
    m_TimePlayerWasNotLeader = start;
    m_CheckLandBotAheadTime = start;
    m_PrevLandBotAheadTime = start;
    for (;;) {
        const GameMode mode = Mode();
        if (mode == GameMode::Endless) {
            const PathFollower* follower = FollowerOf(kPlayerId);
            Kestrune::SceneManager* track = Kestrune::SceneManager::Instance();
            if (follower && track) track->UpdateEndlessMode(follower->CurrentSplineIndex);
        } else if (mode == GameMode::Normal && !CharactersPositions.empty()) {
            const float now = engine::Time::time();
            if (CharactersPositions.front() != kPlayerId) {
                const Kestrune::SceneManager* track = Kestrune::SceneManager::Instance();
                const float length = track ? track->SpawnedSceneLength() : 0.0f;
                // A track of no length has no share to measure: the gap counts as none.
                const float gap = length > 0.0f
                                      ? std::abs(DistanceOf(CharactersPositions.front()) - DistanceOf(kPlayerId)) / length
                                      : 0.0f;
                PlayerLeaderDistanceHardness = LeaderDistanceHardnessOf(gap);
                TotalHardness = PlayerLeaderDistanceHardness * RaceDefaultHardness;
                ControlCharactersSpeeds();
                m_TimePlayerWasNotLeader = now;
            }
        }
        co_await engine::WaitSeconds(kDirectorSeconds);
    }
}

// The bots' speeds follow the player's with the bot controllers; the player's catch-up is set here.
void RaceManager::ControlCharactersSpeeds() {
    PlayerController* player = PlayerController::Instance();
    if (!player || !player->characterController) return;
    const bool openingPhase = (m_RaceNum == 0 || m_RaceNum == 1) && !m_IsJumperBotJumped;
    player->SetRaceSpeed(openingPhase ? 0.0f : (1.0f - PlayerLeaderDistanceHardness) * m_MaxRaceDifferenceSpeed);
}

PathFollower* RaceManager::FollowerOf(int racerId) {
    if (racerId == kPlayerId) {
        const CharController* racer = PlayerRacer();
        return racer ? racer->pathFollower.get() : nullptr;
    }
    const BotManager* bots = BotManager::Instance();
    if (!bots || racerId < 0) return nullptr;
    const std::vector<PathFollower*> followers = bots->BotFollowers();
    return racerId < static_cast<int>(followers.size()) ? followers[static_cast<std::size_t>(racerId)] : nullptr;
}

// A racer that is gone ranks last.
float RaceManager::DistanceOf(int racerId) {
    const PathFollower* follower = FollowerOf(racerId);
    return follower ? follower->FollowerDistancePassed : -std::numeric_limits<float>::infinity();
}

CharController* RaceManager::PlayerRacer() {
    const PlayerController* player = PlayerController::Instance();
    return player ? player->characterController.get() : nullptr;
}
