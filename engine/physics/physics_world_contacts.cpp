// Which pairs may touch, which do after a step, and the enter, stay and exit callbacks that follow.

#include <algorithm>
#include <utility>

#include "engine/physics/bullet_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world_bullet.h"
#include "engine/physics/rigidbody.h"

namespace engine {

namespace {
// Colliders closer than this count as touching, so a resting contact does not flicker in and out.
constexpr float kContactOffset = 0.01f;
}  // namespace

PhysicsWorld::Participant PhysicsWorld::Describe(const btCollisionObject& object) {
    if (object.getUserIndex() == kBodyObject) {
        const auto& body = *static_cast<const Rigidbody*>(object.getUserPointer());
        return {body.m_LayerBits, body.m_SensesOnly, &body, !body.m_IsKinematic};
    }
    return ParticipantOf(*static_cast<const Collider*>(object.getUserPointer()));
}

PhysicsWorld::Participant PhysicsWorld::ParticipantOf(const Collider& collider) {
    const Rigidbody* body = collider.m_Body;
    return {1u << collider.m_Layer, collider.m_IsTrigger, body, body && !body->m_IsKinematic};
}

bool PhysicsWorld::NeedsPair(const btCollisionObject& a, const btCollisionObject& b) const {
    return PairAllowed(Describe(a), Describe(b));
}

bool PhysicsWorld::PairAllowed(const Participant& a, const Participant& b) const {
    if (a.body && a.body == b.body) return false;
    if (!LayersCollide(a.layers, b.layers)) return false;
    if (a.trigger || b.trigger) return a.body || b.body;
    return a.dynamic || b.dynamic;
}

bool PhysicsWorld::ChildShapesCollide(const btCollisionShape* a, const btCollisionShape* b) {
    const auto* first = static_cast<const Collider*>(a->getUserPointer());
    const auto* second = static_cast<const Collider*>(b->getUserPointer());
    if (!first || !second || !first->m_World) return true;
    return first->m_World->LayersCollide(1u << first->m_Layer, 1u << second->m_Layer);
}

Vector3 PhysicsWorld::ContactVelocity(const Collider& collider) {
    return collider.m_Body ? collider.m_Body->m_ContactVelocity : Vectors::zero;
}

std::vector<PhysicsWorld::TouchingPair>& PhysicsWorld::GatherTouchingPairs() {
    m_Found.clear();
    btCollisionDispatcher& dispatcher = m_Bullet->dispatcher;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold.getContactPoint(p);
            if (point.getDistance() >= kContactOffset) continue;
            Collider* a = ColliderOf(*manifold.getBody0(), point.m_index0);
            Collider* b = ColliderOf(*manifold.getBody1(), point.m_index1);
            if (!a || !b || a == b || !PairAllowed(ParticipantOf(*a), ParticipantOf(*b))) continue;
            bool aFirst = true;
            TouchingPair& pair = Touch(m_Found, *a, *b, aFirst);
            // Bullet's normal points from B towards A; the pair keeps it pointing towards its first collider.
            const Vector3 normal = FromBullet(point.m_normalWorldOnB) * (aFirst ? 1.0f : -1.0f);
            const Vector3 position = FromBullet((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f);
            pair.contacts.push_back({position, normal, point.getDistance(), nullptr, nullptr});
        }
    }
    for (const auto& [a, b] : m_TriggerTouches) {
        if (!PairAllowed(ParticipantOf(*a), ParticipantOf(*b))) continue;
        bool aFirst = true;
        Touch(m_Found, *a, *b, aFirst);
    }
    MergeSameKeys();
    return m_Gathered;
}

// One entry for each touch as it is found; MergeSameKeys makes them one a pair.
PhysicsWorld::TouchingPair& PhysicsWorld::Touch(std::vector<TouchingPair>& touching, Collider& a, Collider& b,
                                                bool& aFirst) {
    aFirst = a.m_Serial < b.m_Serial;
    Collider& first = aFirst ? a : b;
    Collider& second = aFirst ? b : a;
    return touching.emplace_back(PairKey{first.m_Serial, second.m_Serial}, &first, &second,
                                 a.m_IsTrigger || b.m_IsTrigger);
}

