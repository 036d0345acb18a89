/*
 * Both accessors go through the other collider, so `collider` must be set.
 */
#include "engine/physics/collision.h"

#include "engine/physics/collider.h"

namespace engine {

Object& Collision::object() const { return collider->object(); }
Transform& Collision::transform() const { return collider->transform(); }

}  // namespace engine
