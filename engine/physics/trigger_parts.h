#pragma once
// What the trigger pairs' tests keep. The parts of the collision objects in the current step's pairs: each
// object's own shape, or each child of a body's compound, where it stands in the world, with its world box, worked
// out once an object a step however many pairs it is in (a bot's sensor mount meets every racer beside it), and
// the rest of what is known of a part kept from step to step. The parts of a compound of several are posed only
// once a pair needs them: a bot's sensors lie all around it, and a racer beside it is plainly clear of most of
// them. And, between steps, the triangle of a mesh each convex collider last touched.

#include <array>
#include <span>
#include <unordered_map>
#include <vector>

#include <btBulletCollisionCommon.h>

namespace engine {

class Collider;
class PhysicsWorld;

class TriggerParts {
public:
    // Parts closer than this touch: the contact offset of every other pair.
    static constexpr btScalar kTouchDistance = 0.01f;

    struct Part {
        Part(const btCollisionShape& shape, Collider& collider, unsigned layer, unsigned meeting,
             const btTransform& place, const btTransform* child);

        // Where it stands and its world boxes, worked out at its first need in a step.
        void Pose() {
            if (!posed) WorkOutPose();
        }
        void WorkOutPose();

        const btCollisionShape* shape;
        Collider* collider;
        unsigned layer;    // as a bit
        unsigned meeting;  // the layers that meet it, as bits
        const btTransform* place;  // its object's, in the world
        const btTransform* child;  // its own in its object's compound, or null for the object's own shape
        // A box's half extents, or a sphere's radius on every axis; `radius` is the distance from the centre
        // that holds it all, or below zero for other shapes.
        btVector3 halfExtents;
        btScalar radius;
        bool posed = false;
        btTransform pose;
        btVector3 min, max;
        btVector3 reachMin, reachMax;  // the box grown by the touch distance
    };

    using Triangle = std::array<btVector3, 3>;

    // Before each step's narrowphase: objects may have moved, left or joined since.
    void StartStep();
    // A collider leaving the simulation or rebuilt: the triangles it touched, or that touched it, go with it (a new
    // build of a mesh may put other triangles where the old ones were), and every object's parts are made again.
    void Forget(const Collider& collider);
    // The layers that meet one another changed: every object's parts are made again.
    void ForgetLayers();

    struct PairParts {
        std::span<Part> a, b;
    };
    // Both sides' parts, valid until the next step: a lone part posed, the parts of a compound of several not
    // necessarily. Objects are told apart by their places in the collision world, which stay put while the step's
    // narrowphase runs (it adds and removes no objects).
    PairParts Of(const btCollisionObject& a, const btCollisionObject& b, const PhysicsWorld& world) {
        // Each object keeps its parts in a buffer of its own, which stays put when the list of objects grows.
        const std::span<Part> partsA = PartsOf(a, world);
        return {partsA, PartsOf(b, world)};
    }

    // The triangle of `mesh` that `convex` touched when last asked, in the mesh's own space; one a convex collider.
    const Triangle* LastTouched(const Collider& convex, const Collider& mesh) const;
    void NoteTouched(const Collider& convex, const Collider& mesh, const Triangle& triangle);

private:
    struct Touched {
        const Collider* mesh;
        Triangle triangle;
    };
    // An object's parts, kept from step to step while the object keeps its shapes: only their poses change.
    struct ObjectParts {
        unsigned step = 0;        // the step they were last asked for in
        unsigned generation = 0;  // of the world's colliders and layers they were made from
        const btCollisionObject* object = nullptr;
        const btCollisionShape* shape = nullptr;
        int children = 0;  // of its compound
        std::vector<Part> parts;
    };

    // Most calls find the object's parts already worked out this step; the rest work them out.
    std::span<Part> PartsOf(const btCollisionObject& object, const PhysicsWorld& world) {
        const auto place = static_cast<std::size_t>(object.getWorldArrayIndex());
        if (place < m_Objects.size() && m_Objects[place].step == m_Step) return m_Objects[place].parts;
        return WorkOut(object, world).parts;
    }
    ObjectParts& WorkOut(const btCollisionObject& object, const PhysicsWorld& world);
    bool StillFits(const ObjectParts& entry, const btCollisionObject& object) const;
    void Make(ObjectParts& entry, const btCollisionObject& object, const PhysicsWorld& world) const;

    unsigned m_Step = 1;
    // Moves on whenever a collider leaves or is rebuilt, or the layers that meet change: every object's parts
    // are made again. Few do in a race, and that only now and then.
    unsigned m_Generation = 1;
    std::vector<ObjectParts> m_Objects;  // by the object's place in the collision world
    std::unordered_map<const Collider*, Touched> m_Touched;  // by the convex collider
};

}  // namespace engine
