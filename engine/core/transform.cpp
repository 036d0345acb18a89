#include "engine/core/transform.h"

#include <algorithm>
#include <cassert>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"

namespace engine {

namespace {

std::uint64_t NextStamp() {
    static std::uint64_t s_Latest = 0;
    return ++s_Latest;
}

std::uint64_t s_LatestScaleStamp = 0;

// Translation * rotation * scale, written out: the rotation's columns scaled, the position as the last column.
// The same numbers as the three general products (they only add zeros), at a fraction of their cost.
Matrix4 LocalMatrix(Vector3 position, Quaternion rotation, Vector3 scale) {
    const glm::mat3 turn = glm::mat3_cast(rotation);
    return Matrix4(Vector4(turn[0] * scale.x, 0.0f), Vector4(turn[1] * scale.y, 0.0f),
                   Vector4(turn[2] * scale.z, 0.0f), Vector4(position, 1.0f));
}

// parent * local for two pose matrices, whose last rows are (0, 0, 0, 1): the terms that row adds to the general
// product are exact zeros, so leaving them out changes no entry but the sign of a zero.
Matrix4 ComposePoses(const Matrix4& parent, const Matrix4& local) {
    const Vector3 x(parent[0]), y(parent[1]), z(parent[2]);
    auto turned = [&](const Vector4& column) { return x * column.x + y * column.y + z * column.z; };
    return Matrix4(Vector4(turned(local[0]), 0.0f), Vector4(turned(local[1]), 0.0f), Vector4(turned(local[2]), 0.0f),
                   Vector4(turned(local[3]) + Vector3(parent[3]), 1.0f));
}

}  // namespace

Transform::~Transform() = default;

Vector3 Transform::position() const { return Vector3(localToWorldMatrix()[3]); }

void Transform::SetPosition(Vector3 position) { SetLocalPosition(LocalPositionOf(position)); }

Quaternion Transform::rotation() const {
    RefreshWorld();
    return m_WorldRotation;
}

Vector3 Transform::eulerAngles() const {
    const std::uint64_t stamp = worldStamp();
    if (m_EulerStamp != stamp) {
        m_EulerAngles = EulerAngles(m_WorldRotation);
        m_EulerStamp = stamp;
    }
    return m_EulerAngles;
}

void Transform::SetRotation(Quaternion rotation) { SetLocalRotation(LocalRotationOf(rotation)); }

// One change for both: the same local pose as SetPosition then SetRotation, since neither moves the parent.
void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    m_LocalPosition = LocalPositionOf(position);
    m_LocalRotation = glm::normalize(LocalRotationOf(rotation));
    LocalChanged();
}

// Under a parent at the origin the products with its pose change nothing but the sign of an exact zero, so they are
// left out; the normalising stays, as it changes the last bit.
Vector3 Transform::LocalPositionOf(Vector3 worldPosition) const {
    if (!m_Parent || ParentIsAtOrigin()) return worldPosition;
    return m_Parent->InverseTransformPoint(worldPosition);
}

Quaternion Transform::LocalRotationOf(Quaternion worldRotation) const {
    if (!m_Parent) return worldRotation;
    if (ParentIsAtOrigin()) return glm::normalize(worldRotation);
    return glm::normalize(glm::inverse(m_Parent->rotation()) * worldRotation);
}

Vector3 Transform::lossyScale() const {
    RefreshWorld();
    return m_LossyScale;
}

void Transform::SetLocalPosition(Vector3 position) {
    m_LocalPosition = position;
    LocalChanged();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    m_LocalRotation = glm::normalize(rotation);
    LocalChanged();
}

void Transform::SetLocalScale(Vector3 scale) {
    m_LocalScale = scale;
    LocalChanged();
    s_LatestScaleStamp = m_ScaleStamp = m_LocalStamp;
}

