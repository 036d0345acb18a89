#pragma once
// The driver of one bot, the bots' counterpart of the player controller. It turns its brain's steering requests
// into a smoothed roll of its racer, reacts to the racer's callbacks (jumps, landings, bumps, forced rolls), makes
// the jumper bot of the first two races steer over the slide's edge, steers the bot in the air after the player
// knocked it off, and offers the race director the moves it orders: land ahead of the player, put back behind
// the player, race speed and place.

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "engine/time/routine.h"
#include "engine/ui/sprite.h"

class BotLogic;
class BotManager;
class CharController;
class PlayerController;
class RaceManager;

class BotController : public engine::Component {
public:
    // Designer-set on the template.
    engine::Ref<CharController> characterController;
    engine::Ref<BotLogic> botLogic;
    float BotControlMaxRotation = 0.0f;  // degrees: largest roll a request that may not leave the slide gets
    float AirPositionControlDelay = 0.0f;  // per second: how fast the knocked-off bot closes on its aim point
    engine::Vector2 DeltaFollowPlayerGoFar{0.0f};  // units per second: growth of the aim's side (x) and lead (y)
    float SmoothControlDelay = 0.0f;  // per second: how fast the roll eases toward the target

    bool ControlEnabled = false;  // steering requests are accepted only while set
    bool jumperBot = false;       // bot 0 of races 0 and 1, which steers itself off the slide once
    bool isJumpedAlready = false;
    int botIndex = 0;             // in the bot manager's list; a contact between two bots is resolved by it
    float spawnOffset = 0.0f;     // start distance along the chain
    std::string nickname;
    engine::SpritePtr flag;
    bool isLandingAheadPlayer = false;  // from LandAheadPlayer to the next landing
    float RaceFinishTime = 0.0f;  // game seconds at the end of the last tube
    bool FinishedRace = false;
    float defaultControlAngle = 0.0f;  // replaces every request while isSetDefaultControlAngle is set
    bool isSetDefaultControlAngle = false;
    float targetControlRotation = 0.0f;  // degrees: what the smoothing steers toward
    int currentRacePos = -1;  // 0 = leading

    // Distance the jumper bot must pass, strictly, before it steers off the slide.
    static constexpr float kSelfJumpDistance = 100.0f;
    // A self jump still on the slide after this long (a 360-degree piece can roll it round and round) ends.
    static constexpr float kSelfJumpMaxSeconds = 4.0f;
    // Units ahead of the player where a land-ahead placement drops the bot.
    static constexpr float kLandAheadDistance = 50.0f;

    // The bot manager.
    void InitBot(int bi, float SpawnOffset);
    void SetName(const std::string& nick, engine::SpritePtr newFlag);
    void StartBot();

    // The race director.
    void ReviveCharacter(float distance);
    void LandAheadPlayer();
    void RepositionBehindPlayer(float pos);
    void SetRaceSpeed(float s);
    void SetDifficultySpeed(float s);
    void SetDefaultControlAngle(float angle);
    void SetRacePosition(int NewPos);

    // The brain.
    void SetAngle(float angle, bool canKillHimself);
    float GetAngle() const;

    // The racer.
    void UpdatePassedDistance(float dist);
    void CharacterGorImpact();
    void ReachedLastTubeEnd();
    void ControlFeedback(float newRot);
    void DisableControl() { ControlEnabled = false; }
    void EnableControl() { ControlEnabled = true; }

    bool IsSelfJumping() const { return static_cast<bool>(SelfJumpingRoutineC); }
    bool IsAirControlRunning() const { return static_cast<bool>(AirControlroutineC); }

protected:
    void Awake() override;

private:
    void InstallRacerCallbacks();
    void ImpactCallback();
    void CharacterJumped(bool playerBumpedBot);
    void LandedCallback();

    float NormalisedRoll() const;
    void StartSmoothControl();
    engine::Routine SmoothControlCoroutine();
    void DoSelfJump();
    void StopSelfJump();
    engine::Routine SelfJumpingRoutine();
    void TellDirectorJumperIsDone();
    engine::Routine FlightFollowPlayer(bool flyRight);
    engine::Routine NeutralAirControl();
    // One step of the flight beside the player: `sideways` units to its right (left when negative), `lead` + 5 ahead.
    void FlyToward(float sideways, float lead, float t, const CharController& playerRacer);

    engine::Ref<RaceManager> m_RaceManager;
    engine::Ref<BotManager> m_BotManager;
    engine::Ref<PlayerController> m_PlayerController;
    engine::RoutineHandle SelfJumpingRoutineC;
    engine::RoutineHandle AirControlroutineC;
    engine::RoutineHandle SmoothControlCoroutineC;
};
