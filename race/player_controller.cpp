#include "race/player_controller.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/math/mathf.h"
#include "engine/time/time.h"
#include "flow/mid_air_collectable_controller.h"
#include "liveops/chest/chest_manager.h"
#include "race/camera_controller.h"
#include "race/char_rigid_controller.h"
#include "race/fever_coins_manager.h"
#include "race/pool_floating_collectable_controller.h"
#include "race/race_manager.h"
#include "race/touch_manager.h"

void PlayerController::InitPlayer() {
    characterController->InitCharacter(CharController::CharType::Player);
    characterController->SetDefaultSpeed(Speed);
    InstallRacerCallbacks();
    if (JumpFlightArrow) JumpFlightArrow->SetActive(false);
    isFinishedWithCollider = false;
}

void PlayerController::StartPlayer() {
    characterController->SetFollowOffset(kStartOffset);
    characterController->StartCharacter();
    ControlEnabled = true;
    ControlPlayer(engine::Vector2(0.0f));
}

void PlayerController::ControlPlayer(engine::Vector2 delta) {
    if (delta == engine::Vector2(0.0f)) return;
    const float roll = characterController->GetCurrentRot();
    if (!ControlEnabled) return;
    const float t = delta.x / screenK.x;
    if (!characterController->isGliderOpened) {
        characterController->ControlCharacter(roll + t, t, false);
        return;
    }
    SteerGlider(delta, roll, t);
}

void PlayerController::TouchDown(engine::Vector2 /*delta*/) { StopCoroutine(BringToCenterCoroutineC); }

void PlayerController::TouchUp(engine::Vector2 /*delta*/) {
    StopCoroutine(BringToCenterCoroutineC);
    BringToCenterCoroutineC = StartCoroutine(BringToCenterCoroutine());
}

void PlayerController::DoRightJump() {
    StopCoroutine(DoRightJumpRoutineC);
    DoRightJumpRoutineC = StartCoroutine(DoRightJumpRoutine());
}

// The coin rows are laid from where the racer is before the fever run carries it on.
void PlayerController::DoFever() {
    if (FeverCoinsManager* coins = FeverCoinsManager::Instance()) coins->CreateCoins();
    characterController->DoFever();
    onFeverStarted();
}

// A revive far down the slide starts a little before the place of the fall, so the racer does not land in
// whatever knocked it off.
void PlayerController::ReviveCharacter(float distance) {
    characterController->ReviveCharacter(distance > kReviveSetBackFrom ? distance - kReviveSetBack : distance);
    onRevived();
}

void PlayerController::SetRacePosition(int NewPos) {
    if (NewPos == currentRacePos) return;
    currentRacePos = NewPos;
    if (RaceManager* director = RaceManager::Instance()) director->CheckBotsNameVisibility();
    characterController->RacePositionUpdated(currentRacePos);
    if (RaceScore* score = m_Score.get()) score->UpdatePlayerPos();
    onRacePositionChanged(currentRacePos);
}

// An endless run streams tubes ahead and ends only through its own game over, never as a won race.
void PlayerController::ReachedLastTubeEnd() {
    if (m_GameManager.CurrentGameMode() == GameMode::Endless) return;
    m_GameManager.RaceFinished(false);
    onReachedLastTubeEnd();
}

void PlayerController::NoTubesAtBottom() {
    m_GameManager.KnockOut();
    onNoTubesAtBottom();
}

// Only a racer that flies into the pool before the end of the slide finishes here; one that ran off the last
// tube has finished already.
bool PlayerController::TriggeredFinishCollider() {
    CharController& racer = *characterController;
    if (racer.characterStatus == CharacterStatus::OnTube || !m_GameManager.IsGameStarted()) return false;
    RaceFinishTime = engine::Time::time();
    racer.charRigidController->StickToTube();
    isFinishedWithCollider = true;
    m_GameManager.RaceFinished(true);
    if (CameraController* camera = CameraController::Instance()) camera->FinishJump();
    onTriggeredFinishCollider();
    return true;
}

// The racer stops and stands up before the failure view comes.
void PlayerController::GameOver() {
    m_GameManager.StopRace();
    CharController& racer = *characterController;
    racer.StopCharacter();
    racer.StopSharkMode();
    racer.StandUp(true);
    m_GameManager.GameOver();
}

void PlayerController::CoinCollect() {
    if (RaceScore* score = m_Score.get()) score->CollectCoin();
    m_GameManager.PlayHaptic(engine::HapticKind::LightImpact);
}

void PlayerController::MidAirCollectableTriggered(engine::Object& go) {
    if (TakeCollectable(go)) characterController->OpenGlider();
}

