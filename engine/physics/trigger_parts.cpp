/*
 * Keeps the parts of each collision object from step to step and works out only their poses anew.
 * StartStep moves the step number on, so an object's first request in a step reaches WorkOut,
 * which reuses the entry if StillFits agrees and otherwise has Make fill it again. Forget and
 * ForgetLayers leave the entries alone and move the generation on, which StillFits then notices.
 * The last touched triangles live apart, in a map keyed by the convex collider.
 */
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
            // btTransformAabb adds the margin to the half extents itself, so they go in without
            // it.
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

void TriggerParts::StartStep() { ++m_Step; }

void TriggerParts::Forget(const Collider& collider) {
    // Entries are matched by address: one left behind could answer for a later collider made at
    // the same place in memory.
    std::erase_if(m_Touched,
                  [&](const auto& entry) { return entry.first == &collider || entry.second.mesh == &collider; });
    ++m_Generation;
}

void TriggerParts::ForgetLayers() { ++m_Generation; }

const TriggerParts::Triangle* TriggerParts::LastTouched(const Collider& convex, const Collider& mesh) const {
    const auto found = m_Touched.find(&convex);
    // One triangle is kept for a convex collider, so asking about a mesh other than the last gives
    // null. The pointer leads into the map and holds until that entry is overwritten or erased.
    return found != m_Touched.end() && found->second.mesh == &mesh ? &found->second.triangle : nullptr;
}

void TriggerParts::NoteTouched(const Collider& convex, const Collider& mesh, const Triangle& triangle) {
    m_Touched.insert_or_assign(&convex, Touched{&mesh, triangle});
}

TriggerParts::ObjectParts& TriggerParts::WorkOut(const btCollisionObject& object, const PhysicsWorld& world) {
    const auto place = static_cast<std::size_t>(object.getWorldArrayIndex());
    // With 3 entries, an object at place 5 grows the list to 6. New entries have generation 0
    // while the counter starts at 1, so they go to Make.
    if (place >= m_Objects.size()) m_Objects.resize(place + 1);
    ObjectParts& entry = m_Objects[place];
    entry.step = m_Step;
    if (StillFits(entry, object)) {
        // Parts point at the transforms of their object and child, so clearing the flag is enough
        // for Pose to read the new places.
        for (Part& part : entry.parts) part.posed = false;
    } else {
        Make(entry, object, world);
    }
    if (entry.parts.size() == 1) entry.parts.front().Pose();  // a lone part: every pair it is in needs it
    return entry;
}

// A body's compound keeps its children in place but for one joining or leaving; a leaving one is forgotten.
bool TriggerParts::StillFits(const ObjectParts& entry, const btCollisionObject& object) const {
    if (entry.generation != m_Generation || entry.object != &object) return false;
    const btCollisionShape* shape = object.getCollisionShape();
    if (entry.shape != shape) return false;
    // A joining child shows in the count: an entry made from 3 children no longer fits a compound
    // of 4.
    return !shape->isCompound() || static_cast<const btCompoundShape*>(shape)->getNumChildShapes() == entry.children;
}

void TriggerParts::Make(ObjectParts& entry, const btCollisionObject& object, const PhysicsWorld& world) const {
    entry.generation = m_Generation;
    entry.object = &object;
    entry.shape = object.getCollisionShape();
    entry.parts.clear();
    // Must stay a reference: each part keeps this address and reads the object's later moves
    // through it.
    const btTransform& place = object.getWorldTransform();
    const auto add = [&](const btCollisionShape& shape, const btTransform* child) {
        auto* collider = static_cast<Collider*>(shape.getUserPointer());
        // A shape without a collider gets no part, so `parts` may be shorter than the compound;
        // `children` therefore holds the compound's own count.
        if (!collider) return;
        // Layer 3 becomes 8, the form in which masks of layers are compared.
        const unsigned layer = 1u << collider->m_Layer;
        entry.parts.emplace_back(shape, *collider, layer, world.LayersMeeting(layer), place, child);
    };
    if (!entry.shape->isCompound()) {
        add(*entry.shape, nullptr);
        return;
    }
    const auto& compound = static_cast<const btCompoundShape&>(*entry.shape);
    entry.children = compound.getNumChildShapes();
    for (int i = 0; i < entry.children; ++i) add(*compound.getChildShape(i), &compound.getChildTransform(i));
}

TriggerParts::Part::Part(const btCollisionShape& shape, Collider& collider, unsigned layer, unsigned meeting,
                         const btTransform& place, const btTransform* child)
    : shape(&shape), collider(&collider), layer(layer), meeting(meeting), place(&place), child(child) {
    switch (shape.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE:
            halfExtents = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
            // The distance from the centre to a corner: half extents (1, 2, 2) give 3.
            radius = halfExtents.length();
            return;
        case SPHERE_SHAPE_PROXYTYPE:
            radius = static_cast<const btSphereShape&>(shape).getRadius();
            halfExtents = btVector3(radius, radius, radius);
            return;
        default:
            // The half extents stay unset here, so the sign of the radius has to be checked before
            // they are read.
            radius = -1.0f;
    }
}

// Posed where it is kept, at its first need in a step: a part spans several cache lines.
void TriggerParts::Part::WorkOutPose() {
    posed = true;
    if (child) {
        // The child's transform applies first, then the object's; the other order would turn the
        // child about the wrong origin.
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
