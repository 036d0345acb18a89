#pragma once
// The props of the bonus modes' end scenes: the target mode's target with its coin pickups, and the bowling pins
// with their camera.

namespace engine {
class Object;
}

namespace content {

void BuildTargetProps(engine::Object& endRoot);
void BuildBowlingProps(engine::Object& endRoot);
// The player's bowling ball and its bowler collider, on the given (hidden) object.
engine::Object& BuildBowler(engine::Object& bowler);

}  // namespace content
