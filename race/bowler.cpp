/*
 * Switches the sphere collider that Awake finds on the same object; without one, both switches do
 * nothing.
 */
#include "race/bowler.h"

#include "engine/core/object.h"
#include "engine/physics/sphere_collider.h"

void Bowler::Awake() { _collider = GetComponent<engine::SphereCollider>(); }

void Bowler::SetActive() {
    if (engine::SphereCollider* collider = _collider.get()) collider->SetEnabled(true);
}

void Bowler::SetInactive() {
    if (engine::SphereCollider* collider = _collider.get()) collider->SetEnabled(false);
}
