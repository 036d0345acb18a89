#pragma once
// The simulation of one world over Bullet. Made by the first collider or body that joins; steps inside each
// fixed step: push the poses of static and kinematic colliders from their transforms, simulate one step, write
// the poses of dynamic bodies back to their transforms, then deliver contacts (enters, stays, exits).
//
// Contact rules, as game code expects them: a trigger pair reports when at least one side has a body (kinematic
// or not); a solid pair reports when at least one side is a dynamic body. Contacts go to every component of the
// collider's object and of its body's object, enabled or not, while the object is active. A collider that leaves
// (disabled, deactivated, destroyed) takes its pairs with it: neither side hears an exit.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/world_system.h"
#include "engine/math/math.h"
#include "engine/math/ray.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycast_hit.h"

class btCollisionDispatcher;
class btCollisionObject;
class btCollisionShape;
struct btBroadphasePair;
struct btDispatcherInfo;

namespace engine {

class Collider;
class Component;
class Rigidbody;

class PhysicsWorld final : public WorldSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    void OnPhysicsStep(float dt) override;
    // Colliders without a body go to their transforms now rather than at the next step.
    void SyncTransforms();

    Vector3 gravity() const { return m_Gravity; }
    void SetGravity(Vector3 gravity);
    void IgnoreLayerCollision(int layer1, int layer2, bool ignore);
    bool GetIgnoreLayerCollision(int layer1, int layer2) const;
    bool LayersCollide(unsigned layers1, unsigned layers2) const { return (LayersMeeting(layers1) & layers2) != 0; }
    // Every layer that meets at least one of `layers`. Asked for every touch and every overlapping pair of parts
    // every step, so it is inline and visits only the layers present.
    unsigned LayersMeeting(unsigned layers) const {
        unsigned meeting = 0;
        for (unsigned rest = layers; rest != 0; rest &= rest - 1) meeting |= m_CollidingLayers[std::countr_zero(rest)];
        return meeting;
    }

    // `hit` may be null when only the yes or no matters.
    bool Raycast(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction triggers,
                 RaycastHit* hit) const;
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                       QueryTriggerInteraction triggers) const;
    bool SphereCast(const Ray& ray, float radius, float maxDistance, int layerMask, QueryTriggerInteraction triggers,
                    RaycastHit& hit) const;
    std::vector<Collider*> OverlapSphere(Vector3 center, float radius, int layerMask,
                                         QueryTriggerInteraction triggers) const;

    // Membership, for the components themselves.
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Rebuild(Collider& collider);  // its shape, size or trigger flag changed
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void Configure(Rigidbody& body);  // its mass, gravity, kinematic flag or constraints changed

private:
    struct Bullet;
    using PairKey = std::pair<std::uint64_t, std::uint64_t>;  // serials, lower first
    struct TouchingPair {
        PairKey key;
        Ref<Collider> first;  // the lower serial
        Ref<Collider> second;
        bool trigger = false;
        std::vector<ContactPoint> contacts;  // normals from second towards first
    };
    enum class ContactPhase { Enter, Stay, Exit };
    struct Pose {
        Vector3 position;
        Quaternion rotation;
        friend bool operator==(const Pose&, const Pose&) = default;
    };
    // One side of a possible pair, as the broadphase sees it.
    struct Participant {
        unsigned layers = 0;
        bool trigger = false;
        const Rigidbody* body = nullptr;
        bool dynamic = false;
    };

    // Pair filtering (physics_world_contacts.cpp).
    static Participant Describe(const btCollisionObject& object);
    static Participant ParticipantOf(const Collider& collider);
    bool NeedsPair(const btCollisionObject& a, const btCollisionObject& b) const;
    bool PairAllowed(const Participant& a, const Participant& b) const;
    static bool ChildShapesCollide(const btCollisionShape* a, const btCollisionShape* b);

    // Membership (physics_world.cpp).
    Rigidbody* FindBody(const Collider& collider) const;
    void Attach(Collider& collider);
    void Detach(Collider& collider);
    void Release(Collider& collider);
    static bool IsCompoundPart(const Collider& collider);
    void Reattach(const std::vector<Collider*>& colliders);
    std::vector<Collider*> AttachedTo(const Rigidbody& body) const;
    void Insert(Rigidbody& body);
    void Extract(Rigidbody& body);
    void AddObject(btCollisionObject& object, unsigned layers);
    void UpdateMass(Rigidbody& body);
    void RefilterAll();

    // Stepping (physics_world_step.cpp).
    void PushBody(Rigidbody& body, float dt);
    void PushCompoundParts(Rigidbody& body);
    void PlaceStandalones(bool boundsOfBodies);
    void PushStandalone(Collider& collider, bool refreshBounds);
    bool ShapeOutdated(Collider& collider, bool scalesMayHaveChanged);
    static std::uint64_t PartStamp(const Collider& part, const Rigidbody& body);
    void WriteBack(Rigidbody& body);

    // Pairs with a trigger on either side, which only ask whether they touch (physics_world_triggers.cpp).
    static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);
    static bool IsTriggerPair(const btCollisionObject& a, const btCollisionObject& b);
    void NoteTriggerTouches(const btCollisionObject& a, const btCollisionObject& b);

    // Contacts (physics_world_contacts.cpp).
    // Pairs are kept sorted by key, each key once. The gathered pairs live in a buffer of the world's, which
    // dispatching takes over.
    std::vector<TouchingPair>& GatherTouchingPairs();
    static TouchingPair& Touch(std::vector<TouchingPair>& touching, Collider& a, Collider& b, bool& aFirst);
    void MergeSameKeys();
    void DispatchContacts(std::vector<TouchingPair>& touching);
    void Deliver(ContactPhase phase, const TouchingPair& pair);
    void DeliverTo(ContactPhase phase, Collider& self, Collider& other, const std::vector<ContactPoint>& contacts,
                   bool flipNormals);

    // Queries (physics_world_queries.cpp).
    bool MovingCollidersMayAnswer(int layerMask, QueryTriggerInteraction triggers) const;

    static Pose FramePose(const Collider& collider);
    static Pose PartPose(const Collider& part, const Rigidbody& body);
    static Vector3 ContactVelocity(const Collider& collider);

    std::unique_ptr<Bullet> m_Bullet;
    Vector3 m_Gravity{0.0f, -9.81f, 0.0f};
    unsigned m_CollidingLayers[32];  // bit b of entry a: layers a and b collide
    std::uint64_t m_NextSerial = 1;
    std::vector<Collider*> m_Colliders;  // in joining order
    std::vector<Rigidbody*> m_Bodies;    // in joining order
    std::uint64_t m_ScaleStampSeen = ~std::uint64_t{0};  // the transforms' latest scale stamp at the last step
    std::vector<TouchingPair> m_Touching;
    // A step's contacts on their way in; kept between steps, so a step allocates nothing for them.
    std::vector<TouchingPair> m_Found;  // as found, a pair's touches apart
    std::vector<std::pair<PairKey, std::size_t>> m_FoundOrder;  // keys of m_Found and their places, sorted
    std::vector<TouchingPair> m_Gathered;  // one a pair, sorted: the next m_Touching
    struct Deliveries {
        std::vector<TouchingPair> enters, stays, exits;
    };
    Deliveries m_SpareDeliveries;  // DispatchContacts' buffers between steps
    std::vector<std::pair<Collider*, Collider*>> m_TriggerTouches;  // found by the latest step's narrowphase
    std::vector<Ref<Component>> m_SpareListeners;  // DeliverTo's buffer between events
};

}  // namespace engine
