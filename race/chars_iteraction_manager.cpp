#include "race/chars_iteraction_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/math/vector_math.h"
#include "race/bot_controller.h"
#include "race/char_controller.h"
#include "race/char_rigid_controller.h"
#include "race/race_manager.h"

namespace {

constexpr float kRearContactAngle = 30.0f;   // degrees off racer 1's forward: racer 2 ran into it from behind
constexpr float kFrontContactAngle = 150.0f;  // degrees off racer 1's forward: racer 1 ran into racer 2
constexpr float kPlayerWinnerForceK = 3.0f;   // a winning player pushes with this many times its sideways speed
constexpr float kBotWinnerForceShare = 3.0f;  // a winning bot pushes with the smallest force over this
constexpr float kFirstRaceLoss = 3.0f;        // a losing player's push is the force over this in race 0
constexpr float kLaterRaceLoss = 2.0f;        // and over this later

const engine::Transform& BodyOf(const CharController& racer) { return racer.charRigidContainer->transform(); }

bool IsBoosting(const CharController& racer) {
    return racer.characterIteractionStatus == CharIteractionStatus::Boosting;
}

// The world x component of the velocity's projection onto the racer's right axis, not the projection's length:
// the contact compares exactly that.
float SidewaysSpeed(const CharController& racer) {
    const engine::Vector3 right = BodyOf(racer).right();
    return std::abs((right * glm::dot(racer.velocity, right)).x);
}

int BotIndex(const CharController& bot) {
    const BotController* controller = bot.botController.get();
    return controller ? controller->botIndex : 0;
}

}  // namespace

void CharsIteractionManager::CharsCollided(CharRigidController& body1, CharRigidController& body2) {
    if (!CheckingEnabled) return;
    CharController& racer1 = *body1.charController;
    CharController& racer2 = *body2.charController;
    if (racer1.IsPlayer()) {
        PlayerBotCollided(racer1, racer2);
    } else if (!racer2.IsPlayer()) {
        BotsCollided(racer1, racer2);
    }
}

void CharsIteractionManager::PlayerBotCollided(CharController& player, CharController& bot) {
    const float f = ForcePriority(player, bot);
    const bool playerWasBoosting = IsBoosting(player);
    const CollisionDirectionStatus dir = Direction(player, bot);
    switch (dir) {
        case CollisionDirectionStatus::CollidedFromFront:
            Braked(player);
            Accelerated(bot, player, playerWasBoosting);
            return;
        case CollisionDirectionStatus::CollidedFromBack:
            Accelerated(player, bot, false);
            Braked(bot);
            return;
        case CollisionDirectionStatus::CollidedFromLeft:
        case CollisionDirectionStatus::CollidedFromRight: break;
    }
    const float force = std::abs(f);
    const bool playerLoses = f <= 0.0f && !playerWasBoosting;
    const float loss = force / (IsFirstRace() ? kFirstRaceLoss : kLaterRaceLoss);
    const bool botOnTheLeft = dir == CollisionDirectionStatus::CollidedFromLeft;
    if (playerLoses) {
        if (botOnTheLeft) {
            BumpedToRight(player, loss, bot);
        } else {
            BumpedToLeft(player, loss, bot);
        }
        LostControl(bot, force);
    } else {
        if (botOnTheLeft) {
            BumpedToLeft(bot, force, player);
        } else {
            BumpedToRight(bot, force, player);
        }
        LostControl(player, force);
    }
}

// Both bodies report the contact; only the report from the bot with the higher index resolves it.
void CharsIteractionManager::BotsCollided(CharController& bot1, CharController& bot2) {
    if (BotIndex(bot2) >= BotIndex(bot1)) return;
    const float f = ForcePriority(bot1, bot2);
    const float force = std::abs(f);
    switch (Direction(bot1, bot2)) {
        case CollisionDirectionStatus::CollidedFromBack:
            Accelerated(bot1, bot2, false);
            Braked(bot2);
            return;
        case CollisionDirectionStatus::CollidedFromFront:
            Braked(bot1);
            Accelerated(bot2, bot1, false);
            return;
        case CollisionDirectionStatus::CollidedFromRight:
            if (f > 0.0f) {
                BumpedToRight(bot2, force, bot1);
                LostControl(bot1, force);
            } else {
                BumpedToLeft(bot1, force, bot2);
                LostControl(bot2, force);
            }
            return;
        case CollisionDirectionStatus::CollidedFromLeft:
            if (f > 0.0f) {
                BumpedToLeft(bot2, force, bot1);
                LostControl(bot1, force);
            } else {
                BumpedToRight(bot1, force, bot2);
                LostControl(bot2, force);
            }
            return;
    }
}

