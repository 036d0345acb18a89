/*
 * The Add functions hang colliders and bodies on an object from Make and return what they added,
 * so a test can set the rest itself. They are static and take no world, while stepping goes
 * through world(). A test usually builds its objects first, steps, and then reads transforms,
 * queries or the events a ContactLog gathered.
 */
#pragma once
// Scenes for the physics tests: one fixed step a frame, objects with colliders in one call, and a component that
// writes down every contact it hears.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/testing/test_world.h"

namespace engine::testing {

class ContactLog : public Component {
public:
    void OnTriggerEnter(Collider& other) override { events.push_back("TriggerEnter " + other.name()); }
    void OnTriggerExit(Collider& other) override { events.push_back("TriggerExit " + other.name()); }
    void OnCollisionEnter(const Collision& collision) override { Note("CollisionEnter", collision); }
    void OnCollisionStay(const Collision& collision) override { Note("CollisionStay", collision); }
    void OnCollisionExit(const Collision& collision) override { Note("CollisionExit", collision); }

    // One line per callback, the kind and then the other collider's name, in the order heard.
    // Trigger callbacks add nothing to collisions, so the same index in the two lists need not
    // mean the same contact.
    std::vector<std::string> events;
    std::vector<Collision> collisions;

private:
    void Note(const char* what, const Collision& collision) {
        events.push_back(std::string(what) + " " + collision.collider->name());
        collisions.push_back(collision);
    }
};

class PhysicsTest : public ::testing::Test {
protected:
    static constexpr float kStep = 0.02f;

    // Both options get kStep, so world().Step(10) covers 0.2 seconds.
    PhysicsTest() : m_World(TestWorldOptions{kStep, kStep}) {}

    TestWorld& world() { return m_World; }

    static Object* Make(const std::string& name, Vector3 position) {
        Object* object = Object::Create(name);
        object->transform().SetPosition(position);
        return object;
    }
    static BoxCollider* AddBox(Object* object, Vector3 size, bool trigger = false) {
        auto* box = object->AddComponent<BoxCollider>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        return box;
    }
    static SphereCollider* AddSphere(Object* object, float radius, bool trigger = false) {
        auto* sphere = object->AddComponent<SphereCollider>();
        sphere->SetRadius(radius);
        sphere->SetIsTrigger(trigger);
        return sphere;
    }
    static Rigidbody* AddBody(Object* object, bool kinematic = false) {
        auto* body = object->AddComponent<Rigidbody>();
        body->SetIsKinematic(kinematic);
        return body;
    }

private:
    // Googletest constructs the fixture anew for each test, so this world exists before the test
    // body builds its first object.
    TestWorld m_World;
};

// The tolerance holds for each axis by itself, so the distance between the two points may be up to
// about 1.7 times as large.
inline void ExpectNear(Vector3 actual, Vector3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace engine::testing
