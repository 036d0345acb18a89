#pragma once
// The controller of the player's racer: drags roll it around the tube (or steer the open glider), a release
// rolls it back toward the bottom of the tube, and the coordinator sets it up, starts and revives it through
// here. It is also where the player's race outcomes leave the race simulation: until the coordinator calls in
// directly, it subscribes to the events below.

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "engine/time/routine.h"
#include "flow/base/singleton_mb.h"
#include "flow/track_peers.h"
#include "race/char_controller.h"
#include "race/coordinator_view.h"
#include "race/race_score.h"
#include "race/track_contact.h"

class TouchManager;

class PlayerController : public SingletonMB<PlayerController>, public TrackPlayer {
public:
    // Designer-set.
    engine::Ref<CharController> characterController;
    float Sensitivity = 90.0f;  // degrees of roll for a horizontal drag over the whole screen width
    float Speed = 0.0f;  // the player's default speed, units per second
    float m_PerfectLandingBoostDuration = 0.75f;  // seconds
    engine::Ref<engine::Object> JumpFlightArrow;
    float ControlBringToCenterSpeed = 4.0f;  // per second: roll-back rate per degree of roll
    float ControlBringToCenterReaction = 8.0f;  // per second: how fast the roll-back follows the roll
    float maxDeltaRot = 400.0f;  // degrees per second: cap of the roll-back

    engine::Vector2 screenK{1.0f};  // pixels of pointer movement per degree (x horizontal, y vertical drags)
    float CharJumpedTime = 0.0f;
    float LastAirTime = 0.0f;
    bool isFinishedWithCollider = false;
    float RaceFinishTime = 0.0f;
    bool ControlEnabled = false;  // touch steering and the steering routines act only while set
    int currentRacePos = -1;  // 0 = leading; -1 until the race director first sorts the racers

    // What the coordinator and the race's other parts hear of the player's race until they call in directly.
    engine::Event<void()> onReachedLastTubeEnd;  // the racer ran off the last tube: the race is finished
    engine::Event<void()> onNoTubesAtBottom;  // the racer came down where no tube is: the race is lost
    engine::Event<void()> onTriggeredFinishCollider;  // the racer flew into the pool before the slide's end
    engine::Event<void()> onFeverStarted;  // the camera takes the fever view
    engine::Event<void()> onFeverFinished;  // the fever run fades: the camera drops out of the fever view
    engine::Event<void(bool isSuicide, CharController* killerChar, bool playerBumpedBot, bool isTrampJump)>
        onCharacterJumped;
    engine::Event<void()> onCharacterLanded;
    engine::Event<void(CharController* killedChar)> onKilledSomeone;
    engine::Event<void()> onFinishJump;  // the camera follows the finish jump
    engine::Event<void()> onRevived;  // the camera comes back to the racer
    engine::Event<void(int newPos)> onRacePositionChanged;

    void InitPlayer();
    void StartPlayer();
    void ControlPlayer(engine::Vector2 delta);
    void TouchDown(engine::Vector2 delta);
    void TouchUp(engine::Vector2 delta);
    void DisableControl() { ControlEnabled = false; }
    void EnableControl() { ControlEnabled = true; }
    void DoRightJump();
    void DoFever();
    void ReviveCharacter(float distance);
    void SetRaceSpeed(float s) { characterController->SetRaceSpeed(s); }
    void SetRacePosition(int NewPos);
    void Boost() {}
    bool IsBoosting() const override;

    // The player's race outcomes: each tells the coordinator in the order it needs.
    void ReachedLastTubeEnd();
    // The bonus modes' ends (player_controller_bonus.cpp): the pins reached, the target hit, the endless run over.
    void WinBowling();
    void WinTarget(engine::Vector3 hitPosition);
    void EndlessModeGameOver();
    // The endless run's score: its distance in metres (half a unit, halves to even) in fours, toward zero.
    static int EndlessScore(float distancePassed);
    void NoTubesAtBottom();
    // The racer entered the pool water; true when that finished its race.
    bool TriggeredFinishCollider();
    // The racer ran into a game-over zone.
    void GameOver();

    // Landing reports: the bounce of a landing put the racer back on the tube; a perfect landing (bound to nothing
    // yet) boosts the racer and pays its coins.
    void GoodLand();
    void PerfectLand();
    // The heads-up display's bigger-racer multiplier (bound to nothing yet).
    void SizeUp(int size);

    // Pickups of the player's racer; a bot's body hands none of them on.
    void CoinCollect();
    void MidAirCollectableTriggered(engine::Object& go);  // opens the glider
    void KeyCollectableTriggered(engine::Object& go);  // a key for the chest, once per collectable
    void PoolCollectableHit(engine::Object& go);  // the duck in the finish pool
    void SharkModeCollectableTriggered(engine::Object& go);

    // The player starts this far down the chain.
    static constexpr float kStartOffset = 8.0f;
    // A revive further than kReviveSetBackFrom along the chain puts the racer kReviveSetBack units back.
    static constexpr float kReviveSetBackFrom = 100.0f;
    static constexpr float kReviveSetBack = 10.0f;
    // Degrees per second of the forced roll, enough to carry the racer over the tube's edge.
    static constexpr float kForcedRollSpeed = 1000.0f;
    // The tablet layout's drag factor; phones and desktops keep 1.
    static constexpr float kIpadScreenK = 1.0f;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroySpecific() override;

private:
    void InstallRacerCallbacks();
    void ContactBegan(TrackContact contact, engine::Object& other);
    // Takes a mid-air or key collectable where the racer's body caught it; false when it was taken already.
    bool TakeCollectable(engine::Object& go);
    void SteerGlider(engine::Vector2 delta, float roll, float t);
    void CharacterJumped(bool isSuicide, CharController* killerChar, bool playerBumpedBot, bool isTrampJump);
    void CharacterLanded();
    void MeasureFlight();
    void KilledSomeone(CharController* deadChar);
    void ImpactCallback();
    void FinishJump();
    engine::Routine BringToCenterCoroutine();
    engine::Routine DoRightJumpRoutine();
    engine::Routine LandingBoost(float duration);

    engine::Ref<TouchManager> m_TouchManager;
    CoordinatorView m_GameManager;
    engine::RoutineHandle BringToCenterCoroutineC;
    engine::RoutineHandle DoRightJumpRoutineC;
    engine::EventHandlerId m_TouchDownId = 0;
    engine::EventHandlerId m_TouchUpId = 0;
    engine::EventHandlerId m_TouchDragId = 0;
    engine::EventHandlerId m_ContactId = 0;
    engine::Ref<CharRigidController> m_ContactBody;  // the body m_ContactId listens to
    PeerRef<RaceScore> m_Score;
};
