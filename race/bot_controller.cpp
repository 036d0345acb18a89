/*
 * Steering passes through one stored target: SetAngle or a forced roll writes it, and a fixed-step
 * loop eases the racer toward it. The racer's callbacks decide what drives the roll: that loop on
 * the slide, an air-control loop between take-off and landing, or the self jump, during which the
 * smoothing loop keeps running but sends nothing. InitBot has to come before StartBot, because it
 * installs the callbacks and stores the offset at which StartBot places the racer. Take-off,
 * impact and timeout each tell the race director that the jumper is done.
 */
#include "race/bot_controller.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/math/random.h"
#include "engine/time/time.h"
#include "race/bot_logic.h"
#include "race/bot_manager.h"
#include "race/char_controller.h"
#include "race/char_position_indicator_controller.h"
#include "race/char_rigid_controller.h"
#include "race/flight_ultra_sonic_container.h"
#include "race/path_follower.h"
#include "race/player_controller.h"
#include "race/race_manager.h"

namespace {

constexpr float kSelfJumpEaseRate = 5.0f;  // per second: the roll reaches the bottom of the tube in 0.2 s
constexpr float kSelfJumpPause = 0.3f;     // seconds at the bottom before rolling off
constexpr float kSelfJumpRollSpeed = 150.0f;  // degrees per second toward the edge
constexpr float kFollowPlayerSide = 4.0f;     // units beside the player a knocked-off bot aims for
constexpr float kJumperFollowPlayerSide = 1.5f;
constexpr float kFollowPlayerLead = 5.0f;  // units ahead of the player

// The clamp on t keeps the result between a and b, so a long step lands on b and does not
// overshoot.
float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

}  // namespace

void BotController::Awake() {
    m_RaceManager = RaceManager::Instance();
    m_BotManager = BotManager::Instance();
    m_PlayerController = PlayerController::Instance();
}

void BotController::InitBot(int bi, float SpawnOffset) {
    botIndex = bi;
    spawnOffset = SpawnOffset;
    CharController& racer = *characterController;
    racer.InitCharacter(CharController::CharType::Bot);
    isSetDefaultControlAngle = false;
    const BotManager* manager = m_BotManager.get();
    // Without a bot manager both bounds are 0, and so is the default speed.
    const engine::Vector2 speeds = manager ? manager->MinMaxSpeed : engine::Vector2(0.0f);
    racer.DefaultSpeed = engine::Random::Range(speeds.x, speeds.y);
    racer.SetSpeed(0.0f);
    StartSmoothControl();
    InstallRacerCallbacks();
    botLogic->isInteractableBot = true;
    isJumpedAlready = false;
    FinishedRace = false;
    const RaceManager* director = m_RaceManager.get();
    // Without a director the race counts as number 0, so bot 0 becomes the jumper then too.
    const int raceNum = director ? director->m_RaceNum : 0;
    if (bi == 0 && (raceNum == 0 || raceNum == 1)) jumperBot = true;
}

void BotController::SetName(const std::string& nick, engine::SpritePtr newFlag) {
    nickname = nick;
    flag = std::move(newFlag);
    if (CharPositionIndicatorController* label = characterController->charPositionIndicatorController.get()) {
        label->ShowName(nickname, flag);
    }
}

void BotController::StartBot() {
    // The brain ignores its sensor events until this flag is set. Idle can start before control is
    // enabled, as its routine waits at least half a second and checks ControlEnabled every frame.
    botLogic->LogicStarted = true;
    botLogic->Idle();
    characterController->SetFollowOffset(spawnOffset);
    ControlEnabled = true;
    characterController->StartCharacter();
}

void BotController::ReviveCharacter(float distance) { characterController->ReviveCharacter(distance); }

void BotController::LandAheadPlayer() {
    if (isLandingAheadPlayer) return;
    const PlayerController* player = m_PlayerController.get();
    if (!player || !player->characterController) return;
    // Raised only once a player is found, so a call that fails can be repeated. It blocks further
    // placements until LandedCallback clears it. A player at 120 puts the bot at 170.
    isLandingAheadPlayer = true;
    const float playerDistance = player->characterController->pathFollower->FollowerDistancePassed;
    characterController->SetLandAheadPosition(playerDistance + kLandAheadDistance);
}

void BotController::RepositionBehindPlayer(float pos) {
    // A bot on its way to a place ahead must not be pulled back behind the player before it has
    // landed.
    if (isLandingAheadPlayer) return;
    characterController->SetFollowOffset(pos);
}

void BotController::SetRaceSpeed(float s) { characterController->SetRaceSpeed(s); }

void BotController::SetDifficultySpeed(float s) { characterController->SetDifficultySpeed(s); }

void BotController::SetDefaultControlAngle(float angle) {
    defaultControlAngle = angle;
    isSetDefaultControlAngle = true;
}

