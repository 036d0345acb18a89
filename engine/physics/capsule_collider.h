#pragma once
// A capsule around `center` along one local axis (`direction`: 0 = X, 1 = Y, 2 = Z). `height` is the whole
// length, caps included; a height below two radii makes a sphere.

#include "engine/physics/collider.h"

namespace engine {

class CapsuleCollider : public Collider {
public:
    Vector3 center() const { return m_Center; }
    void SetCenter(Vector3 center);
    float radius() const { return m_Radius; }
    void SetRadius(float radius);
    float height() const { return m_Height; }
    void SetHeight(float height);
    int direction() const { return m_Direction; }
    void SetDirection(int axis);

protected:
    std::unique_ptr<btCollisionShape> CreateShape(Vector3 scale) const override;
    Vector3 ClosestPointInFrame(Vector3 point, Vector3 scale) const override;
    Vector3 frameCenter() const override { return m_Center; }

private:
    struct Dimensions {
        float radius;
        float halfSegment;  // half the length of the axis between the two cap centres
    };
    Dimensions Scaled(Vector3 scale) const;

    Vector3 m_Center{0.0f};
    float m_Radius = 0.5f;
    float m_Height = 2.0f;
    int m_Direction = 1;
};

}  // namespace engine
