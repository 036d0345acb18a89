#pragma once
// Decides what a contact between two racers on the slide does: the racer behind is braked and the one ahead
// pushed forward, or, side by side, the racer with less sideways speed is knocked aside while the other loses its
// steering for a moment. It also holds the tuning of the speed changes and bumps the racers carry out.

#include "engine/math/animation_curve.h"
#include "engine/math/math.h"
#include "flow/base/singleton_mb.h"

class BowlingBall;
class CharController;
class CharRigidController;
namespace engine {
class Object;
}

class CharsIteractionManager : public SingletonMB<CharsIteractionManager> {
public:
    // How racer 1 was hit by racer 2.
    enum class CollisionDirectionStatus {
        CollidedFromBack = 0,   // racer 1 is ahead of racer 2
        CollidedFromFront = 1,  // racer 1 is behind racer 2
        CollidedFromRight = 2,  // racer 2 is on racer 1's right
        CollidedFromLeft = 3,   // racer 2 is on racer 1's left
    };

    bool CheckingEnabled = false;  // contacts are resolved only while set

    // Designer-set: the speed change of a racer hit from behind (units per second at factor 1, seconds).
    engine::AnimationCurve AccelerationCurve;
    float MaxAcceleration = 0.0f;
    float AccelerationDuration = 1.0f;
    // Designer-set: braking. The term is curve x maximum, so it brakes only while that product is negative.
    engine::AnimationCurve BrakingCurve;
    float MaxBraking = 0.0f;
    float BrakingDuration = 1.0f;
    // Designer-set: side bumps. A contact's force is clamped to [x, y] of MinMaxBumpForce and scaled by
    // BumpForceK; a bump's force decays by BumpForceDecreasingK per second.
    float BumpForceK = 1.0f;
    engine::Vector2 MinMaxBumpForce{1.0f, 1.0f};
    float BumpForceDecreasingK = 1.0f;

    // Contacts off until the race intro switches them on.
    void Init() { CheckingEnabled = false; }
    void StartChecking() { CheckingEnabled = true; }
    bool IsChecking() const { return CheckingEnabled; }

    // A racer body's report of a contact with another racer's body; each body of a contact reports it.
    void CharsCollided(CharRigidController& body1, CharRigidController& body2);
    void PlayerBotCollided(CharController& player, CharController& bot);
    void BotsCollided(CharController& bot1, CharController& bot2);

    // Bowling: the caught racer stops racing and its figure sticks to the ball; returns that figure.
    engine::Object* StickThisPlayerToMe(BowlingBall& ball, CharRigidController& otherBody, engine::Vector3 point);

    static CollisionDirectionStatus Direction(const CharController& racer1, const CharController& racer2);
    // Positive when racer 1 wins the side contact, otherwise racer 2 does; the size is the winner's push.
    float ForcePriority(const CharController& racer1, const CharController& racer2) const;

    // The side push of a boosting player's rear contact, before BumpForceK.
    static constexpr float kBoostingPlayerPush = 2.0f;

private:
    float WinnerForce(const CharController& winner, float sidewaysSpeed) const;
    void Accelerated(CharController& pushed, CharController& bumper, bool bumperWasBoosting);
    static void Braked(CharController& racer);
    void BumpedToRight(CharController& racer, float force, CharController& bumper);
    void BumpedToLeft(CharController& racer, float force, CharController& bumper);
    static void LostControl(CharController& racer, float force);
    bool IsFirstRace();
};
