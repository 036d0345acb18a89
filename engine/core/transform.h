#pragma once
// Position, rotation and scale of an object, local to its parent, and the parent-child tree itself. The world
// pose is cached and recomputed only after a change above or at this node.

#include <cstdint>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/math.h"

namespace engine {

class Object;

enum class Space { World, Self };

class Transform {
public:
    explicit Transform(Object& owner) : m_Object(&owner) {}
    ~Transform();
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Object& object() const { return *m_Object; }

    Vector3 position() const;
    void SetPosition(Vector3 position);
    Quaternion rotation() const;
    void SetRotation(Quaternion rotation);
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);
    // EulerAngles(rotation()), kept until the world pose changes: a racer's follow step and its label read the
    // angles of one pose more than once.
    Vector3 eulerAngles() const;
    void SetEulerAngles(Vector3 degrees) { SetRotation(Euler(degrees)); }
    Vector3 lossyScale() const;

    Vector3 localPosition() const { return m_LocalPosition; }
    void SetLocalPosition(Vector3 position);
    Quaternion localRotation() const { return m_LocalRotation; }
    void SetLocalRotation(Quaternion rotation);
    Vector3 localEulerAngles() const { return EulerAngles(m_LocalRotation); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Euler(degrees)); }
    Vector3 localScale() const { return m_LocalScale; }
    void SetLocalScale(Vector3 scale);

    Vector3 forward() const { return rotation() * Vectors::forward; }
    Vector3 right() const { return rotation() * Vectors::right; }
    Vector3 up() const { return rotation() * Vectors::up; }
    void SetForward(Vector3 forward) { SetRotation(LookRotation(forward)); }

    void Translate(Vector3 offset, Space relativeTo = Space::Self);
    void Rotate(Vector3 eulerDegrees, Space relativeTo = Space::Self);
    void Rotate(Vector3 axis, float degrees, Space relativeTo = Space::Self);
    void LookAt(Vector3 target, Vector3 worldUp = Vectors::up);

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return glm::inverse(rotation()) * world; }
    Vector3 TransformVector(Vector3 local) const;
    Vector3 InverseTransformVector(Vector3 world) const;
    const Matrix4& localToWorldMatrix() const;
    const Matrix4& worldToLocalMatrix() const;

    // Stamps from one counter that only grows, for caches of what a transform was: the world stamp changes
    // whenever the world pose or scale may have changed (this node or one above it moved, or it moved in the
    // tree), the local stamp whenever this node's own local pose or scale or its parent changes.
    std::uint64_t worldStamp() const;
    std::uint64_t localStamp() const { return m_LocalStamp; }
    // The stamp of the latest local scale or parent set on any transform: while it stays, no lossy scale changed.
    static std::uint64_t latestScaleStamp();
    // The stamp of the latest local scale or parent set on this node: a lossy scale stays while no node from here
    // up has one newer than a reading of latestScaleStamp.
    std::uint64_t scaleStamp() const { return m_ScaleStamp; }

    Transform* parent() const { return m_Parent; }
    Object* parentObject() const;
    Transform& root();
    // Moves this object under `parent` (or to its scene's roots); by default it keeps its world pose.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    bool IsChildOf(const Transform& ancestor) const;

    int childCount() const { return static_cast<int>(m_Children.size()); }
    Transform& GetChild(int index) const;
    // A direct child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }

private:
    friend class Object;
    friend class World;
    friend class Scene;

    void MarkDirty();
    void LocalChanged();
    Vector3 LocalPositionOf(Vector3 worldPosition) const;
    Quaternion LocalRotationOf(Quaternion worldRotation) const;
    void RefreshWorld() const;
    bool ParentIsAtOrigin() const;
    std::vector<std::unique_ptr<Object>>& SiblingList() const;

    Object* m_Object;
    Transform* m_Parent = nullptr;
    std::vector<std::unique_ptr<Object>> m_Children;

    Vector3 m_LocalPosition{0.0f};
    Quaternion m_LocalRotation = kIdentityRotation;
    Vector3 m_LocalScale{1.0f};

    std::uint64_t m_LocalStamp = 0;
    std::uint64_t m_WorldStamp = 0;
    std::uint64_t m_ScaleStamp = 0;
    mutable bool m_Dirty = true;
    mutable bool m_InverseValid = false;  // m_WorldToLocal was taken from this pose; a change clears it
    mutable bool m_AtOrigin = false;      // the world pose is the identity, as read at the last refresh
    mutable Matrix4 m_LocalToWorld{1.0f};
    mutable Matrix4 m_WorldToLocal{1.0f};
    mutable Quaternion m_WorldRotation = kIdentityRotation;
    mutable Vector3 m_LossyScale{1.0f};
    mutable Vector3 m_EulerAngles{0.0f};
    mutable std::uint64_t m_EulerStamp = std::numeric_limits<std::uint64_t>::max();  // no world stamp is this
};

}  // namespace engine
