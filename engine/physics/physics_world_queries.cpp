// Rays, sweeps and overlaps against the latest poses, filtered by layer mask and trigger flag.

#include <algorithm>
#include <type_traits>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/physics/bullet_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics_world_bullet.h"

namespace engine {

namespace {

// Judges candidates at two levels. The proxy overload runs first, from `needsCollision`, and drops
// whole collision objects before any shape is tested. The collider overload gives the final
// verdict for each hit in `addSingleResult`. Both are needed: a body passes as soon as one part
// fits, yet the part actually hit may be on an excluded layer or be an unwanted trigger.
struct QueryFilter {
    bool Accepts(const Collider& collider) const {
        return LayerMask(layerMask).Contains(collider.object().layer()) &&
               (triggers == QueryTriggerInteraction::Collide || !collider.isTrigger());
    }
    bool Accepts(const btBroadphaseProxy& proxy) const {
        const auto& object = *static_cast<const btCollisionObject*>(proxy.m_clientObject);
        if (object.getUserIndex() != kBodyObject) return Accepts(*static_cast<const Collider*>(object.getUserPointer()));
        // A body's proxy carries its parts' layers as the last step left them: a part moved onto a layer is seen
        // there from the next step, as the moving-layer cache has it.
        if ((proxy.m_collisionFilterGroup & layerMask) == 0) return false;
        // A body's parts are judged one by one as they are hit, once one of them can be.
        const int parts = static_cast<const btCompoundShape*>(object.getCollisionShape())->getNumChildShapes();
        // One acceptable part is enough to let the body through. A body holding just triggers is
        // dropped here when the query ignores triggers.
        for (int i = 0; i < parts; ++i) {
            if (const Collider* part = ColliderOf(object, i); part && Accepts(*part)) return true;
        }
        return false;
    }

    int layerMask;
    QueryTriggerInteraction triggers;
};

// For a compound shape Bullet reports the child index in the triangle index field, and that is
// what `ColliderOf` expects. Without shape info the result is -1, which `ColliderOf` ignores for a
// plain shape and answers with null for a compound.
int PartIndex(const btCollisionWorld::LocalShapeInfo* info) { return info ? info->m_triangleIndex : -1; }

// A Bullet ray callback that sees only what the filter accepts, and remembers the collider of every hit it keeps.
template <typename Base>
class FilteredRay final : public Base {
public:
    FilteredRay(const btVector3& from, const btVector3& to, QueryFilter filter) : Base(from, to), m_Filter(filter) {
        // Triangles hit from behind are skipped, so a ray starting inside a closed mesh leaves it
        // without a hit.
        this->m_flags |= btTriangleRaycastCallback::kF_FilterBackfaces;
    }
    // Replaces Bullet's own group and mask test, so the group and mask fields inherited from the
    // callback play no part in these queries.
    bool needsCollision(btBroadphaseProxy* proxy) const override { return m_Filter.Accepts(*proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        Collider* collider = ColliderOf(*result.m_collisionObject, PartIndex(result.m_localShapeInfo));
        // Returning the unchanged fraction leaves the ray's reach as it was, so a rejected
        // collider does not hide an accepted one behind it.
        if (!collider || !m_Filter.Accepts(*collider)) return this->m_closestHitFraction;
        // The closest-hit walk only ever hands in a nearer hit than the one it holds.
        if constexpr (kKeepsEveryHit) {
            // Pushed once for each hit passed on to the base, which appends to its own lists in
            // the same call. `RaycastAll` relies on equal indices in all of them.
            colliders.push_back(collider);
        } else {
            closest = collider;
        }
        return Base::addSingleResult(result, normalInWorldSpace);
    }

    static constexpr bool kKeepsEveryHit = std::is_same_v<Base, btCollisionWorld::AllHitsRayResultCallback>;
    std::vector<Collider*> colliders;  // every hit's, in the order of the base's own lists
    Collider* closest = nullptr;       // the nearest hit's

private:
    QueryFilter m_Filter;
};

class FilteredSweep final : public btCollisionWorld::ClosestConvexResultCallback {
public:
    FilteredSweep(const btVector3& from, const btVector3& to, QueryFilter filter)
        : ClosestConvexResultCallback(from, to), m_Filter(filter) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return m_Filter.Accepts(*proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        Collider* found = ColliderOf(*result.m_hitCollisionObject, PartIndex(result.m_localShapeInfo));
        // As with rays, a rejected hit must not shorten the sweep, or colliders beyond it would be
        // lost.
        if (!found || !m_Filter.Accepts(*found)) return m_closestHitFraction;
        collider = found;
        return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
    }

