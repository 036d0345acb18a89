// The racer's speed along the chain: a sum of terms, each owned by one party (designer, owner, race director,
// speed changes, the bot manager, the player's roll). The sum reaches the follower only when one of the setters
// below pushes it, so a term that changes on its own waits for the next push.

#include <algorithm>

#include "race/char_controller.h"
#include "race/path_follower.h"

void CharController::SetDefaultSpeed(float s) {
    DefaultSpeed = s;
    SetSpeed(0.0f);
}

void CharController::SetSpeed(float deltaSpeed) {
    deltaIteractionSpeed = deltaSpeed;
    pathFollower->SetSpeed(GetCurrentTotalSpeed());
}

void CharController::SetRaceSpeed(float s) {
    raceSpeed = s;
    pathFollower->SetSpeed(GetCurrentTotalSpeed());
}

void CharController::CopySpeed(const CharController& source) { pathFollower->SetSpeed(source.GetCurrentTotalSpeed()); }

float CharController::GetCurrentTotalSpeed() const {
    const float bonus = IsPlayer() && m_IsBowling ? kBowlingPlayerBonus : 0.0f;
    return std::max(kSpeedFloor, FollowSpeed + DefaultSpeed + CurrentControlWaterSpeed + raceSpeed +
                                     deltaIteractionSpeed + m_DifficultySpeed + bonus);
}
