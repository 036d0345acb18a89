// The race director's timed routines: the racer order every 0.1 s, the endless run's measuring every 0.1 s, and
// the hardness and race speeds every 0.2 s. Each takes its first step the moment it starts.

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/math/random.h"
#include "engine/time/time.h"
#include "flow/scene_manager.h"
#include "race/bot_controller.h"
#include "race/bot_manager.h"
#include "race/path_follower.h"
#include "race/player_controller.h"
#include "race/race_manager.h"

namespace {

constexpr double kSortSeconds = 0.1;
constexpr double kEndlessMeasureSeconds = 0.1;
constexpr double kDirectorSeconds = 0.2;
constexpr int kMaxSortPasses = 100;
constexpr float kLeadSettledSeconds = 1.0f;      // the player leads this long before the field is pulled up
constexpr float kLandAheadEverySeconds = 10.0f;  // between two land-ahead draws
constexpr float kLandAheadBeforeShare = 0.7f;    // of the track: no land-ahead beyond it
constexpr int kLandAheadPlace = 3;               // the bot in fourth place is the one dropped ahead
constexpr float kPullUpAfterLandAheadSeconds = 6.0f;
constexpr float kPullUpGap = 13.0f;              // the nearest pursuer further behind than this pulls the field up
constexpr float kPullUpSpacing = 6.5f;           // between the pulled-up bots
constexpr float kPullUpSpeed = 10.0f;            // over the player's race speed
constexpr float kStartStretch = 50.0f;           // units: a bot within it keeps up with the player
constexpr float kPastStartRaceSpeed = -1.5f;
constexpr float kSlowPlayerSpeed = 10.0f;        // a player slower than this is not copied
constexpr float kBehindSlowPlayerRaceSpeed = 1.0f;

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
    for (std::size_t place = 0; place < CharactersPositions.size(); ++place) {
        if (BotController* bot = BotAt(CharactersPositions[place])) bot->SetRacePosition(static_cast<int>(place));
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
            } else if (now - m_TimePlayerWasNotLeader > kLeadSettledSeconds) {
                PlayerLeads(now);
            }
        }
        co_await engine::WaitSeconds(kDirectorSeconds);
    }
}

// The player catches up by its gap to the leader. In the opening of the first two races, until the jumper bot has
// left the slide or can no longer, the player rides at no race speed and the field at the player's pace; then a
// bot past the start's stretch rides a little under its own pace and one still on it keeps up with the player.
void RaceManager::ControlCharactersSpeeds() {
    PlayerController* player = PlayerController::Instance();
    if (!player || !player->characterController) return;
    const CharController& playerRacer = *player->characterController;
    const bool openingPhase = (m_RaceNum == 0 || m_RaceNum == 1) && !m_IsJumperBotJumped;
    player->SetRaceSpeed(openingPhase ? 0.0f : (1.0f - PlayerLeaderDistanceHardness) * m_MaxRaceDifferenceSpeed);
    for (int id = 0; id < BotsCount(); ++id) {
        BotController* bot = BotAt(id);
        if (!bot) continue;
        if (openingPhase) {
            bot->characterController->CopySpeed(playerRacer);
        } else if (DistanceOf(id) > kStartStretch) {
            bot->SetRaceSpeed(kPastStartRaceSpeed);
        } else if (playerRacer.GetCurrentTotalSpeed() < kSlowPlayerSpeed) {
            bot->SetRaceSpeed(kBehindSlowPlayerRaceSpeed);
        } else {
            bot->characterController->CopySpeed(playerRacer);
        }
    }
}

// Now and then a bot drops in ahead of a leading player, and a field left far behind is put back close to it.
void RaceManager::PlayerLeads(float now) {
    const float playerDistance = DistanceOf(kPlayerId);
    const int racers = static_cast<int>(CharactersPositions.size());
    if (now - m_CheckLandBotAheadTime > kLandAheadEverySeconds) {
        const Kestrune::SceneManager* track = Kestrune::SceneManager::Instance();
        const float length = track ? track->SpawnedSceneLength() : 0.0f;
        const bool early = length > 0.0f && playerDistance / length < kLandAheadBeforeShare;
        if (engine::Random::Range(0, 2) == 0 && early && racers > kLandAheadPlace) {
            if (BotController* bot = BotAt(CharactersPositions[kLandAheadPlace])) bot->LandAheadPlayer();
            m_PrevLandBotAheadTime = now;
        }
        m_CheckLandBotAheadTime = now;
    }
    if (racers < 2 || now - m_PrevLandBotAheadTime <= kPullUpAfterLandAheadSeconds) return;
    const CharController* playerRacer = PlayerRacer();
    const float nearestGap = std::abs(DistanceOf(CharactersPositions[1]) - playerDistance);
    for (int i = 0; i + 1 < racers; ++i) {
        BotController* bot = BotAt(CharactersPositions[static_cast<std::size_t>(i) + 1]);
        if (!bot) continue;
        // Never behind the start, whatever the player's own distance.
        if (nearestGap > kPullUpGap) {
            const float behind = kPullUpGap + static_cast<float>(i) * kPullUpSpacing;
            bot->RepositionBehindPlayer(std::max(0.0f, playerDistance - behind));
        }
        if (playerRacer) bot->SetRaceSpeed(playerRacer->raceSpeed + kPullUpSpeed);
    }
}

PathFollower* RaceManager::FollowerOf(int racerId) {
    if (racerId == kPlayerId) {
        const CharController* racer = PlayerRacer();
        return racer ? racer->pathFollower.get() : nullptr;
    }
    const BotController* bot = BotAt(racerId);
    const CharController* racer = bot ? bot->characterController.get() : nullptr;
    return racer ? racer->pathFollower.get() : nullptr;
}

BotController* RaceManager::BotAt(int botId) {
    if (botId < 0 || botId >= BotsCount()) return nullptr;
    return BotManager::Instance()->botControllers[static_cast<std::size_t>(botId)].get();
}

int RaceManager::BotsCount() {
    const BotManager* bots = BotManager::Instance();
    return bots ? bots->BotsCount() : 0;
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
