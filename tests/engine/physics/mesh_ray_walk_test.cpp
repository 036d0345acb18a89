// The mesh walk answers a ray exactly as Bullet's own mesh ray test does, bit for bit: the same fraction,
// point, normal and triangle, including which of two equally near triangles wins where a ray goes through a
// shared corner or edge. Rays from the axis of a tube to its wall (the racers' rays), along the axis, through
// corners, from outside, a million units long; on a tube placed, turned and scaled unevenly.

#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/math/math.h"
#include "engine/math/vector_math.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/mesh_ray_walk.h"
#include "engine/render/procedural_mesh.h"

namespace engine {
namespace {

constexpr float kRadius = 4.0f;
constexpr int kSides = 16;
constexpr int kFrames = 12;
constexpr float kFrameSpacing = 2.0f;

// A bent tube, as the track's pieces are swept: its triangles lie at every slant.
MeshPtr BentTube() {
    std::vector<TubeFrame> frames;
    for (int i = 0; i < kFrames; ++i) {
        const float turn = 0.08f * static_cast<float>(i);
        frames.push_back({Vector3(6.0f * std::sin(turn), -0.5f * static_cast<float>(i), kFrameSpacing * i),
                          AngleAxis(turn * kRad2Deg, Vectors::up)});
    }
    return ProceduralMesh::Tube(frames, kRadius, kSides);
}

// The Bullet objects of a mesh collider, built the way the engine builds them.
class TubeObject {
public:
    TubeObject(const Mesh& mesh, bool unpacked, const btTransform& pose, const btVector3& scale)
        : m_Indices(mesh.triangles().begin(), mesh.triangles().end()) {
        for (const Vector3& v : mesh.vertices()) m_Vertices.insert(m_Vertices.end(), {v.x, v.y, v.z});
        m_Array = std::make_unique<btTriangleIndexVertexArray>(
            static_cast<int>(m_Indices.size() / 3), m_Indices.data(), 3 * static_cast<int>(sizeof(int)),
            static_cast<int>(m_Vertices.size() / 3), m_Vertices.data(), 3 * static_cast<int>(sizeof(btScalar)));
        m_Mesh = std::make_unique<btBvhTriangleMeshShape>(m_Array.get(), true);
        if (unpacked) {
            m_Unpacked = std::make_unique<UnpackedMeshTree>(*m_Mesh);
            m_Mesh->setUserPointer(m_Unpacked.get());
        }
        m_Scaled = std::make_unique<btScaledBvhTriangleMeshShape>(m_Mesh.get(), scale);
        m_Object.setCollisionShape(m_Scaled.get());
        m_Object.setWorldTransform(pose);
    }

