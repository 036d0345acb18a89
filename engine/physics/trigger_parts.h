#pragma once
// What the trigger pairs' tests keep. The parts of the collision objects in the current step's pairs: each
// object's own shape, or each child of a body's compound, where it stands in the world, with its world box, worked
// out once an object a step however many pairs it is in (a bot's sensor mount meets every racer beside it). And,
// between steps, the triangle of a mesh each convex collider last touched.

#include <array>
#include <span>
#include <unordered_map>
#include <vector>

#include <btBulletCollisionCommon.h>

namespace engine {

class Collider;

class TriggerParts {
public:
    struct Part {
        const btCollisionShape* shape;
        btTransform pose;
        Collider* collider;
        unsigned layer;  // as a bit
        btVector3 min, max;
    };

    using Triangle = std::array<btVector3, 3>;

    // Before each step's narrowphase: objects may have moved, left or joined since.
    void StartStep();
    // A collider leaving the simulation or rebuilt: the triangles it touched, or that touched it, go with it (a new
    // build of a mesh may put other triangles where the old ones were).
    void Forget(const Collider& collider);

    struct PairParts {
        std::span<const Part> a, b;
    };
    // Both sides' parts, valid until the next call. Objects are told apart by their places in the collision
    // world, which stay put while the step's narrowphase runs (it adds and removes no objects).
    PairParts Of(const btCollisionObject& a, const btCollisionObject& b);

    // The triangle of `mesh` that `convex` touched when last asked, in the mesh's own space; one a convex collider.
    const Triangle* LastTouched(const Collider& convex, const Collider& mesh) const;
    void NoteTouched(const Collider& convex, const Collider& mesh, const Triangle& triangle);

private:
    struct Touched {
        const Collider* mesh;
        Triangle triangle;
    };
    struct Span {
        unsigned step = 0;  // the step it was worked out in
        int begin = 0;      // into m_Parts
        int count = 0;
    };

    Span& WorkOut(const btCollisionObject& object);
    void Add(const btCollisionShape& shape, const btTransform& pose);
    std::span<const Part> Parts(const Span& span) const;

    unsigned m_Step = 1;
    std::vector<Part> m_Parts;  // this step's; kept between steps, so a step allocates nothing
    std::vector<Span> m_Spans;  // by the object's place in the collision world
    std::unordered_map<const Collider*, Touched> m_Touched;  // by the convex collider
};

}  // namespace engine
