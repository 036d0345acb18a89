#pragma once
// The designer values of the furniture placers: the obstacle scatter with its templates and ring search, and the
// fever coin rows. Each gets its probe node, a spline follower that stays where it is put.

class ObstacleTrampManager;
class FeverCoinsManager;

namespace content {

void SetUpObstaclePlacer(ObstacleTrampManager& placer);
void SetUpFeverCoins(FeverCoinsManager& coins);

}  // namespace content
