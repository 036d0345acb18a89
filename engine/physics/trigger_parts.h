#pragma once
// The parts of the collision objects in the current step's trigger pairs: each object's own shape, or each child
// of a body's compound, where it stands in the world, with its world box. Worked out once an object a step however
// many pairs it is in: a bot's sensor mount meets every racer beside it, and its boxes were worked out again for
// each of them.

#include <span>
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

    // Before each step's narrowphase: objects may have moved, left or joined since.
    void Forget();
    struct PairParts {
        std::span<const Part> a, b;
    };
    // Both sides' parts, valid until the next call. Objects are told apart by their places in the collision
    // world, which stay put while the step's narrowphase runs (it adds and removes no objects).
    PairParts Of(const btCollisionObject& a, const btCollisionObject& b);

private:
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
};

}  // namespace engine
