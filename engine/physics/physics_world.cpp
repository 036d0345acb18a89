// Set-up and membership: which colliders make up which body, and how each sits in the Bullet world.

#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cassert>

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include "engine/physics/bullet_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world_bullet.h"
#include "engine/physics/rigidbody.h"

namespace engine {

PhysicsWorld::PhysicsWorld() : m_Bullet(std::make_unique<Bullet>(*this, &NearCallback)) {
    std::fill(std::begin(m_CollidingLayers), std::end(m_CollidingLayers), ~0u);
    m_Bullet->world.setGravity(ToBullet(m_Gravity));
    // Parts of a compound body each sit on their own object's layer.
    gCompoundChildShapePairCallback = &PhysicsWorld::ChildShapesCollide;
    gCompoundCompoundChildShapePairCallback = &PhysicsWorld::ChildShapesCollide;
}

PhysicsWorld::~PhysicsWorld() {
    // The world destroys its scenes before its systems, and every component leaves as it is disabled.
    assert(m_Colliders.empty() && m_Bodies.empty());
}

void PhysicsWorld::SetGravity(Vector3 gravity) {
    m_Gravity = gravity;
    m_Bullet->world.setGravity(ToBullet(gravity));
}

void PhysicsWorld::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    assert(layer1 >= 0 && layer1 < 32 && layer2 >= 0 && layer2 < 32);
    if (GetIgnoreLayerCollision(layer1, layer2) == ignore) return;  // refiltering the world is not cheap
    const auto set = [&](int a, int b) {
        if (ignore) {
            m_CollidingLayers[a] &= ~(1u << b);
        } else {
            m_CollidingLayers[a] |= 1u << b;
        }
    };
    set(layer1, layer2);
    set(layer2, layer1);
    RefilterAll();
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layer1, int layer2) const {
    assert(layer1 >= 0 && layer1 < 32 && layer2 >= 0 && layer2 < 32);
    return (m_CollidingLayers[layer1] & (1u << layer2)) == 0;
}

