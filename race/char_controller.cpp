/*
 * Takes a racer through its race: InitCharacter resets it and hooks it to its path follower, the
 * owner installs its callbacks, and StartCharacter sets the follower moving. From then on the
 * follower drives the racer through the two callbacks it got at set-up. ReviveCharacter puts a
 * racer back on the tube without the full reset, and StopCharacter takes it out.
 */
#include "race/char_controller.h"

#include "engine/core/assert.h"
#include "engine/core/object.h"
#include "engine/math/random.h"
#include "engine/physics/rigidbody.h"
#include "engine/time/time.h"
#include "race/camera_controller.h"
#include "race/char_position_indicator_controller.h"
#include "race/char_rigid_controller.h"
#include "race/char_visual_controller.h"
#include "race/glider_controller.h"
#include "race/path_follower.h"

void CharController::InitCharacter(CharType type) {
    const GameMode mode = m_GameManager.CurrentGameMode();
    isEndless = mode == GameMode::Endless;
    m_IsBowling = mode == GameMode::BowlingMode;
    Show(charWaterJetVisual, false);

    characterStarted = false;
    m_DifficultySpeed = 0.0f;
    // Stored ahead of the IsPlayer checks below: bowler, skin and lives all depend on it, and a
    // new racer counts as a bot by default.
    charType = type;
    CharacterAlive = true;
    ActiveCharacter = true;
    TubeCollisionCheckingEnabled = true;
    rb = charRigidController->rb;
    CurrentControlWaterSpeed = 0.0f;
    raceSpeed = 0.0f;
    StopInteractions();
    SetSpeed(0.0f);

    charRigidController->Init();
    pathFollower->SetReachedLastTubeEndCallback([this] { ReachedLastTube(); });

    ResetPose();
    characterIteractionStatus = CharIteractionStatus::Normal;
    charRidingStatus = CharRidingStatus::Normal;
    isDoingFever = false;
    TubesThatCharacterIsOn.clear();

    if (!IsPlayer()) SetBowler(false);
    skinIndex = ChooseSkinIndex(m_ShopManager.get(), IsPlayer());
    if (charVisualController) {
        charVisualController->SetVisual(skinIndex, IsPlayer());
        charVisualController->CharacterAnimationIdle();
    }
    CloseGlider();
    if (IsPlayer() && isEndless) lives = kEndlessLives;

    characterStatus = CharacterStatus::OnTube;
    charRigidController->StickToTube();
    pathFollower->SetFollowerUpdateCallback([this] { FollowStep(); });
    pathFollower->InitFollower(0);

    KilledAmount = 0;
    JumpingEnabled = false;
    Show(flightUltraSonicContainer, false);
    isDoingSelfJump = false;
    HideEffects();
    // The glider and boost requests are cleared here, so ActivateGliderForTheFirstJump and
    // ActivateBoostAtStart count only when called after InitCharacter.
    activeGliderForJump = false;
    isGliderOpened = false;
    activeBoostAtStart = false;
}

void CharController::SetFollowOffset(float distance) { pathFollower->SetFollowOffsetDistance(distance); }

void CharController::StartCharacter() {
    AssertOwnerCallbacksInstalled();
    characterStarted = true;
    pathFollower->StartFollow();
    EnableJumpTimer();
}

// Leaves KilledAmount, lives, skin and the owner's callbacks as they are. Roll jumps are allowed
// at once, without the delay that StartCharacter applies.
void CharController::ReviveCharacter(float distance) {
    StopInteractions();
    CharacterAlive = true;
    characterStatus = CharacterStatus::OnTube;
    SetFollowOffset(distance);
    SetCurrentRot(0.0f, false);
    if (charVisualController) charVisualController->CharacterAnimationIdle();
    charRigidController->Init();
    charRigidController->StickToTube();
    characterStarted = true;
    JumpingEnabled = true;
    pathFollower->StartFollow();
}

void CharController::StopCharacter() {
    charRigidController->Stop();
    // The integer range leaves out its upper bound, hence the + 1: the draw gives one of the 100
    // whole distances from -199 to -100, and two stopped racers may share one.
    pathFollower->FollowerDistancePassed =
        static_cast<float>(engine::Random::Range(kStoppedDistanceMin, kStoppedDistanceMax + 1));
    CharacterAlive = false;
}