    Collider* collider = nullptr;

private:
    QueryFilter m_Filter;
};

class FilteredOverlap final : public btCollisionWorld::ContactResultCallback {
public:
    FilteredOverlap(const btCollisionObject& query, QueryFilter filter) : m_Query(query), m_Filter(filter) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return m_Filter.Accepts(*proxy); }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int indexA,
                             const btCollisionObjectWrapper* b, int, int indexB) override {
        // Bullet can also report points where the shapes are merely close. Those have a positive
        // distance and are no overlap; exact touching, at distance 0, counts.
        if (point.getDistance() > 0.0f) return 0.0f;
        // Bullet may hand in the pair in either order, so the query object is recognised by its
        // address and the collider is taken from the other side, with that side's index.
        const bool queryIsA = a->getCollisionObject() == &m_Query;
        Collider* found = ColliderOf(*(queryIsA ? b : a)->getCollisionObject(), queryIsA ? indexB : indexA);
        // Several contact points can belong to one collider, for instance with a mesh, so it is
        // added just the first time.
        if (found && m_Filter.Accepts(*found) &&
            std::find(colliders.begin(), colliders.end(), found) == colliders.end()) {
            colliders.push_back(found);
        }
        return 0.0f;
    }

    std::vector<Collider*> colliders;

private:
    const btCollisionObject& m_Query;
    QueryFilter m_Filter;
};

float QueryLength(float maxDistance) { return std::min(maxDistance, Physics::kUnlimitedDistance); }

// Without a length or direction the end point would equal the start. A NaN length also fails the
// comparison, so such a query finds nothing.
bool Usable(const Ray& ray, float length) { return length > 0.0f && ray.direction != Vectors::zero; }

// Finds the same hits either way; the fixed colliders' own tree is only the shorter walk.
void RayTest(bool wholeWorld, const btCollisionWorld& world, const FixedColliderTree& fixedColliders,
             const btVector3& from, const btVector3& to, btCollisionWorld::RayResultCallback& callback) {
    if (wholeWorld) {
        world.rayTest(from, to, callback);
    } else {
        fixedColliders.RayTest(from, to, callback);
    }
}

}  // namespace

// Judged by the layers the simulation holds, like the pairs: a moving collider moved onto another layer counts
// there once the next step rebuilt it.
bool PhysicsWorld::MovingCollidersMayAnswer(int layerMask, QueryTriggerInteraction triggers) const {
    // Filled by the first query after the cache was emptied, then reused by later ones. `emplace`
    // starts both masks at zero.
    if (!m_Bullet->movingLayers) {
        Bullet::MovingLayers& moving = m_Bullet->movingLayers.emplace();
        for (const Collider* collider : m_Colliders) {
            if (!collider->m_Body || !collider->m_Shape) continue;
            (collider->m_IsTrigger ? moving.triggers : moving.solid) |= 1u << collider->m_Layer;
        }
    }
    // With a solid moving collider on layer 3, `solid` is 8. A query mask of 10 (layers 1 and 3)
    // shares that bit and needs the whole world; a mask of 2 does not, and the fixed tree
    // suffices.
    const unsigned answering = m_Bullet->movingLayers->solid |
                               (triggers == QueryTriggerInteraction::Collide ? m_Bullet->movingLayers->triggers : 0u);
    return (answering & static_cast<unsigned>(layerMask)) != 0;
}