// A boosting racer never runs into one ahead of it unless it rides: it sideswipes it.
CharsIteractionManager::CollisionDirectionStatus CharsIteractionManager::Direction(const CharController& racer1,
                                                                                   const CharController& racer2) {
    const engine::Transform& body1 = BodyOf(racer1);
    const engine::Vector3 d = engine::Normalized(body1.position() - BodyOf(racer2).position());
    const float a = engine::Angle(d, body1.forward());
    if (a <= kRearContactAngle) return CollisionDirectionStatus::CollidedFromBack;
    const bool boosting = IsBoosting(racer1);
    const bool riding = racer1.charRidingStatus == CharRidingStatus::Riding;
    if ((a > kFrontContactAngle && !boosting) || (boosting && riding)) return CollisionDirectionStatus::CollidedFromFront;
    return engine::Angle(d, body1.right()) < 90.0f ? CollisionDirectionStatus::CollidedFromLeft
                                                   : CollisionDirectionStatus::CollidedFromRight;
}

float CharsIteractionManager::ForcePriority(const CharController& racer1, const CharController& racer2) const {
    const float s1 = SidewaysSpeed(racer1);
    const float s2 = SidewaysSpeed(racer2);
    if (s1 >= s2) return WinnerForce(racer1, s1);
    return -WinnerForce(racer2, s2);
}

float CharsIteractionManager::WinnerForce(const CharController& winner, float sidewaysSpeed) const {
    if (!winner.IsPlayer()) return MinMaxBumpForce.x / kBotWinnerForceShare;
    return std::min(std::max(kPlayerWinnerForceK * sidewaysSpeed, MinMaxBumpForce.x), MinMaxBumpForce.y);
}

// A boosting player who pushes a racer forward also knocks it aside, away from the player. Whether the player
// was boosting is read before the contact's effects: its own braking has ended the boost by now.
void CharsIteractionManager::Accelerated(CharController& pushed, CharController& bumper, bool bumperWasBoosting) {
    pushed.Accelerate(bumper);
    pushed.Impact();
    if (!bumper.IsPlayer() || !bumperWasBoosting) return;
    const engine::Transform& body = BodyOf(pushed);
    const engine::Vector3 away = body.position() - BodyOf(bumper).position();
    if (engine::Angle(away, body.right()) < 90.0f) {
        BumpedToRight(pushed, kBoostingPlayerPush, bumper);
    } else {
        BumpedToLeft(pushed, kBoostingPlayerPush, bumper);
    }
}

void CharsIteractionManager::Braked(CharController& racer) {
    racer.Brake(false, 1.0f, 1.0f);
    racer.Impact();
}

void CharsIteractionManager::BumpedToRight(CharController& racer, float force, CharController& bumper) {
    racer.Impact();
    racer.BumpToRight(BumpForceK * force, bumper);
}

void CharsIteractionManager::BumpedToLeft(CharController& racer, float force, CharController& bumper) {
    racer.Impact();
    racer.BumpToLeft(BumpForceK * force, bumper);
}

void CharsIteractionManager::LostControl(CharController& racer, float force) {
    racer.Impact();
    racer.BumpStopControl(force);
}

bool CharsIteractionManager::IsFirstRace() {
    const RaceManager* director = RaceManager::Instance();
    return !director || director->m_RaceNum == 0;
}

engine::Object* CharsIteractionManager::StickThisPlayerToMe(BowlingBall& ball, CharRigidController& otherBody,
                                                            engine::Vector3 point) {
    if (CharController* racer = otherBody.charController.get()) racer->SetEnabled(false);
    return otherBody.SetStuckToBall(ball, point);
}
