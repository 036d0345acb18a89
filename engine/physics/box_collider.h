#pragma once
// A box of `size` around `center` (both in the object's local space), turned and scaled with the object.

#include "engine/physics/collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    Vector3 center() const { return m_Center; }
    void SetCenter(Vector3 center);
    Vector3 size() const { return m_Size; }
    void SetSize(Vector3 size);

protected:
    std::unique_ptr<btCollisionShape> CreateShape(Vector3 scale) const override;
    Vector3 ClosestPointInFrame(Vector3 point, Vector3 scale) const override;
    Vector3 frameCenter() const override { return m_Center; }

private:
    Vector3 m_Center{0.0f};
    Vector3 m_Size{1.0f};
};

}  // namespace engine