bool PhysicsWorld::Raycast(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction triggers,
                           RaycastHit* hit) const {
    const float length = QueryLength(maxDistance);
    if (!Usable(ray, length)) return false;
    const btVector3 from = ToBullet(ray.origin), to = ToBullet(ray.GetPoint(length));
    FilteredRay<btCollisionWorld::ClosestRayResultCallback> callback(from, to, {layerMask, triggers});
    RayTest(MovingCollidersMayAnswer(layerMask, triggers), m_Bullet->world, m_Bullet->fixedColliders, from, to,
            callback);
    if (!callback.hasHit()) return false;
    // `hit` may be null when the caller wants just a yes or no. On a miss it is left untouched.
    // The distance is the fraction of the ray covered: 0.25 of a length of 40 gives 10.
    if (hit) {
        *hit = {FromBullet(callback.m_hitPointWorld), glm::normalize(FromBullet(callback.m_hitNormalWorld)),
                callback.m_closestHitFraction * length, callback.closest};
    }
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                                 QueryTriggerInteraction triggers) const {
    const float length = QueryLength(maxDistance);
    if (!Usable(ray, length)) return {};
    const btVector3 from = ToBullet(ray.origin), to = ToBullet(ray.GetPoint(length));
    FilteredRay<btCollisionWorld::AllHitsRayResultCallback> callback(from, to, {layerMask, triggers});
    RayTest(MovingCollidersMayAnswer(layerMask, triggers), m_Bullet->world, m_Bullet->fixedColliders, from, to,
            callback);
    std::vector<RaycastHit> hits;
    for (int i = 0; i < callback.m_hitFractions.size(); ++i) {
        const RaycastHit hit{FromBullet(callback.m_hitPointWorld[i]),
                             glm::normalize(FromBullet(callback.m_hitNormalWorld[i])),
                             callback.m_hitFractions[i] * length, callback.colliders[static_cast<std::size_t>(i)]};
        // A mesh reports every triangle the ray crosses; keep the nearest of each collider.
        auto same =
            std::find_if(hits.begin(), hits.end(), [&](const RaycastHit& h) { return h.collider == hit.collider; });
        // Bullet's hits come in no promised order, so a later one may be nearer. With length 10,
        // fractions 0.6 and then 0.2 on one mesh leave a single hit at distance 2.
        if (same == hits.end()) {
            hits.push_back(hit);
        } else if (hit.distance < same->distance) {
            *same = hit;
        }
    }
    // Colliders hit at equal distances keep the order in which they were first found.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

bool PhysicsWorld::SphereCast(const Ray& ray, float radius, float maxDistance, int layerMask,
                              QueryTriggerInteraction triggers, RaycastHit& hit) const {
    const float length = QueryLength(maxDistance);
    // Unlike `OverlapSphere`, which accepts a radius of 0, a sweep needs a positive one.
    if (!Usable(ray, length) || radius <= 0.0f) return false;
    const btVector3 from = ToBullet(ray.origin), to = ToBullet(ray.GetPoint(length));
    btSphereShape sphere(radius);
    FilteredSweep callback(from, to, {layerMask, triggers});
    btTransform start, end;
    start.setIdentity();
    end.setIdentity();
    start.setOrigin(from);
    end.setOrigin(to);
    // Sweeps walk the whole world whatever the layers; the shorter walk through the fixed
    // colliders is taken for rays alone. Both transforms have no rotation, so the sphere simply
    // slides from start to end.
    m_Bullet->world.convexSweepTest(&sphere, start, end, callback);
    if (!callback.hasHit()) return false;
    // The distance is how far the sphere's centre travels, not how far away the contact point is:
    // radius 0.5 towards a wall 10 ahead gives about 9.5.
    hit = {FromBullet(callback.m_hitPointWorld), glm::normalize(FromBullet(callback.m_hitNormalWorld)),
           callback.m_closestHitFraction * length, callback.collider};
    return true;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vector3 center, float radius, int layerMask,
                                                   QueryTriggerInteraction triggers) const {
    if (radius < 0.0f) return {};
    btSphereShape sphere(radius);
    // A temporary object that is not added to the world. It and the sphere must outlive
    // `contactTest`, and the callback keeps a reference to it.
    btCollisionObject query;
    query.setCollisionShape(&sphere);
    query.setWorldTransform(ToBullet(center, kIdentityRotation));
    FilteredOverlap callback(query, {layerMask, triggers});
    m_Bullet->world.contactTest(&query, callback);
    // Contacts arrive in whatever order the broadphase yields them. Sorting by serial makes the
    // result independent of that.
    std::sort(callback.colliders.begin(), callback.colliders.end(),
              [](const Collider* a, const Collider* b) { return a->m_Serial < b->m_Serial; });
    return callback.colliders;
}

}  // namespace engine
