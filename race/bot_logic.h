#pragma once
// The brain of one bot. It never moves the racer: it picks a target roll and hands it to the bot's driver
// (BotController::SetAngle), which clamps, overrides and smooths it. One steering routine runs at a time: the
// idle weave from side to side, a reaction to a racer one of the local sensors reports (avoid, bump, block), or,
// once an obstacle reaches local sensor 0, obstacle avoidance along the free lanes the frontal sensors see. How a
// bot treats a racer is drawn on every contact from the race's hardness, so bots block more as it rises.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/time/routine.h"

namespace engine {
class Object;
}
class BotController;
class CharController;
class CharUltrasonicController;
class PlayerController;
class RaceManager;

class BotLogic : public engine::Component {
public:
    enum class BotIteractionType { Killer = 0, Disabled = 1, Avoider = 2, Preventer = 3, Bumper = 4 };

    // Designer-set on the template.
    engine::Ref<BotController> botController;
    engine::Ref<CharUltrasonicController> ultrasonicController;
    float deltaFrontalAngle = 22.0f;  // degrees between neighbouring free-lane targets

    float agressiveness = 1.0f;  // multiplier of the idle weave's speed
    BotIteractionType CurrentBotIteractionType = BotIteractionType::Disabled;
    bool isInteractableBot = true;  // draw a new type on every racer contact
    bool LogicStarted = false;      // reports are heard only while set
    bool AvoidingObstacle = false;  // obstacle avoidance holds: every other routine request is dropped
    // The latest free-lane scan.
    int mostRightFree = -1;
    int mostLeftFree = -1;
    int freeSpaceAtRight = 0;
    int freeSpaceAtLeft = 0;

    static constexpr float kObstacleTargetLimit = 70.0f;  // degrees either side

    void Idle();
    void StartLogic();
    void InitLogic() { isInteractableBot = true; }
    void SetDefaultIteractionType(BotIteractionType type);

    // Sensor reports.
    void CharLocal(engine::Object& charGO, int index);
    void CharFrontal(engine::Object& /*charGO*/, int /*index*/) {}
    void ObstacleLocal(engine::Object& obstacleGO, int index);
    void ObstacleFrontal(engine::Object& /*obstacleGO*/, int /*index*/) {}
    void NoObstacleAtFront();

    // The type a contact gets at total hardness `totalHardness` for a draw `b` in 0..10.
    static BotIteractionType DrawIteractionType(float totalHardness, int b);
    // Scans which frontal sensors hold an obstacle (index order) and returns the roll to steer for from `ownRot`.
    float FreeLaneTarget(const std::vector<bool>& obstacleInside, float ownRot);

    bool IsIdling() const { return static_cast<bool>(IdleControlC); }
    bool IsAvoidingChar() const { return static_cast<bool>(AvoidCharRoutineC); }
    bool IsPreventing() const { return static_cast<bool>(PreventCharRoutineC); }
    bool IsBumping() const { return static_cast<bool>(KillCharRoutineC); }

protected:
    void Awake() override;

private:
    // Starts `routine` under `handle` after stopping every routine, unless obstacle avoidance holds.
    void StartReaction(engine::RoutineHandle& handle, engine::Routine routine);
    void StopAllRoutines();
    float OwnRoll() const;
    int PlayerPlace() const;
    float TotalHardness() const;
    float HardnessShare() const;
    void ChooseAgressiveness();

    engine::Routine IdleControl();
    engine::Routine AvoidChar(engine::Ref<CharController> other);
    engine::Routine KillChar(engine::Ref<CharController> other, float direction);
    // One third of a second from `from` to `to`, requests that may leave the slide.
    engine::Routine Swing(float from, float to);
    engine::Routine PreventChar(engine::Ref<CharController> other);
    engine::Routine AvoidObstacle();
    // Which frontal sensors hold an obstacle now, in index order.
    const std::vector<bool>& FrontalObstacles();

    engine::Ref<RaceManager> m_RaceManager;
    engine::Ref<PlayerController> m_PlayerController;
    engine::RoutineHandle IdleControlC;
    engine::RoutineHandle AvoidCharRoutineC;
    engine::RoutineHandle PreventCharRoutineC;
    engine::RoutineHandle KillCharRoutineC;
    engine::RoutineHandle AvoidObstacleC;
    std::vector<bool> m_FrontalInside;  // FrontalObstacles' answer, kept for its room: it is asked every frame
};