// m_Found sorted by key into m_Gathered, the touches of one pair made one, their contacts in the order they were
// found. The places are sorted rather than the pairs, which are large to move; a place breaks ties, so found order
// is kept. The touches mostly come in the order they came in the step before, so while their count holds, the
// last step's order is tried first: the sort is needed only when it no longer holds.
void PhysicsWorld::MergeSameKeys() {
    if (m_FoundOrder.size() == m_Found.size()) {
        for (auto& [key, place] : m_FoundOrder) key = m_Found[place].key;
    } else {
        m_FoundOrder.clear();
        for (std::size_t place = 0; place < m_Found.size(); ++place) {
            m_FoundOrder.emplace_back(m_Found[place].key, place);
        }
    }
    if (!std::is_sorted(m_FoundOrder.begin(), m_FoundOrder.end())) std::sort(m_FoundOrder.begin(), m_FoundOrder.end());
    m_Gathered.clear();
    for (const auto& [key, place] : m_FoundOrder) {
        TouchingPair& pair = m_Found[place];
        if (m_Gathered.empty() || m_Gathered.back().key != key) {
            m_Gathered.push_back(std::move(pair));
        } else {
            std::vector<ContactPoint>& contacts = m_Gathered.back().contacts;
            contacts.insert(contacts.end(), pair.contacts.begin(), pair.contacts.end());
        }
    }
}

void PhysicsWorld::DispatchContacts(std::vector<TouchingPair>& touching) {
    // One walk along both sorted lists; the callbacks run enters first, then stays, then exits, each in key order.
    // The lists are borrowed, so a callback that steps the world again gets its own.
    Deliveries due = std::exchange(m_SpareDeliveries, {});
    auto previous = m_Touching.begin();
    const auto left = [&](TouchingPair& pair) {
        pair.contacts.clear();
        due.exits.push_back(std::move(pair));
    };
    for (const TouchingPair& pair : touching) {
        for (; previous != m_Touching.end() && previous->key < pair.key; ++previous) left(*previous);
        if (previous == m_Touching.end() || pair.key < previous->key) {
            due.enters.push_back(pair);
            continue;
        }
        if (!pair.trigger && !previous->trigger) due.stays.push_back(pair);
        ++previous;
    }
    for (; previous != m_Touching.end(); ++previous) left(*previous);
    // Callbacks may make colliders leave, and leaving edits the current pairs.
    std::swap(m_Touching, touching);
    touching.clear();
    for (const TouchingPair& pair : due.enters) Deliver(ContactPhase::Enter, pair);
    for (const TouchingPair& pair : due.stays) Deliver(ContactPhase::Stay, pair);
    for (const TouchingPair& pair : due.exits) Deliver(ContactPhase::Exit, pair);
    due.enters.clear();
    due.stays.clear();
    due.exits.clear();
    m_SpareDeliveries = std::move(due);
}

void PhysicsWorld::Deliver(ContactPhase phase, const TouchingPair& pair) {
    Collider* first = pair.first.get();
    Collider* second = pair.second.get();
    if (!first || !second) return;
    DeliverTo(phase, *first, *second, pair.contacts, false);
    DeliverTo(phase, *second, *first, pair.contacts, true);
}

void PhysicsWorld::DeliverTo(ContactPhase phase, Collider& self, Collider& other,
                             const std::vector<ContactPoint>& contacts, bool flipNormals) {
    const bool trigger = self.m_IsTrigger || other.m_IsTrigger;
    Collision collision;
    if (!trigger) {
        collision.collider = &other;
        collision.rigidbody = other.m_Body;
        collision.relativeVelocity = ContactVelocity(other) - ContactVelocity(self);
        for (ContactPoint contact : contacts) {
            if (flipNormals) contact.normal = -contact.normal;
            contact.thisCollider = &self;
            contact.otherCollider = &other;
            collision.contacts.push_back(contact);
        }
    }
    const Ref<Object> receivers[] = {&self.object(), self.m_Body && &self.m_Body->object() != &self.object()
                                                           ? &self.m_Body->object()
                                                           : nullptr};
    const Ref<Collider> selfRef(&self), otherRef(&other);
    // An earlier callback may have made either collider leave: then the pair is gone for everyone.
    const auto pairGone = [&] { return !selfRef || !otherRef || !self.m_World || !other.m_World; };
    // The listeners are held as refs, since a callback may destroy any of them. The buffer is borrowed, so a
    // callback that steps the world again gets its own.
    std::vector<Ref<Component>> components = std::exchange(m_SpareListeners, {});
    // Like a typical engine, every component of the object hears its contacts, enabled or not.
    for (const Ref<Object>& receiver : receivers) {
        if (pairGone()) break;
        if (!receiver || !receiver->activeInHierarchy()) continue;
        components.clear();
        receiver->AppendComponents<Component>(components);
        for (const Ref<Component>& ref : components) {
            if (pairGone()) break;
            Component* component = ref.get();
            if (!component || !component->object().activeInHierarchy()) continue;
            switch (phase) {
                case ContactPhase::Enter:
                    trigger ? component->OnTriggerEnter(other) : component->OnCollisionEnter(collision);
                    break;
                case ContactPhase::Stay: component->OnCollisionStay(collision); break;
                case ContactPhase::Exit:
                    trigger ? component->OnTriggerExit(other) : component->OnCollisionExit(collision);
                    break;
            }
        }
    }
    components.clear();
    m_SpareListeners = std::move(components);
}

}  // namespace engine