void BotController::SetRacePosition(int NewPos) {
    // Only a change is passed on. The place starts at -1, so a first place of 0 still gets
    // through.
    if (NewPos == currentRacePos) return;
    currentRacePos = NewPos;
    characterController->RacePositionUpdated(NewPos);
}

void BotController::SetAngle(float angle, bool canKillHimself) {
    // A rejected request is dropped, not queued: the old target stays in force.
    if (!ControlEnabled || characterController->isDoingSelfJump) return;
    if (isSetDefaultControlAngle) angle = defaultControlAngle;
    // The limit applies after the default angle has replaced the request, so it bounds that angle
    // as well. With a limit of 60, a request for 75 becomes 60, or stays 75 when the bot may leave
    // the slide.
    if (!canKillHimself) angle = std::clamp(angle, -BotControlMaxRotation, BotControlMaxRotation);
    targetControlRotation = angle;
}

float BotController::GetAngle() const { return characterController->currRot; }

void BotController::UpdatePassedDistance(float dist) {
    // A distance of exactly 100 does not start the jump. The flag set below makes it a single
    // attempt, since the distance stays past the mark on later calls.
    if (dist <= kSelfJumpDistance || !jumperBot || isJumpedAlready) return;
    DoSelfJump();
    isJumpedAlready = true;
}

// An impact cancels the self jump for good: the jumper will not leave the slide on its own any more.
void BotController::CharacterGorImpact() {
    if (!IsSelfJumping()) return;
    StopSelfJump();
    TellDirectorJumperIsDone();
}

void BotController::ReachedLastTubeEnd() {
    FinishedRace = true;
    RaceFinishTime = engine::Time::time();
}

// A roll forced by a bump becomes the target at once, whatever the control state.
void BotController::ControlFeedback(float newRot) {
    // Without the new target the smoothing loop would pull the racer back to the roll it had
    // before the bump.
    targetControlRotation = newRot;
    characterController->ControlCharacter(newRot, 0.0f, false);
}

void BotController::InstallRacerCallbacks() {
    CharController& racer = *characterController;
    racer.SetDisableControlCallback([this] { DisableControl(); });
    racer.SetEnableControlCallback([this] { EnableControl(); });
    racer.SetJumpedCallback(
        [this](bool, CharController*, bool playerBumpedBot, bool) { CharacterJumped(playerBumpedBot); });
    racer.SetKilledCallback([](CharController*) {});
    racer.SetImpactCallback([this] {
        ImpactCallback();
        CharacterGorImpact();
    });
    racer.SetLandedCallback([this] { LandedCallback(); });
    racer.SetControlFeedback([this](float newRot) { ControlFeedback(newRot); });
    racer.SetReachedLastTubeEndCallback([this] { ReachedLastTubeEnd(); });
}

// Sends the brain back to weaving, except while it avoids an obstacle: Idle then leaves that
// routine running.
void BotController::ImpactCallback() { botLogic->Idle(); }

void BotController::CharacterJumped(bool playerBumpedBot) {
    StopSelfJump();
    if (jumperBot) TellDirectorJumperIsDone();
    // Smoothing and air control both set the roll, so the first rests until LandedCallback starts
    // it again.
    StopCoroutine(SmoothControlCoroutineC);
    const bool flyRight = characterController->currRot > 0.0f;
    // One air control at a time: a second take-off report before a landing replaces the running one.
    StopCoroutine(AirControlroutineC);
    AirControlroutineC =
        StartCoroutine(playerBumpedBot || jumperBot ? FlightFollowPlayer(flyRight) : NeutralAirControl());
}

void BotController::LandedCallback() {
    StopCoroutine(AirControlroutineC);
    StartSmoothControl();
    CharController& racer = *characterController;
    if (engine::Object* probes = racer.flightUltraSonicContainer.get()) {
        if (auto* container = probes->GetComponent<FlightUltraSonicContainer>()) container->StopChecking();
        probes->SetActive(false);
    }
    if (!isLandingAheadPlayer) return;
    isLandingAheadPlayer = false;
    // Both settings are needed: while the bot is interactable, the brain draws a new interaction
    // type at each racer contact and would overwrite Disabled. InitBot makes it interactable
    // again.
    botLogic->isInteractableBot = false;
    botLogic->CurrentBotIteractionType = BotLogic::BotIteractionType::Disabled;
}

float BotController::NormalisedRoll() const {
    const float roll = characterController->currRot;
    // Brings a reading above 180 to its negative equal, so 350 becomes -10 and easing to 0 takes
    // the short way. Other readings pass unchanged.
    return roll > 180.0f ? roll - 360.0f : roll;
}

void BotController::StartSmoothControl() {
    // InitBot and each landing come through here; a second loop beside the first would ease the
    // roll twice per step.
    StopCoroutine(SmoothControlCoroutineC);
    SmoothControlCoroutineC = StartCoroutine(SmoothControlCoroutine());
}