void CharController::RacePositionUpdated(int newPos) {
    CurrentRacePos = newPos;
    if (charVisualController) charVisualController->UpdateFirst3Effects(newPos);
    if (charPositionIndicatorController) charPositionIndicatorController->UpdatePosNum(newPos);
}

void CharController::CloseGlider() const {
    if (gliderController) gliderController->CloseGlider();
}

void CharController::SetBowler(bool isBowling) { Show(MyBowler, isBowling); }

void CharController::KilledSomeone(CharController& deadChar) {
    ++KilledAmount;
    if (killedCallback) killedCallback(&deadChar);
}

// No victim is handed in, so the callback gets this racer itself. As in KilledSomeone, the count
// has already risen when the owner hears of it.
void CharController::BowlingModeKill() {
    ++KilledAmount;
    if (killedCallback) killedCallback(this);
}

void CharController::Impact() { impactCallback(); }

// Each check on a tube moves the time mark forward. With the last one at 40.0 s, a check at 46.0 s
// still passes and one at 46.5 s reports the run over. The game mode is not tested here, so that
// is up to the caller.
void CharController::CheckOutOfTubeTimer() {
    if (!IsPlayer()) return;
    const float now = engine::Time::time();
    if (characterStatus == CharacterStatus::OnTube) {
        outOfTubeTime = now;
    } else if (now - outOfTubeTime > EndlessModeOutOfTubeMaxTime) {
        if (endlessRunOverCallback) endlessRunOverCallback();
    }
}

void CharController::ControlCharacterByPosition(engine::Vector3 position) {
    charRigidController->ControlCharacterPosition(position);
}

void CharController::Kill() { object().SetActive(false); }

void CharController::Awake() {
    if (CharVisualContainer) m_VisualRestPosition = CharVisualContainer->transform().localPosition();
    if (!pathFollower) pathFollower = GetComponentInChildren<PathFollower>(true);
    SetBowler(false);
}

void CharController::EnableJumpTimer() {
    // A timer still pending would allow jumps too early: restarted 0.06 s after the first start,
    // the delay must end at 0.16 s, not at 0.10 s.
    StopCoroutine(EnableJumpTimerC);
    EnableJumpTimerC = StartCoroutine(EnableJumpTimerR());
}

engine::Routine CharController::EnableJumpTimerR() {
    co_await engine::WaitSeconds(kEnableJumpDelay);
    JumpingEnabled = true;
}

// The control frame and the body start the race at the origin, unrolled; the first follow step places them.
void CharController::ResetPose() {
    CharControlGO->transform().SetPositionAndRotation(engine::Vectors::zero, engine::kIdentityRotation);
    charRigidContainer->transform().SetPositionAndRotation(engine::Vectors::zero, engine::kIdentityRotation);
    currRot = 0.0f;
}

void CharController::HideEffects() {
    Show(FeverTrail, false);
    Show(EnterFeverParticles, false);
}

void CharController::Show(const engine::Ref<engine::Object>& object, bool visible) {
    if (object) object->SetActive(visible);
}

CameraController* CharController::PlayerCamera() const { return IsPlayer() ? CameraController::Instance() : nullptr; }

// The player's racer lives across races: what ran at the end of one race must not carry into the next.
void CharController::StopInteractions() {
    StopCoroutine(SpeedChangingRoutineC);
    StopCoroutine(BrakeControlRoutineC);
    StopCoroutine(BumpStopRoutineC);
    StopCoroutine(JumpAnimationsC);
    StopCoroutine(LandAheadMovementC);
    StopCoroutine(FeverTimerRoutineC);
    StopBump();
    // A routine stopped above can no longer release a hold it took, and one bit left set would
    // keep steering off. The assignment itself does not call enableControlCallback.
    m_ControlHolds = 0;
    BumperChar = {};
}

void CharController::AssertOwnerCallbacksInstalled() const {
    // Calling an empty std::function throws, so a forgotten callback shows up here rather than at
    // the first bump or jump.
    KESTRUNE_ASSERT(disableControlCallback && enableControlCallback && impactCallback && jumpedCallback && landedCallback,
                    "the owner installs its callbacks right after InitCharacter");
}
