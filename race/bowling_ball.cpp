/*
 * Spins the ball each frame and turns trigger contacts into catches. Awake records the ball's
 * scale and position, the parent collider's shape and the camera's bowling position. A contact
 * runs through OnTriggerEnter and Catch, which may call Grow, and the growth tween ends in
 * GrowthStep, which changes those same values. OnDisable then writes the recorded ones back, so
 * they have to be read before the first growth.
 */
#include "race/bowling_ball.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics/sphere_collider.h"
#include "engine/spline/spline_follower.h"
#include "engine/time/time.h"
#include "engine/tween/transform_tweens.h"
#include "flow/base/tags.h"
#include "race/camera_controller.h"
#include "race/char_controller.h"
#include "race/char_rigid_controller.h"
#include "race/chars_iteraction_manager.h"

void BowlingBall::Awake() {
    _collider = GetComponent<engine::SphereCollider>();
    if (engine::Transform* parent = transform().parent()) _parentColl = parent->object().GetComponent<engine::SphereCollider>();
    _startScale = transform().localScale();
    _startPos = transform().localPosition();
    if (const engine::SphereCollider* parentCollider = _parentColl.get()) {
        _pcSize = parentCollider->radius();
        _pcLocation = parentCollider->center();
    }
    if (const CameraController* camera = CameraController::Instance()) _startCamPos = camera->CameraBowlingPosition;
}

void BowlingBall::Update() {
    if (!charController) {
        engine::Log::Warning("[BowlingBall:Update] missing CharController: {0} : {1}", "CharController", object().name());
        charController = GetComponentInParent<CharController>();
        return;
    }
    _myRotSpeed = SpinSpeed();
    // The axis is the ball's own right, which this turn leaves unchanged, so the ball keeps
    // rolling about one line. The minus here cancels the minus of a rolling speed from SpinSpeed.
    transform().Rotate(-transform().right(), engine::Time::deltaTime() * _myRotSpeed, engine::Space::World);
}

float BowlingBall::SpinSpeed() const {
    const engine::SplineFollower* follower = splineFollower.get();
    const float a = follower ? SpeedMultiplier * follower->followSpeed : 0.0f;
    // With a multiplier of 10 and a follow speed of 20, a is 200: the slide gives -200 degrees per
    // second while the follower is moving, and a bumped jump gives -400. A controlled jump uses
    // its fixed speed instead, and a status not listed stops the spin.
    switch (charController->characterStatus) {
        case CharacterStatus::OnTube: return follower && follower->follow ? -a : 0.0f;
        case CharacterStatus::TrampolineJump:
        case CharacterStatus::CutTubeJumped: return -a;
        case CharacterStatus::BumpedJump: return -2.0f * a;
        case CharacterStatus::ControlJumped: return kFlyingSpin;
    }
    return 0.0f;
}

void BowlingBall::OnTriggerEnter(engine::Collider& other) {
    if (m_GameManager.CurrentGameMode() != GameMode::BowlingMode || other.tag() != Tags::kCharacter) return;
    Catch(other);
}

// The owner's own body sits inside the ball and is never caught.
void BowlingBall::Catch(engine::Collider& other) {
    // The collider that touched may sit on a child of the racer, so its body is looked for up the
    // parents.
    auto* body = other.object().GetComponentInParent<CharRigidController>();
    CharController* racer = body ? body->charController.get() : nullptr;
    CharController* owner = charController.get();
    if (!racer || racer == owner || racer->characterStatus != CharacterStatus::OnTube) return;
    CharsIteractionManager* contacts = CharsIteractionManager::Instance();
    const engine::SphereCollider* own = _collider.get();
    if (!contacts || !own) return;
    // The point of the ball's collider nearest to the other collider's position is where the
    // figure gets attached.
    const engine::Vector3 point = own->ClosestPoint(other.transform().position());
    if (engine::Object* figure = contacts->StickThisPlayerToMe(*this, *body, point)) _stuckChars.emplace_back(figure);
    if (owner) owner->BowlingModeKill();
    if (_stuckChars.size() % kCatchesPerGrowth == 0) Grow();
}

// A growth that is still running completes first, so every growth step runs once and in order.
void BowlingBall::Grow() {
    // This comes before the height and scale are read, because completing the old tween runs its
    // GrowthStep and leaves the ball at its full new size.
    m_Growth.Complete();
    const engine::SphereCollider* own = _collider.get();
    const float heightBefore = own ? own->bounds().size().y : 0.0f;
    const engine::Vector3 scale = transform().localScale();
    // The y share is added to all three axes: an even scale of 1 grows to 1.3, then to 1.69.
    m_Growth = engine::DOScale(transform(), scale + engine::Vector3(kGrowthShare * scale.y), kGrowthSeconds)
                   .SetEase(engine::Ease::OutElastic)
                   .SetTarget(this)
                   .OnComplete([this, heightBefore] { GrowthStep(heightBefore); });
    // The shrink is applied at once rather than tweened, and it adds up: a figure present for two
    // growths ends at 0.81 of its scale.
    for (const engine::Ref<engine::Object>& caught : _stuckChars) {
        if (caught) caught->transform().SetLocalScale(caught->transform().localScale() * kCaughtShrink);
    }
}

void BowlingBall::GrowthStep(float heightBefore) {
    const engine::SphereCollider* own = _collider.get();
    if (!own) return;
    // If the collider's height went from 2 to 2.6, the ball rises by 0.6 * 0.985 = 0.591.
    const float rise = (own->bounds().size().y - heightBefore) * kRiseShare;
    transform().SetLocalPosition(transform().localPosition() + engine::Vector3(0.0f, rise, 0.0f));
    if (engine::SphereCollider* parentCollider = _parentColl.get()) {
        // The parent's collider has to match the ball in the parent's own space, so the ball's
        // unscaled radius is multiplied by its local scale: 0.5 at scale 1.3 becomes 0.65. The
        // centre follows the raised position, so it is set after the rise.
        parentCollider->SetRadius(own->radius() * transform().localScale().y);
        parentCollider->SetCenter(transform().localPosition());
    }
    if (CameraController* camera = CameraController::Instance()) camera->CameraBowlingPosition += kCameraStepPerGrowth;
}

// The growth tween dies without completing, so no late growth step moves the next race's camera.
void BowlingBall::OnDisable() {
    // Has to precede the reset, since a running tween would go on writing over the restored scale.
    m_Growth.Kill(false);
    ResetBall();
}

void BowlingBall::ResetBall() {
    transform().SetLocalScale(_startScale);
    transform().SetLocalPosition(_startPos);
    if (engine::SphereCollider* parentCollider = _parentColl.get()) {
        parentCollider->SetCenter(_pcLocation);
        parentCollider->SetRadius(_pcSize);
    }
    if (CameraController* camera = CameraController::Instance()) camera->CameraBowlingPosition = _startCamPos;
    for (const engine::Ref<engine::Object>& caught : _stuckChars) {
        if (engine::Object* figure = caught.get()) engine::Destroy(figure);
    }
    // Emptying the list also starts the catch count for the next growth from zero.
    _stuckChars.clear();
}