// Runs whether or not control is enabled: a bumped bot keeps easing toward the last target it accepted.
engine::Routine BotController::SmoothControlCoroutine() {
    for (;;) {
        // The step is a share of the remaining gap, so the roll slows as it nears the target. With
        // a rate of 10 and steps of 0.02 s the share is 0.2: from 0 toward 30 the first roll sent
        // is 6.
        const float step = SmoothControlDelay * engine::Time::fixedDeltaTime();
        const float roll = Lerp(NormalisedRoll(), targetControlRotation, step);
        if (!characterController->isDoingSelfJump) characterController->ControlCharacter(roll, 0.0f, false);
        co_await engine::NextFixedStep();
    }
}

void BotController::DoSelfJump() {
    StopCoroutine(SelfJumpingRoutineC);
    SelfJumpingRoutineC = StartCoroutine(SelfJumpingRoutine());
}

void BotController::StopSelfJump() {
    StopCoroutine(SelfJumpingRoutineC);
    // A stopped routine does not reach its own last lines, so the flag is cleared here; left set,
    // it would block steering requests and smoothing.
    characterController->isDoingSelfJump = false;
}

// The bot eases to the bottom of the tube, waits, then rolls past the edge until it falls off.
engine::Routine BotController::SelfJumpingRoutine() {
    CharController& racer = *characterController;
    racer.isDoingSelfJump = true;
    for (float t = 0.0f; t < 1.0f;) {
        t += kSelfJumpEaseRate * engine::Time::fixedDeltaTime();
        // Eases from the current roll, not from the starting one. The last pass has t at 1 or
        // more, which the clamp turns into a roll of exactly 0.
        racer.ControlCharacter(Lerp(NormalisedRoll(), 0.0f, t), 0.0f, true);
        co_await engine::NextFixedStep();
    }
    co_await engine::WaitSeconds(kSelfJumpPause);
    const float rollStart = engine::Time::time();
    // A take-off normally stops this routine from CharacterJumped; the time limit covers a bot
    // that stays on the slide. At 0.02 s per step the roll changes by 3 degrees each time.
    while (engine::Time::time() - rollStart < kSelfJumpMaxSeconds) {
        racer.ControlCharacter(NormalisedRoll() - kSelfJumpRollSpeed * engine::Time::fixedDeltaTime(), 0.0f, true);
        co_await engine::NextFixedStep();
    }
    racer.isDoingSelfJump = false;
    // Reached only by timeout, as the take-off and impact handlers stop the routine and report for
    // themselves.
    TellDirectorJumperIsDone();
}

// The opening of the first two races lasts until the jumper has left the slide or can no longer.
void BotController::TellDirectorJumperIsDone() {
    if (RaceManager* director = m_RaceManager.get()) director->JumperBotJumped();
}

// The bot drifts beside and ahead of the player while it falls, so that it lands near the player. Without a
// player to follow it flies on untouched.
engine::Routine BotController::FlightFollowPlayer(bool flyRight) {
    characterController->charRigidController->StartFlightFollowPlayerControl();
    const float side = (jumperBot ? kJumperFollowPlayerSide : kFollowPlayerSide) * (flyRight ? 1.0f : -1.0f);
    engine::Vector2 g{0.0f};
    for (float t = 0.0f;;) {
        const float step = engine::Time::fixedDeltaTime();
        g += DeltaFollowPlayerGoFar * step;
        // The share of the gap closed per step grows with flight time and stops at 1, where the
        // body sits on the aim point. A rate of 0.5 gets there after two seconds.
        t = std::min(t + AirPositionControlDelay * step, 1.0f);
        const PlayerController* player = m_PlayerController.get();
        const CharController* playerRacer = player ? player->characterController.get() : nullptr;
        // The sideways growth is mirrored, so the aim moves away from the player on either side:
        // with a side of 4 and a growth of 1 it is 5 to the right or -5 to the left.
        if (playerRacer) FlyToward(flyRight ? side + g.x : side - g.x, g.y, t, *playerRacer);
        co_await engine::NextFixedStep();
    }
}

void BotController::FlyToward(float sideways, float lead, float t, const CharController& playerRacer) {
    CharRigidController& body = *characterController->charRigidController;
    const engine::Transform& follower = playerRacer.SplineFollowerGO->transform();
    const engine::Vector3 aim =
        follower.position() + follower.forward() * (lead + kFollowPlayerLead) + follower.right() * sideways;
    engine::Transform& own = body.transform();
    body.ControlCharacterPosition(glm::mix(own.position(), aim, t));
    const engine::Vector3 angles = own.eulerAngles();
    // Only the heading is taken from the player's racer; the bot keeps its own pitch and roll.
    own.SetRotation(engine::Euler(angles.x, playerRacer.charRigidContainer->transform().eulerAngles().y, angles.z));
}

engine::Routine BotController::NeutralAirControl() {
    for (;;) {
        // Repeated each fixed step until LandedCallback or another take-off stops the loop.
        characterController->ControlCharacter(0.0f, 0.0f, false);
        co_await engine::NextFixedStep();
    }
}
