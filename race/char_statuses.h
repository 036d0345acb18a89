#pragma once
// The statuses of one racer.

// On a tube, or which kind of flight the racer is in.
enum class CharacterStatus { OnTube = 0, TrampolineJump = 1, BumpedJump = 2, ControlJumped = 3, CutTubeJumped = 4 };

// The speed change or bump in progress.
enum class CharIteractionStatus {
    Normal = 0,
    BumpedToLeft = 1,
    BumpedToRight = 2,
    BumpedForward = 3,
    BumpedBackward = 4,
    Boosting = 5,
};

// Riding another racer, or being ridden.
enum class CharRidingStatus { Normal = 0, Riding = 1, Rode = 2 };
