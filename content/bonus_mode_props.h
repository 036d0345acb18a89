#pragma once
// The props of the bonus modes' end scenes: the target mode's target with its coin pickups, and the bowling pins
// with their camera.

class CharController;
namespace engine {
class Object;
class SplineFollower;
}  // namespace engine

namespace content {

void BuildTargetProps(engine::Object& endRoot);
void BuildBowlingProps(engine::Object& endRoot);
// The player's bowling ball and its bowler collider, on the given (hidden) object; the ball spins with the
// racer's spline follower.
engine::Object& BuildBowler(engine::Object& bowler, CharController& racer, engine::SplineFollower& follower);

}  // namespace content