    const btCollisionObject& object() const { return m_Object; }

private:
    std::vector<int> m_Indices;
    std::vector<btScalar> m_Vertices;
    std::unique_ptr<btTriangleIndexVertexArray> m_Array;
    std::unique_ptr<btBvhTriangleMeshShape> m_Mesh;
    std::unique_ptr<UnpackedMeshTree> m_Unpacked;
    std::unique_ptr<btScaledBvhTriangleMeshShape> m_Scaled;
    btCollisionObject m_Object;
};

// The engine's rays filter back faces and keep the nearest hit; this one also names its triangle.
struct NearestHit final : btCollisionWorld::ClosestRayResultCallback {
    NearestHit(const btVector3& from, const btVector3& to) : ClosestRayResultCallback(from, to) {
        m_flags |= btTriangleRaycastCallback::kF_FilterBackfaces;
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        triangle = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
    }
    int triangle = -1;
};

struct Segment {
    Vector3 from, to;
};

// In the tube's own space: from the axis out through the wall at every frame and roll, and exactly through the
// corners the triangles share; along the axis; from the wall on; from far outside, a million units long.
std::vector<Segment> Segments(const Mesh& mesh) {
    std::vector<Segment> segments;
    const std::vector<Vector3>& corners = mesh.vertices();
    for (int frame = 0; frame + 1 < kFrames; ++frame) {
        const auto centre = [&](int ring) {
            return 0.5f * (corners[static_cast<std::size_t>(ring * (kSides + 1))] +
                           corners[static_cast<std::size_t>(ring * (kSides + 1) + kSides / 2)]);
        };
        const Vector3 axis = Lerp(centre(frame), centre(frame + 1), 0.5f);
        for (int roll = 0; roll < 24; ++roll) {
            const float angle = static_cast<float>(roll) * (2.0f * kPi / 24.0f);
            const Vector3 out(std::cos(angle), std::sin(angle), 0.1f * static_cast<float>(roll % 3 - 1));
            segments.push_back({axis, axis + 10.0f * out});
            segments.push_back({axis, axis + 1e6f * out});
            segments.push_back({axis + 0.999f * kRadius * out, axis + 10.0f * out});
        }
        segments.push_back({axis, axis + Vector3(0.0f, 0.0f, 40.0f)});
        segments.push_back({axis + Vector3(0.0f, 1e3f, 0.0f), axis + Vector3(0.0f, -1e6f, 0.0f)});
    }
    const auto corner = [&](int frame, int column) {
        return corners[static_cast<std::size_t>(frame * (kSides + 1) + column % kSides)];
    };
    for (int frame = 1; frame + 1 < kFrames; ++frame) {
        for (int column = 0; column < kSides; ++column) {
            const Vector3 inside = Lerp(corner(frame, column), corner(frame, column + kSides / 2), 0.25f);
            segments.push_back({inside, inside + 3.0f * (corner(frame, column) - inside)});
        }
    }
    return segments;
}

void ExpectBulletsHits(const TubeObject& tube, const std::vector<Segment>& segments) {
    int hits = 0;
    for (const Segment& segment : segments) {
        const btVector3 from = tube.object().getWorldTransform() * ToBullet(segment.from);
        const btVector3 to = tube.object().getWorldTransform() * ToBullet(segment.to);
        NearestHit bullet(from, to), walked(from, to);
        btTransform start, end;
        start.setIdentity();
        end.setIdentity();
        start.setOrigin(from);
        end.setOrigin(to);
        btCollisionWorld::rayTestSingle(start, end, const_cast<btCollisionObject*>(&tube.object()),
                                        tube.object().getCollisionShape(), tube.object().getWorldTransform(), bullet);
        ASSERT_TRUE(RayTestMesh(from, to, tube.object(), walked));
        ASSERT_EQ(walked.hasHit(), bullet.hasHit());
        if (!bullet.hasHit()) continue;
        ++hits;
        EXPECT_EQ(walked.m_closestHitFraction, bullet.m_closestHitFraction);
        EXPECT_EQ(walked.triangle, bullet.triangle);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_EQ(walked.m_hitPointWorld[axis], bullet.m_hitPointWorld[axis]);
            EXPECT_EQ(walked.m_hitNormalWorld[axis], bullet.m_hitNormalWorld[axis]);
        }
    }
    EXPECT_GT(hits, static_cast<int>(segments.size()) / 2);  // most of them meet the wall
}

TEST(MeshRayWalkTest, FindsWhatBulletFindsBitForBit) {
    const MeshPtr mesh = BentTube();
    const std::vector<Segment> segments = Segments(*mesh);
    const btTransform placed(btQuaternion(btVector3(0.3f, 1.0f, -0.2f).normalized(), 0.7f),
                             btVector3(120.0f, -35.5f, 910.25f));
    struct Case {
        const char* name;
        btTransform pose;
        btVector3 scale;
    };
    const Case cases[] = {
        {"at the origin", btTransform::getIdentity(), btVector3(1, 1, 1)},
        {"placed and turned", placed, btVector3(1, 1, 1)},
        {"scaled unevenly", placed, btVector3(1.5f, 0.75f, 2.0f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectBulletsHits(TubeObject(*mesh, true, c.pose, c.scale), segments);
    }
}

TEST(MeshRayWalkTest, LeavesOtherShapesAndMeshesWithoutAnUnpackedTreeToBullet) {
    const btVector3 from(0, 5, 0), to(0, -5, 0);
    btSphereShape sphere(1.0f);
    btCollisionObject ball;
    ball.setCollisionShape(&sphere);
    NearestHit hit(from, to);
    EXPECT_FALSE(RayTestMesh(from, to, ball, hit));
    const TubeObject packedOnly(*BentTube(), false, btTransform::getIdentity(), btVector3(1, 1, 1));
    EXPECT_FALSE(RayTestMesh(from, to, packedOnly.object(), hit));
    EXPECT_FALSE(hit.hasHit());
}

}  // namespace
}  // namespace engine
