#pragma once
// A static triangle mesh (a swept tube piece, a floor): both sides of every triangle collide, rays hit the
// front faces only. It never joins a body's compound shape: on a body's object it still follows the transform
// as a static collider would, while its contacts go to the body.

#include "engine/physics/collider.h"
#include "engine/render/mesh.h"

namespace engine {

class MeshCollider : public Collider {
public:
    const MeshPtr& sharedMesh() const { return m_Mesh; }
    // The triangles are copied when the collider joins the simulation; set the mesh again after editing it.
    void SetSharedMesh(MeshPtr mesh);

protected:
    std::unique_ptr<btCollisionShape> CreateShape(Vector3 scale) const override;
    Vector3 ClosestPointInFrame(Vector3 point, Vector3 scale) const override;
    bool convex() const override { return false; }

private:
    MeshPtr m_Mesh;
};

}  // namespace engine
