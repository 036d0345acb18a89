#pragma once
// The racers as the coordinator and the race director drive them. The player controller and the racers' path
// followers implement these and are found through PeerRef; until they are in the scene, a lookup finds nothing
// and the race runs without racers on the slide.

// A racer's path follower along the chain.
class RaceFollower {
public:
    virtual ~RaceFollower() = default;
    virtual void StartFollow() = 0;
    virtual void StopFollow() = 0;
    // World units along the whole chain.
    virtual float FollowerDistancePassed() const = 0;
};

// The player's racer and its controller.
class RacePlayer {
public:
    virtual ~RacePlayer() = default;
    virtual void InitPlayer() = 0;
    virtual void StartPlayer() = 0;
    virtual void EnableControl() = 0;
    virtual void DisableControl() = 0;
    // Back on the slide at a distance along the chain after a knock-out.
    virtual void ReviveCharacter(float distance) = 0;
    virtual RaceFollower& PlayerFollower() = 0;
    // Racers the player knocked out in this race.
    virtual int KilledAmount() const = 0;
};

// Whether pointer input steers the player.
class RaceTouch {
public:
    virtual ~RaceTouch() = default;
    virtual void SetTouchActive(bool active) = 0;
};
