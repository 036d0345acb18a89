#include "race/bot_logic.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/math/random.h"
#include "engine/time/time.h"
#include "race/bot_controller.h"
#include "race/char_controller.h"
#include "race/char_rigid_controller.h"
#include "race/char_ultrasonic_controller.h"
#include "race/player_controller.h"
#include "race/race_manager.h"
#include "race/ultrasonic_collider.h"

namespace {

using Type = BotLogic::BotIteractionType;

// Local sensor indices the brain reacts to.
constexpr int kObstacleAheadSensor = 0;
constexpr int kIncreasingRollSensor = 1;
constexpr int kBehindSensor = 2;
constexpr int kDecreasingRollSensor = 3;
// Frontal sensors: 1..4 are the right side, 5 up to the last but one the left side.
constexpr int kFirstRightSensor = 1;
constexpr int kLastRightSensor = 4;
constexpr int kFirstLeftSensor = 5;
constexpr float kNoLaneDistance = 100.0f;
constexpr float kObstacleSteerRate = 40.0f;  // per second
constexpr float kPreventSeconds = 10.0f;
constexpr float kBumpRate = 3.0f;  // per second: out in a third of a second, back in another

float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

// A uniform integer from `min` to `max`, both included.
int IntIn(int min, int max) { return engine::Random::Range(min, max + 1); }

float RollOf(const engine::Ref<CharController>& racer) { return racer->currRot; }

// The racer whose body a sensor reported.
engine::Ref<CharController> RacerOf(engine::Object& body) {
    const CharRigidController* rigid = body.GetComponent<CharRigidController>();
    return rigid ? rigid->charController : engine::Ref<CharController>();
}

}  // namespace

void BotLogic::Awake() {
    m_RaceManager = RaceManager::Instance();
    m_PlayerController = PlayerController::Instance();
}

void BotLogic::Idle() {
    StartReaction(IdleControlC, IdleControl());
}

void BotLogic::StartLogic() {
    LogicStarted = true;
    Idle();
}

void BotLogic::SetDefaultIteractionType(BotIteractionType type) {
    isInteractableBot = false;
    CurrentBotIteractionType = type;
}

void BotLogic::CharLocal(engine::Object& charGO, int index) {
    if (!LogicStarted) return;
    if (isInteractableBot) CurrentBotIteractionType = DrawIteractionType(TotalHardness(), IntIn(0, 10));
    const engine::Ref<CharController> other = RacerOf(charGO);
    const bool side = index == kIncreasingRollSensor || index == kDecreasingRollSensor;
    if (other && side && CurrentBotIteractionType == Type::Bumper) {
        StartReaction(KillCharRoutineC, KillChar(other, index == kIncreasingRollSensor ? 1.0f : -1.0f));
    } else if (other && index == kBehindSensor && CurrentBotIteractionType == Type::Preventer) {
        StartReaction(PreventCharRoutineC, PreventChar(other));
    } else if (other && index == kBehindSensor && CurrentBotIteractionType == Type::Avoider) {
        StartReaction(AvoidCharRoutineC, AvoidChar(other));
    } else if (side || index == kBehindSensor) {
        Idle();
    }
}

void BotLogic::ObstacleLocal(engine::Object& /*obstacleGO*/, int index) {
    if (index != kObstacleAheadSensor || !LogicStarted) return;
    StopAllRoutines();
    AvoidObstacleC = StartCoroutine(AvoidObstacle());
}

void BotLogic::NoObstacleAtFront() {
    if (LogicStarted) Idle();
}

BotLogic::BotIteractionType BotLogic::DrawIteractionType(float totalHardness, int b) {
    if (totalHardness > 0.8f) return Type::Preventer;
    const bool low = totalHardness <= 0.33f;
    if (b <= 3) return Type::Avoider;
    if (b == 4) return low ? Type::Disabled : Type::Avoider;
    if (b <= 6) return Type::Disabled;
    if (b <= 8) return low ? Type::Preventer : Type::Disabled;
    return low ? Type::Bumper : Type::Preventer;
}