// The key is marked taken before it is paid, so a second touch of the same key pays nothing.
void PlayerController::KeyCollectableTriggered(engine::Object& go) {
    if (!TakeCollectable(go)) return;
    if (const RaceManager* director = RaceManager::Instance()) {
        Pelmak::Chest::ChestManager::SetLastKeyLevel(director->m_RaceNum);
    }
    Pelmak::Chest::ChestManager::RewardKey();
}

void PlayerController::PoolCollectableHit(engine::Object& go) {
    if (auto* duck = go.GetComponentInParent<PoolFloatingCollectableController>()) duck->CollectPoolCollectable();
    if (RaceScore* score = m_Score.get()) score->PoolCollectableHit();
}

void PlayerController::SharkModeCollectableTriggered(engine::Object& /*go*/) { characterController->StartSharkMode(); }

bool PlayerController::TakeCollectable(engine::Object& go) {
    auto* collectable = go.GetComponentInParent<MidAirCollectableController>();
    if (!collectable || collectable->IsCollected()) return false;
    collectable->Collect(characterController->charRigidContainer->transform());
    return true;
}

bool PlayerController::IsBoosting() const {
    return characterController && characterController->characterIteractionStatus == CharIteractionStatus::Boosting;
}

void PlayerController::Awake() {
    m_TouchManager = TouchManager::Instance();
    if (!m_TouchManager) return;
    m_TouchDownId = m_TouchManager->OnTouchDown.Add([this](engine::Vector2 delta) { TouchDown(delta); });
    m_TouchUpId = m_TouchManager->OnTouchUp.Add([this](engine::Vector2 delta) { TouchUp(delta); });
    m_TouchDragId = m_TouchManager->OnTouchDrag.Add([this](engine::Vector2 delta) { ControlPlayer(delta); });
}

// A drag over the whole screen width turns the roll by Sensitivity degrees.
void PlayerController::Start() {
    const float degrees = Sensitivity * kIpadScreenK;
    screenK = {static_cast<float>(engine::Screen::width()) / degrees,
               static_cast<float>(engine::Screen::height()) / degrees};
}

void PlayerController::OnDestroySpecific() {
    if (CharRigidController* body = m_ContactBody.get()) body->onContactBegan.Remove(m_ContactId);
    TouchManager* touch = m_TouchManager.get();
    if (!touch) return;
    touch->OnTouchDown.Remove(m_TouchDownId);
    touch->OnTouchUp.Remove(m_TouchUpId);
    touch->OnTouchDrag.Remove(m_TouchDragId);
}

void PlayerController::InstallRacerCallbacks() {
    CharController& racer = *characterController;
    racer.SetDisableControlCallback([this] { DisableControl(); });
    racer.SetEnableControlCallback([this] { EnableControl(); });
    racer.SetJumpedCallback([this](bool isSuicide, CharController* killerChar, bool playerBumpedBot, bool isTrampJump) {
        CharacterJumped(isSuicide, killerChar, playerBumpedBot, isTrampJump);
    });
    racer.SetJumpAnimationsFinishedCallback([] {});
    racer.SetLandedCallback([this] { CharacterLanded(); });
    racer.SetGoodLandCallback([this] { GoodLand(); });
    racer.SetKilledCallback([this](CharController* killedChar) { KilledSomeone(killedChar); });
    racer.SetImpactCallback([this] { ImpactCallback(); });
    racer.SetFinishJumpCallback([this] { FinishJump(); });
    racer.SetReachedLastTubeEndCallback([this] { ReachedLastTubeEnd(); });
    racer.SetEndlessRunOverCallback([this] { EndlessModeGameOver(); });
    racer.SetNoTubesAtBottomCallback([this] { NoTubesAtBottom(); });
    racer.SetPoolWaterEnteredCallback([this] { return TriggeredFinishCollider(); });
    racer.SetFeverFinishedCallback([this] { onFeverFinished(); });
    racer.SetCoinCollectedCallback([this] { CoinCollect(); });
    // Set up again for every race: the body's other contacts are listened to once.
    if (CharRigidController* body = m_ContactBody.get()) body->onContactBegan.Remove(m_ContactId);
    m_ContactBody = racer.charRigidController;
    if (CharRigidController* body = m_ContactBody.get()) {
        m_ContactId = body->onContactBegan.Add(
            [this](TrackContact contact, engine::Object& other) { ContactBegan(contact, other); });
    }
}

// The body hands on only the player's contacts, and a game-over zone only while a normal race runs.
void PlayerController::ContactBegan(TrackContact contact, engine::Object& other) {
    switch (contact) {
        case TrackContact::GameOver: GameOver(); return;
        case TrackContact::MidAirCollectable: MidAirCollectableTriggered(other); return;
        case TrackContact::KeyCollectable: KeyCollectableTriggered(other); return;
        case TrackContact::PoolCollectable: PoolCollectableHit(other); return;
        default: return;
    }
}