void PhysicsWorld::Add(Collider& collider) {
    assert(!collider.m_World);
    collider.m_World = this;
    collider.m_Serial = m_NextSerial++;
    m_Colliders.push_back(&collider);
    collider.m_Body = FindBody(collider);
    Attach(collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    assert(collider.m_World == this);
    Detach(collider);
    std::erase(m_Colliders, &collider);
    std::erase_if(m_Touching, [&](const TouchingPair& pair) {
        return pair.key.first == collider.m_Serial || pair.key.second == collider.m_Serial;
    });
    collider.m_World = nullptr;
    collider.m_Body = nullptr;
}

void PhysicsWorld::Rebuild(Collider& collider) {
    Detach(collider);
    Attach(collider);
}

void PhysicsWorld::Add(Rigidbody& body) {
    assert(!body.m_World);
    body.m_World = this;
    m_Bodies.push_back(&body);
    body.m_Compound = std::make_unique<btCompoundShape>(false, 0);
    btRigidBody::btRigidBodyConstructionInfo info(body.m_Mass, nullptr, body.m_Compound.get());
    info.m_startWorldTransform = ToBullet(body.transform().position(), body.transform().rotation());
    body.m_Body = std::make_unique<btRigidBody>(info);
    body.m_Body->setUserIndex(kBodyObject);
    body.m_Body->setUserPointer(&body);
    body.m_Body->setLinearVelocity(ToBullet(body.m_Velocity));
    body.m_Body->setAngularVelocity(ToBullet(body.m_AngularVelocity));
    body.m_WrittenPosition = body.transform().position();
    body.m_WrittenRotation = body.transform().rotation();
    Insert(body);
    // Colliders on this object and below now belong to it, unless a nearer body claims them.
    std::vector<Collider*> colliders;
    for (Collider* collider : body.object().GetComponentsInChildren<Collider>(true)) {
        if (collider->m_World == this) colliders.push_back(collider);
    }
    Reattach(colliders);
}

void PhysicsWorld::Remove(Rigidbody& body) {
    assert(body.m_World == this);
    const std::vector<Collider*> colliders = AttachedTo(body);
    // Parts destroyed with their body leave with it: the body leaves the broadphase once, and none is re-attached
    // on its own only to be removed straight after.
    const bool partsGoToo = body.object().destroyQueued();
    bool bodyInWorld = true;
    for (Collider* collider : colliders) {
        if (!partsGoToo) {
            Detach(*collider);
            continue;
        }
        if (bodyInWorld && IsCompoundPart(*collider)) {
            Extract(body);
            bodyInWorld = false;
        }
        Release(*collider);
    }
    body.m_Velocity = FromBullet(body.m_Body->getLinearVelocity());
    body.m_AngularVelocity = FromBullet(body.m_Body->getAngularVelocity());
    if (bodyInWorld) Extract(body);
    body.m_Body.reset();
    body.m_Compound.reset();
    body.m_World = nullptr;
    std::erase(m_Bodies, &body);
    for (Collider* collider : colliders) {
        collider->m_Body = nullptr;
        if (partsGoToo) continue;  // each leaves the world next, without a shape to take out
        collider->m_Body = FindBody(*collider);
        Attach(*collider);
    }
}

void PhysicsWorld::Configure(Rigidbody& body) {
    // Taking the body out and back in drops broadphase pairs made under the old rules.
    Extract(body);
    Insert(body);
}

Rigidbody* PhysicsWorld::FindBody(const Collider& collider) const {
    for (const Object* object = &collider.object(); object; object = object->transform().parentObject()) {
        for (Rigidbody* body : object->GetComponents<Rigidbody>()) {
            if (body->m_World == this) return body;
        }
    }
    return nullptr;
}

void PhysicsWorld::Attach(Collider& collider) {
    collider.m_ShapeScale = collider.absoluteScale();
    collider.m_ScaleStamp = Transform::latestScaleStamp();
    collider.m_Layer = collider.object().layer();
    collider.m_Shape = collider.CreateShape(collider.m_ShapeScale);
    if (!collider.m_Shape) return;
    collider.m_Shape->setUserPointer(&collider);
    m_Bullet->movingLayers.reset();
    Rigidbody* body = collider.m_Body;
    if (body && (!collider.m_IsTrigger || body->m_SensesOnly) && collider.convex()) {
        // Extract first so the body re-enters the broadphase with its new bounds and layers.
        Extract(*body);
        const Pose part = PartPose(collider, *body);
        collider.m_PoseStamp = PartStamp(collider, *body);
        collider.m_PosePosition = part.position;
        collider.m_PoseRotation = part.rotation;
        body->m_Compound->addChildShape(ToBullet(collider.m_PosePosition, collider.m_PoseRotation),
                                        collider.m_Shape.get());
        Insert(*body);
        return;
    }
    const Pose pose = FramePose(collider);
    collider.m_PoseStamp = collider.transform().worldStamp();
    collider.m_PosePosition = pose.position;
    collider.m_PoseRotation = pose.rotation;
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(collider.m_Shape.get());
    object->setUserIndex(kStandaloneObject);
    object->setUserPointer(&collider);
    object->setWorldTransform(ToBullet(collider.m_PosePosition, collider.m_PoseRotation));
    if (collider.m_IsTrigger)
        object->setCollisionFlags(object->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    AddObject(*object, 1u << collider.m_Layer);
    // Part of a body: it moves every step. Static: it sleeps, and its bounds are refreshed when it moves.
    object->forceActivationState(body ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    if (!body) m_Bullet->fixedColliders.Insert(*object);
    collider.m_Standalone = std::move(object);
}

void PhysicsWorld::Detach(Collider& collider) {
    if (IsCompoundPart(collider)) {
        Rigidbody& body = *collider.m_Body;
        Extract(body);
        body.m_Compound->removeChildShape(collider.m_Shape.get());
        Insert(body);
    }
    Release(collider);
}

// Leaves the compound of a body it was part of as it is: for a body that goes with it.
void PhysicsWorld::Release(Collider& collider) {
    m_Bullet->triggerParts.Forget(collider);
    m_Bullet->movingLayers.reset();
    if (collider.m_Standalone) {
        m_Bullet->fixedColliders.Remove(*collider.m_Standalone);
        m_Bullet->world.removeCollisionObject(collider.m_Standalone.get());
        collider.m_Standalone.reset();
    }
    collider.m_Shape.reset();
}

bool PhysicsWorld::IsCompoundPart(const Collider& collider) {
    return !collider.m_Standalone && collider.m_Shape && collider.m_Body;
}

void PhysicsWorld::Reattach(const std::vector<Collider*>& colliders) {
    for (Collider* collider : colliders) {
        Rigidbody* body = FindBody(*collider);
        if (body == collider->m_Body) continue;
        Detach(*collider);
        collider->m_Body = body;
        Attach(*collider);
    }
}

std::vector<Collider*> PhysicsWorld::AttachedTo(const Rigidbody& body) const {
    std::vector<Collider*> attached;
    for (Collider* collider : m_Colliders) {
        if (collider->m_Body == &body) attached.push_back(collider);
    }
    return attached;
}

void PhysicsWorld::Insert(Rigidbody& body) {
    btRigidBody& rigid = *body.m_Body;
    body.m_LayerBits = 0;
    for (int i = 0; i < body.m_Compound->getNumChildShapes(); ++i) {
        const auto* part = static_cast<const Collider*>(body.m_Compound->getChildShape(i)->getUserPointer());
        body.m_LayerBits |= 1u << part->m_Layer;
    }
    UpdateMass(body);
    int flags =
        rigid.getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    if (body.m_IsKinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    flags = body.m_SensesOnly ? flags | btCollisionObject::CF_NO_CONTACT_RESPONSE
                              : flags & ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
    rigid.setCollisionFlags(flags);
    // Drag is applied by the step itself, in the form the engine documents.
    rigid.setDamping(0.0f, 0.0f);
    rigid.setLinearFactor(ToBullet(body.linearFactor()));
    rigid.setAngularFactor(ToBullet(body.angularFactor()));
    rigid.setFlags(body.m_UseGravity ? rigid.getFlags() & ~BT_DISABLE_WORLD_GRAVITY
                                     : rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    m_Bullet->world.addRigidBody(&rigid, static_cast<int>(body.m_LayerBits),
                                 static_cast<int>(LayersMeeting(body.m_LayerBits)));
    rigid.setGravity(body.m_UseGravity && !body.m_IsKinematic ? ToBullet(m_Gravity) : btVector3(0, 0, 0));
    // Bodies never sleep: contacts stay reported and every step treats them alike.
    rigid.forceActivationState(DISABLE_DEACTIVATION);
}

void PhysicsWorld::Extract(Rigidbody& body) { m_Bullet->world.removeRigidBody(body.m_Body.get()); }

// The broadphase proxy carries the object's layers and the layers they meet, so most pairs of bounds that
// overlap are turned away on the proxies alone (a bot's sensor mounts overlap the tubes and each other all race).
void PhysicsWorld::AddObject(btCollisionObject& object, unsigned layers) {
    m_Bullet->world.addCollisionObject(&object, static_cast<int>(layers), static_cast<int>(LayersMeeting(layers)));
}

void PhysicsWorld::UpdateMass(Rigidbody& body) {
    btRigidBody& rigid = *body.m_Body;
    if (body.m_IsKinematic) {
        rigid.setMassProps(0.0f, btVector3(0, 0, 0));
    } else {
        btVector3 inertia(body.m_Mass, body.m_Mass, body.m_Mass);
        const btCompoundShape& compound = *body.m_Compound;
        // One part: its own inertia is exact; several: Bullet's estimate from the compound's box.
        if (compound.getNumChildShapes() == 1) {
            compound.getChildShape(0)->calculateLocalInertia(body.m_Mass, inertia);
        } else if (compound.getNumChildShapes() > 1) {
            compound.calculateLocalInertia(body.m_Mass, inertia);
        }
        rigid.setMassProps(body.m_Mass, inertia);
    }
    rigid.updateInertiaTensor();
}

void PhysicsWorld::RefilterAll() {
    m_Bullet->triggerParts.ForgetLayers();
    for (Rigidbody* body : m_Bodies) Configure(*body);
    for (Collider* collider : m_Colliders) {
        if (!collider->m_Standalone) continue;
        btCollisionObject* object = collider->m_Standalone.get();
        const int state = object->getActivationState();
        m_Bullet->world.removeCollisionObject(object);
        AddObject(*object, 1u << collider->m_Layer);
        object->forceActivationState(state);
    }
}

}  // namespace engine