float BotLogic::FreeLaneTarget(const std::vector<bool>& obstacleInside, float ownRot) {
    const int n = static_cast<int>(obstacleInside.size());
    const auto inside = [&](int i) { return obstacleInside[static_cast<std::size_t>(i)]; };
    // Only sensors that exist are read: a short fan has fewer right lanes and perhaps no left side at all.
    freeSpaceAtRight = 0;
    mostRightFree = -1;
    bool rightBlocked = false;
    for (int i = kFirstRightSensor; i <= std::min(kLastRightSensor, n - 1); ++i) {
        if (!inside(i)) {
            ++freeSpaceAtRight;
        } else if (!rightBlocked) {
            rightBlocked = true;
            mostRightFree = i - 1;
        }
    }
    freeSpaceAtLeft = 0;
    mostLeftFree = -1;
    for (int i = kFirstLeftSensor; i <= n - 2; ++i) {
        if (inside(i)) continue;
        if (freeSpaceAtLeft++ == 0) mostLeftFree = i;
    }
    const float right = freeSpaceAtRight >= 1 ? static_cast<float>(5 - mostRightFree) * deltaFrontalAngle : 0.0f;
    const float rightDistance = freeSpaceAtRight >= 1 ? std::abs(right - ownRot) : kNoLaneDistance;
    const float left = freeSpaceAtLeft >= 1 ? static_cast<float>(4 - mostLeftFree) * deltaFrontalAngle : 0.0f;
    const float leftDistance = freeSpaceAtLeft >= 1 ? std::abs(left - ownRot) : kNoLaneDistance;
    const float target = rightDistance < leftDistance ? right : left;
    return std::clamp(target, -kObstacleTargetLimit, kObstacleTargetLimit);
}

void BotLogic::StartReaction(engine::RoutineHandle& handle, engine::Routine routine) {
    if (AvoidingObstacle) return;
    StopAllRoutines();
    handle = StartCoroutine(std::move(routine));
}

void BotLogic::StopAllRoutines() {
    StopCoroutine(PreventCharRoutineC);
    StopCoroutine(AvoidCharRoutineC);
    StopCoroutine(KillCharRoutineC);
    StopCoroutine(IdleControlC);
    AvoidingObstacle = false;
    StopCoroutine(AvoidObstacleC);
}

float BotLogic::OwnRoll() const { return botController->characterController->currRot; }

// Until the director has sorted the racers every place reads -1, so every bot weaves at its calm pace.
int BotLogic::PlayerPlace() const {
    const PlayerController* player = m_PlayerController.get();
    return player ? player->currentRacePos : -1;
}

// Without a director every race reads as the softest.
float BotLogic::TotalHardness() const {
    const RaceManager* director = m_RaceManager.get();
    return director ? director->TotalHardness : 0.0f;
}

// The hardness relative to the race's own; 0 until the director's first step has set the race's hardness.
float BotLogic::HardnessShare() const {
    const RaceManager* director = m_RaceManager.get();
    if (!director || director->RaceDefaultHardness <= 0.0f) return 0.0f;
    return director->TotalHardness / director->RaceDefaultHardness;
}

void BotLogic::ChooseAgressiveness() {
    if (botController->currentRacePos > PlayerPlace() - 2) {
        const float q = HardnessShare();
        agressiveness = q < 0.33f ? 1.0f : q < 0.66f ? 1.1f : 1.5f;
    } else if (IntIn(0, 1) == 0) {
        agressiveness = static_cast<float>(IntIn(6, 9));
    }
}