// Outside target mode the open glider takes the larger component of a drag: sideways rolls, up and down pitches.
void PlayerController::SteerGlider(engine::Vector2 delta, float roll, float t) {
    const engine::Vector2 fromStart = m_TouchManager ? m_TouchManager->DeltaFromStartPosition() : engine::Vector2(0.0f);
    const float pitch = delta.y / screenK.y;
    if (m_GameManager.CurrentGameMode() == GameMode::TargetMode) {
        characterController->ControlCharacterGlider(fromStart);
        characterController->RotateGliderTargetMode(pitch, fromStart);
    } else if (std::abs(delta.x) > std::abs(delta.y)) {
        characterController->ControlCharacter(roll + t, t, false);
    } else if (std::abs(delta.y) > std::abs(delta.x)) {
        characterController->RotateGlider(pitch);
    }
}

// The forced roll ends with the jump it caused; the jump is where a revive returns to.
void PlayerController::CharacterJumped(bool isSuicide, CharController* killerChar, bool playerBumpedBot,
                                       bool isTrampJump) {
    StopCoroutine(DoRightJumpRoutineC);
    m_GameManager.PlayHaptic(engine::HapticKind::LightImpact);
    CharJumpedTime = engine::Time::time();
    if (RaceManager* director = RaceManager::Instance()) director->RecordGameStatus();
    onCharacterJumped(isSuicide, killerChar, playerBumpedBot, isTrampJump);
    if (RaceScore* score = m_Score.get()) score->PlayerJumped();
}

void PlayerController::CharacterLanded() {
    m_GameManager.PlayHaptic(engine::HapticKind::MediumImpact);
    if (JumpFlightArrow) JumpFlightArrow->SetActive(false);
    MeasureFlight();
    if (RaceScore* score = m_Score.get()) score->PlayerLanded();
    onCharacterLanded();
}

// The bounce reports before the landing does: the flight that just ended is measured here, not the one before.
void PlayerController::GoodLand() {
    MeasureFlight();
    if (RaceScore* score = m_Score.get()) score->BonusAirCoins(LastAirTime);
}

void PlayerController::MeasureFlight() { LastAirTime = engine::Time::time() - CharJumpedTime; }

void PlayerController::PerfectLand() {
    StartCoroutine(LandingBoost(m_PerfectLandingBoostDuration));
    if (RaceScore* score = m_Score.get()) score->BonusPerfectLandCoin();
}

void PlayerController::SizeUp(int size) { m_GameManager.SizeUp(size); }

void PlayerController::KilledSomeone(CharController* deadChar) {
    if (RaceScore* score = m_Score.get()) score->PlayerKilledSomeone();
    onKilledSomeone(deadChar);
    m_GameManager.PlayHaptic(engine::HapticKind::Success);
}

void PlayerController::ImpactCallback() { m_GameManager.PlayHaptic(engine::HapticKind::LightImpact); }

void PlayerController::FinishJump() {
    m_GameManager.PlayHaptic(engine::HapticKind::LightImpact);
    onFinishJump();
}

// The roll-back follows the roll with a lag, so a quick release does not snap the racer to the bottom.
engine::Routine PlayerController::BringToCenterCoroutine() {
    float s = characterController->GetCurrentRot();
    for (;;) {
        const float step = engine::Time::fixedDeltaTime();
        const float r = characterController->GetCurrentRot();
        s += (r - s) * engine::Mathf::Clamp(step * ControlBringToCenterReaction, 0.0f, 1.0f);
        const float v = engine::Mathf::Clamp(s * ControlBringToCenterSpeed, -maxDeltaRot, maxDeltaRot);
        if (ControlEnabled) characterController->ControlCharacter(r - v * step, 0.0f, false);
        co_await engine::NextFixedStep();
    }
}

// A frame after the landing, so the boost starts on the settled racer.
engine::Routine PlayerController::LandingBoost(float duration) {
    co_await engine::NextFrame();
    if (duration > 0.0f) characterController->Boost(nullptr, duration);
}

engine::Routine PlayerController::DoRightJumpRoutine() {
    for (;;) {
        if (ControlEnabled) {
            const float r = characterController->GetCurrentRot();
            const float delta = m_TouchManager ? m_TouchManager->m_DeltaPosition.x / screenK.x : 0.0f;
            characterController->ControlCharacter(r + engine::Time::fixedDeltaTime() * kForcedRollSpeed, delta, false);
        }
        co_await engine::NextFixedStep();
    }
}