void Transform::Translate(Vector3 offset, Space relativeTo) {
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::Rotate(Vector3 eulerDegrees, Space relativeTo) {
    const Quaternion turn = Euler(eulerDegrees);
    if (relativeTo == Space::Self) {
        SetLocalRotation(m_LocalRotation * turn);
    } else {
        SetRotation(turn * rotation());
    }
}

void Transform::Rotate(Vector3 axis, float degrees, Space relativeTo) {
    const Quaternion turn = AngleAxis(degrees, axis);
    if (relativeTo == Space::Self) {
        SetLocalRotation(m_LocalRotation * turn);
    } else {
        SetRotation(turn * rotation());
    }
}

void Transform::LookAt(Vector3 target, Vector3 worldUp) {
    const Vector3 direction = target - position();
    if (glm::length(direction) > 1e-9f) SetRotation(LookRotation(direction, worldUp));
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    return Vector3(localToWorldMatrix() * Vector4(local, 1.0f));
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    return Vector3(worldToLocalMatrix() * Vector4(world, 1.0f));
}

Vector3 Transform::TransformVector(Vector3 local) const {
    return Vector3(localToWorldMatrix() * Vector4(local, 0.0f));
}

Vector3 Transform::InverseTransformVector(Vector3 world) const {
    return Vector3(worldToLocalMatrix() * Vector4(world, 0.0f));
}

const Matrix4& Transform::localToWorldMatrix() const {
    RefreshWorld();
    return m_LocalToWorld;
}

// Kept until the pose changes: a parent that stays put serves every child placed under it in world space.
const Matrix4& Transform::worldToLocalMatrix() const {
    RefreshWorld();
    if (!m_InverseValid) {
        m_WorldToLocal = glm::inverse(m_LocalToWorld);
        m_InverseValid = true;
    }
    return m_WorldToLocal;
}

Object* Transform::parentObject() const { return m_Parent ? m_Parent->m_Object : nullptr; }

Transform& Transform::root() {
    Transform* node = this;
    while (node->m_Parent) node = node->m_Parent;
    return *node;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == m_Parent) return;
    assert(parent != this && !(parent && parent->IsChildOf(*this)) && "a transform cannot become its own descendant");
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();

    std::vector<std::unique_ptr<Object>>& from = SiblingList();
    auto it = std::find_if(from.begin(), from.end(), [&](const auto& o) { return o.get() == m_Object; });
    assert(it != from.end());
    std::unique_ptr<Object> self = std::move(*it);
    // The branch it leaves changes as much as the one it joins (OnParentChanged notes that one).
    World::Current().NoteHierarchyChanged(*m_Object);
    from.erase(it);

    Scene* scene = m_Object->scene();
    m_Parent = parent;
    m_Object->m_Scene = parent ? nullptr : scene;
    SiblingList().push_back(std::move(self));
    LocalChanged();
    s_LatestScaleStamp = m_ScaleStamp = m_LocalStamp;

    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
    }
    World::Current().OnParentChanged(*m_Object);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* node = this; node; node = node->m_Parent) {
        if (node == &ancestor) return true;
    }
    return false;
}

Transform& Transform::GetChild(int index) const {
    assert(index >= 0 && index < childCount());
    return m_Children[static_cast<std::size_t>(index)]->transform();
}

Transform* Transform::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (const auto& child : m_Children) {
        if (child->name() != head) continue;
        if (slash == std::string_view::npos) return &child->transform();
        if (Transform* found = child->transform().Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    const auto& siblings = SiblingList();
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == m_Object) return static_cast<int>(i);
    }
    return -1;
}

void Transform::SetSiblingIndex(int index) {
    auto& siblings = SiblingList();
    const int current = GetSiblingIndex();
    const int target = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    std::unique_ptr<Object> self = std::move(siblings[static_cast<std::size_t>(current)]);
    siblings.erase(siblings.begin() + current);
    siblings.insert(siblings.begin() + target, std::move(self));
    World::Current().NoteHierarchyChanged(*m_Object);
}

// A stamp is read from a clean node (worldStamp refreshes it), and a clean node has only clean ancestors: so the
// first change after a reading always reaches the node here, while it is clean, and moves its stamp on.
std::uint64_t Transform::worldStamp() const {
    RefreshWorld();
    return m_WorldStamp;
}

std::uint64_t Transform::latestScaleStamp() { return s_LatestScaleStamp; }

void Transform::LocalChanged() {
    m_LocalStamp = NextStamp();
    MarkDirty();
}

void Transform::MarkDirty() {
    // Dirty nodes only ever have dirty descendants, so an already dirty node ends the walk.
    if (m_Dirty) return;
    m_Dirty = true;
    m_InverseValid = false;
    m_WorldStamp = NextStamp();
    for (const auto& child : m_Children) child->transform().MarkDirty();
}

// A racer's parts hang from a root at the origin: their world pose is their local one, as LocalPositionOf says.
void Transform::RefreshWorld() const {
    if (!m_Dirty) return;
    const Matrix4 local = LocalMatrix(m_LocalPosition, m_LocalRotation, m_LocalScale);
    const bool parentAtOrigin = !m_Parent || ParentIsAtOrigin();
    if (!parentAtOrigin) {
        m_LocalToWorld = ComposePoses(m_Parent->m_LocalToWorld, local);
        m_WorldRotation = glm::normalize(m_Parent->m_WorldRotation * m_LocalRotation);
        m_LossyScale = m_Parent->m_LossyScale * m_LocalScale;
    } else {
        m_LocalToWorld = local;
        m_WorldRotation = m_Parent ? glm::normalize(m_LocalRotation) : m_LocalRotation;
        m_LossyScale = m_LocalScale;
    }
    m_AtOrigin = parentAtOrigin && m_LocalPosition == Vectors::zero && m_LocalRotation == kIdentityRotation &&
                 m_LocalScale == Vectors::one;
    m_Dirty = false;
}

bool Transform::ParentIsAtOrigin() const {
    m_Parent->RefreshWorld();
    return m_Parent->m_AtOrigin;
}

std::vector<std::unique_ptr<Object>>& Transform::SiblingList() const {
    if (m_Parent) return m_Parent->m_Children;
    Scene* scene = m_Object->scene();
    assert(scene && "a root object always belongs to a scene");
    return scene->m_Roots;
}

}  // namespace engine