// The bot rolls back and forth between the driver's limits; the target may pass a limit by one frame's step.
engine::Routine BotLogic::IdleControl() {
    co_await engine::WaitSeconds(engine::Random::Range(0.5f, 1.5f));
    const float w = static_cast<float>(IntIn(40, 79));
    ChooseAgressiveness();
    const float s = engine::Random::Range(0.1f, 0.3f) * agressiveness;
    float d = 1.0f;
    for (;;) {
        BotController& driver = *botController;
        if (driver.ControlEnabled) {
            const float a = OwnRoll() + engine::Time::deltaTime() * w * d * s;
            if (a > driver.BotControlMaxRotation) d = -1.0f;
            if (a < -driver.BotControlMaxRotation) d = 1.0f;
            driver.SetAngle(a, true);
        }
        co_await engine::NextFrame();
    }
}

// Away from the racer behind; the bot then holds the swing's end until its next event.
engine::Routine BotLogic::AvoidChar(engine::Ref<CharController> other) {
    co_await engine::WaitSeconds(engine::Random::Range(0.1f, 0.3f));
    if (!other) co_return;
    const float o = RollOf(other);
    const float a0 = OwnRoll();
    const float d = o < a0 ? 1.0f : -1.0f;
    const float swing = std::abs(o) + static_cast<float>(IntIn(60, 79));
    const float k = static_cast<float>(IntIn(20, 39));
    for (float t = 0.0f;;) {
        t += k * engine::Time::fixedDeltaTime();
        botController->SetAngle(Lerp(a0, a0 + d * swing, t), false);
        if (t >= 1.0f) co_return;
        co_await engine::NextFixedStep();
    }
}

// Out toward the racer beside, stopping just short of its roll, and back, then weaving again.
engine::Routine BotLogic::KillChar(engine::Ref<CharController> other, float direction) {
    co_await engine::WaitSeconds(engine::Random::Range(0.1f, 0.3f));
    if (!other) co_return;
    const float a0 = OwnRoll();
    const float swing = std::abs(RollOf(other) - a0) - static_cast<float>(IntIn(0, 9));
    const float out = a0 + direction * swing;
    co_await Swing(a0, out);
    co_await Swing(out, a0);
    Idle();
}

engine::Routine BotLogic::Swing(float from, float to) {
    for (float t = 0.0f; t < 1.0f;) {
        t += kBumpRate * engine::Time::fixedDeltaTime();
        botController->SetAngle(Lerp(from, to, t), true);
        co_await engine::NextFixedStep();
    }
}

// Shadows the roll of the racer behind to block its way.
engine::Routine BotLogic::PreventChar(engine::Ref<CharController> other) {
    co_await engine::WaitSeconds(engine::Random::Range(0.1f, 0.3f));
    const float start = engine::Time::time();
    const float k = static_cast<float>(IntIn(30, 44));
    while (engine::Time::time() - start < kPreventSeconds) {
        if (other) botController->SetAngle(Lerp(OwnRoll(), RollOf(other), k * engine::Time::fixedDeltaTime()), false);
        co_await engine::NextFixedStep();
    }
    Idle();
}

// Holds for the rest of the race: after its first obstacle a bot steers by its frontal sensors only.
engine::Routine BotLogic::AvoidObstacle() {
    StopAllRoutines();
    AvoidingObstacle = true;
    for (;;) {
        const float target = FreeLaneTarget(FrontalObstacles(), OwnRoll());
        botController->SetAngle(Lerp(OwnRoll(), target, engine::Time::deltaTime() * kObstacleSteerRate), false);
        co_await engine::NextFrame();
    }
}

const std::vector<bool>& BotLogic::FrontalObstacles() {
    const CharUltrasonicController* sensors = ultrasonicController.get();
    if (!sensors) {
        m_FrontalInside.clear();
        return m_FrontalInside;
    }
    const auto& fan = sensors->FrontalUltrasonicColliders;
    // Most frames every lane is clear: the list is cleared whole and only the blocked lanes are marked.
    m_FrontalInside.assign(fan.size(), false);
    for (std::size_t i = 0; i < fan.size(); ++i) {
        const UltrasonicCollider* sensor = fan[i].get();
        if (sensor && sensor->ObstacleInside) m_FrontalInside[i] = true;
    }
    return m_FrontalInside;
}
