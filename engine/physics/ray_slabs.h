#pragma once
// A segment's slab test of bounding boxes as Bullet's ray walks take it: the inverse direction and length they
// work out, and btRayAabb2 from 0 to that length, step for step on the very same numbers. A walk is laid down
// once for each set of axes the segment runs down, so each test reads a box's corners at fixed places rather
// than working out where from the segment's signs, thousands of times a frame.

#include <LinearMath/btVector3.h>

namespace engine {

class RaySlabs {
public:
    RaySlabs(const btVector3& from, const btVector3& to) : m_From(from) {
        const btVector3 direction = (to - from).normalized();
        for (int axis = 0; axis < 3; ++axis) {
            m_Inverse[axis] = direction[axis] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / direction[axis];
            m_Signs[axis] = m_Inverse[axis] < btScalar(0);
        }
        m_Length = direction.dot(to - from);
    }

    btScalar length() const { return m_Length; }

    // Calls `walk.operator()<X, Y, Z>()`, each 1 where the segment runs down that axis.
    template <typename Walk>
    void Dispatch(Walk&& walk) const {
        switch (m_Signs[0] | m_Signs[1] << 1 | m_Signs[2] << 2) {
            case 0: return walk.template operator()<0, 0, 0>();
            case 1: return walk.template operator()<1, 0, 0>();
            case 2: return walk.template operator()<0, 1, 0>();
            case 3: return walk.template operator()<1, 1, 0>();
            case 4: return walk.template operator()<0, 0, 1>();
            case 5: return walk.template operator()<1, 0, 1>();
            case 6: return walk.template operator()<0, 1, 1>();
            default: return walk.template operator()<1, 1, 1>();
        }
    }

    // Whether the segment crosses the box of these corners (the least, then the greatest), in a walk laid down
    // for its signs.
    template <int X, int Y, int Z, typename Corners>
    bool Cross(const Corners& corners) const {
        btScalar tmin = (corners[X][0] - m_From[0]) * m_Inverse[0];
        btScalar tmax = (corners[1 - X][0] - m_From[0]) * m_Inverse[0];
        const btScalar tymin = (corners[Y][1] - m_From[1]) * m_Inverse[1];
        const btScalar tymax = (corners[1 - Y][1] - m_From[1]) * m_Inverse[1];
        if (tmin > tymax || tymin > tmax) return false;
        if (tymin > tmin) tmin = tymin;
        if (tymax < tmax) tmax = tymax;
        const btScalar tzmin = (corners[Z][2] - m_From[2]) * m_Inverse[2];
        const btScalar tzmax = (corners[1 - Z][2] - m_From[2]) * m_Inverse[2];
        if (tmin > tzmax || tzmin > tmax) return false;
        if (tzmin > tmin) tmin = tzmin;
        if (tzmax < tmax) tmax = tzmax;
        return tmin < m_Length && tmax > btScalar(0);
    }

private:
    btVector3 m_From;
    btVector3 m_Inverse;
    unsigned int m_Signs[3];
    btScalar m_Length;
};

}  // namespace engine
