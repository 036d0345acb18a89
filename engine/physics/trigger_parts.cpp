#include "engine/physics/trigger_parts.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world_bullet.h"

namespace engine {
namespace {

// Bullet's own box of a trigger's usual shapes, by the very sums its virtual calls make, without the calls.
void BoxOf(const btCollisionShape& shape, const btTransform& pose, btVector3& min, btVector3& max) {
    switch (shape.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE: {
            const auto& box = static_cast<const btBoxShape&>(shape);
            btTransformAabb(box.getHalfExtentsWithoutMargin(), box.getMarginNV(), pose, min, max);
            return;
        }
        case SPHERE_SHAPE_PROXYTYPE: {
            const btScalar radius = static_cast<const btSphereShape&>(shape).getRadius();
            const btVector3 extent(radius, radius, radius);
            min = pose.getOrigin() - extent;
            max = pose.getOrigin() + extent;
            return;
        }
        default:
            shape.getAabb(pose, min, max);
    }
}

}  // namespace

void TriggerParts::StartStep() {
    m_Parts.clear();
    ++m_Step;
}

void TriggerParts::Forget(const Collider& collider) {
    std::erase_if(m_Touched,
                  [&](const auto& entry) { return entry.first == &collider || entry.second.mesh == &collider; });
}

const TriggerParts::Triangle* TriggerParts::LastTouched(const Collider& convex, const Collider& mesh) const {
    const auto found = m_Touched.find(&convex);
    return found != m_Touched.end() && found->second.mesh == &mesh ? &found->second.triangle : nullptr;
}

void TriggerParts::NoteTouched(const Collider& convex, const Collider& mesh, const Triangle& triangle) {
    m_Touched.insert_or_assign(&convex, Touched{&mesh, triangle});
}

TriggerParts::PairParts TriggerParts::Of(const btCollisionObject& a, const btCollisionObject& b,
                                         const PhysicsWorld& world) {
    // Working out one side may move the other's parts in memory: both first, then their places.
    const int placeA = a.getWorldArrayIndex();
    WorkOut(a, world);
    const Span& spanB = WorkOut(b, world);
    return {Parts(m_Spans[static_cast<std::size_t>(placeA)]), Parts(spanB)};
}

TriggerParts::Span& TriggerParts::WorkOut(const btCollisionObject& object, const PhysicsWorld& world) {
    const auto place = static_cast<std::size_t>(object.getWorldArrayIndex());
    if (place >= m_Spans.size()) m_Spans.resize(place + 1);
    Span& span = m_Spans[place];
    if (span.step != m_Step) {
        span.step = m_Step;
        span.begin = static_cast<int>(m_Parts.size());
        const btCollisionShape& shape = *object.getCollisionShape();
        const btTransform& pose = object.getWorldTransform();
        if (shape.isCompound()) {
            const auto& compound = static_cast<const btCompoundShape&>(shape);
            for (int i = 0; i < compound.getNumChildShapes(); ++i) {
                Add(*compound.getChildShape(i), pose, &compound.getChildTransform(i), world);
            }
        } else {
            Add(shape, pose, nullptr, world);
        }
        span.count = static_cast<int>(m_Parts.size()) - span.begin;
        if (span.count == 1) m_Parts.back().Pose();  // a lone part: every pair it is in needs it
    }
    return span;
}

std::span<TriggerParts::Part> TriggerParts::Parts(const Span& span) {
    return {m_Parts.data() + span.begin, static_cast<std::size_t>(span.count)};
}

void TriggerParts::Add(const btCollisionShape& shape, const btTransform& place, const btTransform* child,
                       const PhysicsWorld& world) {
    auto* collider = static_cast<Collider*>(shape.getUserPointer());
    if (!collider) return;
    const unsigned layer = 1u << collider->m_Layer;
    m_Parts.emplace_back(shape, *collider, layer, world.LayersMeeting(layer), place, child);
}

TriggerParts::Part::Part(const btCollisionShape& shape, Collider& collider, unsigned layer, unsigned meeting,
                         const btTransform& place, const btTransform* child)
    : shape(&shape), collider(&collider), layer(layer), meeting(meeting), place(&place), child(child) {
    switch (shape.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE:
            halfExtents = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
            radius = halfExtents.length();
            return;
        case SPHERE_SHAPE_PROXYTYPE:
            radius = static_cast<const btSphereShape&>(shape).getRadius();
            halfExtents = btVector3(radius, radius, radius);
            return;
        default:
            radius = -1.0f;
    }
}

// Posed where it is kept, at its first need: a part spans several cache lines, and is never copied.
void TriggerParts::Part::Pose() {
    if (posed) return;
    posed = true;
    if (child) {
        pose.mult(*place, *child);
    } else {
        pose = *place;
    }
    BoxOf(*shape, pose, min, max);
    const btVector3 reach(kTouchDistance, kTouchDistance, kTouchDistance);
    reachMin = min - reach;
    reachMax = max + reach;
}

}  // namespace engine
