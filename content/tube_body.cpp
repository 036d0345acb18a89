#include "content/tube_body.h"

#include <map>
#include <string>

#include "engine/physics/box_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/math/vector_math.h"
#include "engine/render/procedural_mesh.h"
#include "engine/spline/spline.h"
#include "flow/base/tags.h"

namespace content {

namespace {

// Cross-sections this far apart keep the low-poly look without visible corners in the bends.
constexpr float kFrameSpacing = 2.0f;
// The exit volume spans the tube's mouth and is thin along it.
constexpr engine::Vector3 kExitSize{3.0f * kTubeRadius, 3.0f * kTubeRadius, 1.0f};

// The piece is still at the origin while its template builds, so the spline's samples are local ones.
engine::MeshPtr SweepTube(const engine::Spline& spline, const TubePieceShape& shape) {
    const int frames = std::max(2, static_cast<int>(spline.length() / kFrameSpacing) + 1);
    std::vector<engine::TubeFrame> sweep;
    sweep.reserve(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        const engine::SplineSample sample = spline.Evaluate(static_cast<double>(i) / (frames - 1));
        sweep.push_back({sample.position, sample.rotation});
    }
    return engine::ProceduralMesh::Tube(sweep, kTubeRadius, kTubeSides, shape.openArcDegrees, true);
}

// Every copy of a template shares one mesh, swept the first time the template is built.
const engine::MeshPtr& TubeMesh(const engine::Spline& spline, const TubePieceShape& shape) {
    static std::map<std::string, engine::MeshPtr> meshes;
    engine::MeshPtr& mesh = meshes[shape.name];
    if (!mesh) mesh = SweepTube(spline, shape);
    return mesh;
}

void AddSurface(engine::Object& piece, TubeSceneController& tube, const TubePieceShape& shape) {
    const engine::MeshPtr& mesh = TubeMesh(*tube.splineComputer, shape);
    engine::Object* surface = engine::Object::Create("Tube", &piece);
    surface->SetTag(Tags::kTube);
    surface->SetLayer(TubeSceneController::kTubeLayer);
    surface->AddComponent<engine::MeshFilter>(mesh);
    auto* renderer = surface->AddComponent<engine::MeshRenderer>();
    if (shape.fixedMaterial) renderer->SetSharedMaterial(shape.fixedMaterial);
    tube.meshRenderer = renderer;
    surface->AddComponent<engine::MeshCollider>()->SetSharedMesh(mesh);
}

// A racer that leaves this volume at the end of a cut piece has left the slide. Other pieces have none: their
// far end is the seam to the next piece, and leaving there is no jump. A launch ramp ends the chain, where the
// follower stops, so its volume stands inside the lip for the racer to leave it on its way out.
void AddExit(engine::Object& piece, const TubePieceShape& shape) {
    const std::vector<engine::Vector3>& path = shape.path.points();
    const engine::Vector3 heading = engine::Normalized(path.back() - path[path.size() - 2]);
    const float inset = shape.launchRamp ? kExitSize.z * 2.0f : 0.0f;
    engine::Object* exit = engine::Object::Create("TubeExit", &piece);
    exit->SetTag(Tags::kTubeExit);
    exit->transform().SetLocalPosition(path.back() - heading * inset);
    exit->transform().SetLocalRotation(engine::LookRotation(heading));
    auto* trigger = exit->AddComponent<engine::BoxCollider>();
    trigger->SetSize(kExitSize);
    trigger->SetIsTrigger(true);
}

}  // namespace

void AddTubeBody(engine::Object& piece, TubeSceneController& tube, const TubePieceShape& shape) {
    AddSurface(piece, tube, shape);
    if (shape.flags.isCutTube || shape.launchRamp) AddExit(piece, shape);
}

}  // namespace content
