#pragma once
// A sphere around `center` (in the object's local space); the radius grows with the object's largest scale.

#include "engine/physics/collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    Vector3 center() const { return m_Center; }
    void SetCenter(Vector3 center);
    float radius() const { return m_Radius; }
    void SetRadius(float radius);

protected:
    std::unique_ptr<btCollisionShape> CreateShape(Vector3 scale) const override;
    Vector3 ClosestPointInFrame(Vector3 point, Vector3 scale) const override;
    Vector3 frameCenter() const override { return m_Center; }

private:
    float scaledRadius(Vector3 scale) const;

    Vector3 m_Center{0.0f};
    float m_Radius = 0.5f;
};

}  // namespace engine
