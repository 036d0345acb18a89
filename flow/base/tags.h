#pragma once
// The object tags the race's contacts, queries and scene reset tell objects apart by. Content sets them, the
// racers' sensors and the scene reset read them: one spelling for both sides.

namespace Tags {

// Track
inline constexpr const char* kTube = "tube";
inline constexpr const char* kTubeExit = "tubeExit";
inline constexpr const char* kRoof = "roof";
inline constexpr const char* kPoolWater = "poolWater";
inline constexpr const char* kGameOver = "gameOver";

// Racers
inline constexpr const char* kCharacter = "character";

// Slide furniture and their containers
inline constexpr const char* kObstacle = "obstacle";
inline constexpr const char* kObstacleContainer = "obstacleContainer";
inline constexpr const char* kPendulum = "pendulum";
inline constexpr const char* kJetstream = "jetstream";
inline constexpr const char* kAirRing = "airRing";
inline constexpr const char* kBooster = "booster";
inline constexpr const char* kBoosterContainer = "BoosterContainer";

// Collectables
inline constexpr const char* kCoin = "coin";
inline constexpr const char* kCoinTarget = "coinTarget";
inline constexpr const char* kMidAirCollectable = "midAirCollectable";
inline constexpr const char* kSharkCollectable = "sharkCollectable";
inline constexpr const char* kPoolCollectable = "poolCollectable";
inline constexpr const char* kKeyCollectable = "keyCollectable";

// Bonus-mode props
inline constexpr const char* kTarget = "target";
inline constexpr const char* kBowled = "bowled";

}  // namespace Tags
